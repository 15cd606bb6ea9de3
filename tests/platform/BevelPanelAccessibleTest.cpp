#include "BevelPanel.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

TEST(BevelPanelAccessibleTest, ReadsItsShownLabelsFromLeftToRightAsItsValue)
{
    BevelPanel clock;
    // Created out of their order on the panel, as forms may list them.
    const QList<QPair<int, QString>> labels = {
        {71, "23"}, {8, "00"}, {40, "01"}, {30, ":"}, {62, ":"}};
    for (const auto &[left, text] : labels)
        (new QLabel(text, &clock))->move(left, 5);
    auto *hidden = new QLabel("x", &clock);
    hidden->move(90, 5);
    hidden->hide();

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&clock);
    EXPECT_EQ(accessible->text(QAccessible::Value), "00:01:23");
}

TEST(BevelPanelAccessibleTest, APanelWithoutLabelsHasNoValue)
{
    BevelPanel board;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&board)->text(QAccessible::Value), "");
}
