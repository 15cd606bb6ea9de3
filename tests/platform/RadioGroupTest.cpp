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

// The fill reaches the frame and stops there on the left, right and bottom, on the screen
// as it is scaled (the group's tests also run at twice the scale). Above the frame's top
// line the fill goes on behind the caption, and the etched frame leaves its top right and
// bottom left corner pixel open, as the classic group draws them.
TEST_F(RadioGroupTest, TheFillEndsAtTheFrame)
{
    const QColor fill(96, 234, 165);
    group.setColor(fill);
    const QImage image = group.grab().toImage();
    const int ratio = qRound(image.devicePixelRatio());
    const int frameTop = group.fontMetrics().height() / 2 * ratio;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;

    QStringList outside;
    auto check = [&](int x, int y) {
        if (image.pixelColor(x, y) == fill)
            outside << QStringLiteral("(%1,%2)").arg(x).arg(y);
    };
    for (int y = frameTop; y <= bottom - ratio; ++y)
        check(0, y);
    for (int y = frameTop + ratio; y <= bottom; ++y)
        check(right, y);
    for (int x = ratio; x <= right; ++x)
        check(x, bottom);
    EXPECT_TRUE(outside.isEmpty())
        << "fill outside the frame at " << outside.join(QStringLiteral(" ")).toStdString();
    // Inside the two lines of the frame the fill begins.
    EXPECT_EQ(image.pixelColor(2 * ratio, image.height() / 2), fill);
    EXPECT_EQ(image.pixelColor(right - 2 * ratio, image.height() / 2), fill);
}
