#include "MdiArrange.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

#include <gtest/gtest.h>

class MdiArrangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area.resize(600, 400);
        for (int i = 0; i < 4; ++i) {
            QMdiSubWindow *window = area.addSubWindow(new QLabel(QStringLiteral("Game")));
            window->setGeometry(20 * i, 15 * i, 250, 180);
            windows.append(window);
        }
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
    }

    QRect space() const { return area.viewport()->rect(); }

    QMdiArea area;
    QList<QMdiSubWindow *> windows;
};

TEST_F(MdiArrangeTest, TileStacksTheOpenWindowsFullWidthInCreationOrderAboveTheIcons)
{
    windows[1]->showMinimized();
    windows[3]->showMaximized();
    arrangeIcons(&area);
    const QRect iconBefore = windows[1]->geometry();
    // Activating the first window must not change the order.
    area.setActiveSubWindow(windows[0]);

    tileHorizontally(&area);

    const int height = iconBefore.top() / 3;
    EXPECT_EQ(windows[0]->geometry(), QRect(0, 0, space().width(), height));
    EXPECT_EQ(windows[2]->geometry(), QRect(0, height, space().width(), height));
    EXPECT_EQ(windows[3]->geometry(), QRect(0, 2 * height, space().width(), height));
    EXPECT_FALSE(windows[3]->isMaximized());
    EXPECT_TRUE(windows[1]->isMinimized());
    EXPECT_EQ(windows[1]->geometry(), iconBefore);
}

TEST_F(MdiArrangeTest, TileFirstBringsDraggedIconsBackToTheBottom)
{
    windows[0]->showMinimized();
    windows[2]->showMinimized();
    windows[2]->move(100, 10);

    tileHorizontally(&area);

    const int iconTop = space().height() - windows[0]->height();
    EXPECT_EQ(windows[0]->pos(), QPoint(0, iconTop));
    EXPECT_EQ(windows[2]->pos(), QPoint(windows[0]->width(), iconTop));
    const int height = iconTop / 2;
    EXPECT_EQ(windows[1]->geometry(), QRect(0, 0, space().width(), height));
    EXPECT_EQ(windows[3]->geometry(), QRect(0, height, space().width(), height));
}

TEST_F(MdiArrangeTest, ArrangeIconsLinesUpTheMinimizedWindowsAlongTheBottom)
{
    windows[2]->showMinimized();
    windows[0]->showMinimized();
    const QRect openBefore1 = windows[1]->geometry();
    const QRect openBefore3 = windows[3]->geometry();

    arrangeIcons(&area);

    const QRect first = windows[0]->geometry();
    const QRect second = windows[2]->geometry();
    EXPECT_EQ(first.topLeft(), QPoint(0, space().height() - first.height()));
    EXPECT_EQ(second.topLeft(), QPoint(first.width(), space().height() - second.height()));
    EXPECT_EQ(windows[1]->geometry(), openBefore1);
    EXPECT_EQ(windows[3]->geometry(), openBefore3);
}

TEST_F(MdiArrangeTest, ArrangeIconsStartsARowAboveWhenTheBottomIsFull)
{
    for (QMdiSubWindow *window : windows)
        window->showMinimized();
    const int iconWidth = windows[0]->width();
    area.resize(area.width() - space().width() + 2 * iconWidth + iconWidth / 2, area.height());
    ASSERT_EQ(space().width() / iconWidth, 2);

    arrangeIcons(&area);

    const int iconHeight = windows[0]->height();
    const int bottomRow = space().height() - iconHeight;
    EXPECT_EQ(windows[0]->pos(), QPoint(0, bottomRow));
    EXPECT_EQ(windows[1]->pos(), QPoint(iconWidth, bottomRow));
    EXPECT_EQ(windows[2]->pos(), QPoint(0, bottomRow - iconHeight));
    EXPECT_EQ(windows[3]->pos(), QPoint(iconWidth, bottomRow - iconHeight));
}

TEST_F(MdiArrangeTest, ArrangeIconsWithoutIconsMovesNothing)
{
    QList<QRect> before;
    for (QMdiSubWindow *window : windows)
        before.append(window->geometry());
    arrangeIcons(&area);
    for (int i = 0; i < windows.size(); ++i)
        EXPECT_EQ(windows[i]->geometry(), before[i]) << i;
}
