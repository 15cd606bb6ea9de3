#include "RadioGroup.h"

#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

class RadioGroupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        group.setGeometry(20, 20, 73, 105);
        group.setItems({QStringLiteral("Easy"), QStringLiteral("Medium"), QStringLiteral("Hard")});
        group.setItemIndex(0);
        group.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    }

    RadioGroup group{QStringLiteral("Level")};
};

TEST_F(RadioGroupTest, ItemIndexFollowsTheCheckedItem)
{
    EXPECT_EQ(group.itemIndex(), 0);
    EXPECT_TRUE(group.item(0)->isChecked());

    QTest::mouseClick(group.item(2), Qt::LeftButton, {}, QPoint(6, group.item(2)->height() / 2));
    EXPECT_EQ(group.itemIndex(), 2);
    EXPECT_FALSE(group.item(0)->isChecked());

    group.setItemIndex(1);
    EXPECT_TRUE(group.item(1)->isChecked());
    EXPECT_FALSE(group.item(2)->isChecked());
}

TEST_F(RadioGroupTest, MinusOneChecksNothing)
{
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(group.item(i)->isChecked()) << i;
}

TEST_F(RadioGroupTest, ItemsAreStackedInsideTheFrame)
{
    for (int i = 0; i < 3; ++i) {
        const QRect item = group.item(i)->geometry();
        EXPECT_TRUE(group.contentsRect().contains(item)) << i;
        if (i > 0) {
            EXPECT_GE(item.top(), group.item(i - 1)->geometry().bottom()) << i;
        }
    }
}

TEST_F(RadioGroupTest, NewItemsReplaceTheOldOnes)
{
    group.setItems({QStringLiteral("On"), QStringLiteral("Off")});
    EXPECT_EQ(group.items(), QStringList({QStringLiteral("On"), QStringLiteral("Off")}));
    EXPECT_EQ(group.item(2), nullptr);
    EXPECT_EQ(group.itemIndex(), -1);
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
}
