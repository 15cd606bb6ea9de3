#include "FocusCue.h"

#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

TEST(FocusCueTest, TheFocusMarkShowsFromTheFirstShowAndAfterEveryShow)
{
    QWidget window;
    QPushButton button("OK", &window);
    showFocusFromTheStart(&window);
    showFocusFromTheStart(&window);
    EXPECT_EQ(window.children().size(), 2); // the button and one keeper

    window.show();
    EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange));
    window.hide();
    window.show();
    EXPECT_TRUE(window.testAttribute(Qt::WA_KeyboardFocusChange));
}

TEST(FocusCueTest, AWindowLeftAloneShowsNoCueUntilTabIsPressed)
{
    QWidget window;
    window.setAttribute(Qt::WA_KeyboardFocusChange);
    window.show();
    EXPECT_FALSE(window.testAttribute(Qt::WA_KeyboardFocusChange));
}
