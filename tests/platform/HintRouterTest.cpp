#include "HintRouter.h"
#include "Hint.h"

#include <QAbstractEventDispatcher>
#include <QCursor>
#include <QEventLoop>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Runs the event loop until the queue has run empty, which is when the router
// recomputes the hint.
void runUntilIdle()
{
    QEventLoop loop;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

class HintRouterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The real pointer stays out of the way of the synthesized one.
        QCursor::setPos(1270, 1010);

        window.setGeometry(40, 40, 400, 200);
        buttonA = addChild<QPushButton>(10, 10);
        setHint(buttonA, QStringLiteral("Check|Check if my answers are correct"));
        buttonB = addChild<QPushButton>(110, 10);
        setHint(buttonB, QStringLiteral("Select level for a new game"));
        group = addChild<QWidget>(210, 10);
        group->resize(120, 80);
        setHint(group, QStringLiteral("Load and solve any Sudoku"));
        groupChild = new QLabel(QStringLiteral("Solver"), group);
        groupChild->setGeometry(10, 10, 60, 20);
        plainC = addChild<QLabel>(10, 120);
        plainD = addChild<QLabel>(110, 120);

        // A status line that the program writes and the hint also writes.
        QObject::connect(&router, &HintRouter::hintChanged, &statusLine, &QLabel::setText);

        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        runUntilIdle();
    }

    template <typename W> W *addChild(int x, int y)
    {
        auto *w = new W(&window);
        w->setGeometry(x, y, 80, 30);
        return w;
    }

    void pointAt(QWidget *w, QPoint pos = QPoint(5, 5))
    {
        QTest::mouseMove(w, pos);
        runUntilIdle();
    }

    QWidget window;
    QPushButton *buttonA = nullptr;
    QPushButton *buttonB = nullptr;
    QWidget *group = nullptr;
    QLabel *groupChild = nullptr;
    QLabel *plainC = nullptr;
    QLabel *plainD = nullptr;
    QLabel statusLine;
    HintRouter router;
};

TEST_F(HintRouterTest, TakesTheLongHintOfTheWidgetUnderThePointer)
{
    EXPECT_TRUE(router.currentHint().isEmpty());
    pointAt(buttonA);
    EXPECT_EQ(router.currentHint(), QStringLiteral("Check if my answers are correct"));
    pointAt(buttonB);
    EXPECT_EQ(router.currentHint(), QStringLiteral("Select level for a new game"));
}

TEST_F(HintRouterTest, FallsBackToTheNearestAncestorWithAHint)
{
    pointAt(groupChild);
    EXPECT_EQ(router.currentHint(), QStringLiteral("Load and solve any Sudoku"));
    pointAt(plainC);
    EXPECT_TRUE(router.currentHint().isEmpty());
}

TEST_F(HintRouterTest, AWrittenTextStaysWhileThePointerRestsOnTheSameControl)
{
    pointAt(buttonA);
    statusLine.setText(QStringLiteral("Board OK !"));
    QSignalSpy changes(&router, &HintRouter::hintChanged);

    pointAt(buttonA, QPoint(30, 12));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(statusLine.text(), QStringLiteral("Board OK !"));

    pointAt(plainC);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_TRUE(statusLine.text().isEmpty());
}

TEST_F(HintRouterTest, MovingBetweenControlsWithoutHintsRaisesNothing)
{
    pointAt(buttonB);
    pointAt(plainC);
    QSignalSpy changes(&router, &HintRouter::hintChanged);
    pointAt(plainD);
    pointAt(&window, QPoint(300, 150));
    EXPECT_EQ(changes.count(), 0);
}

TEST_F(HintRouterTest, IsEmptyWhileAMenuIsOpen)
{
    QMenu menu;
    menu.addAction(QStringLiteral("New"));
    pointAt(buttonA);

    menu.popup(window.mapToGlobal(QPoint(250, 150)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    runUntilIdle();
    EXPECT_TRUE(router.currentHint().isEmpty());

    menu.close();
    pointAt(buttonA);
    EXPECT_EQ(router.currentHint(), QStringLiteral("Check if my answers are correct"));
}

TEST_F(HintRouterTest, IsEmptyWhenThePointerLeavesTheProgram)
{
    pointAt(buttonA);
    QTest::mouseMove(&window, QPoint(-30, -30));
    runUntilIdle();
    EXPECT_TRUE(router.currentHint().isEmpty());
}
