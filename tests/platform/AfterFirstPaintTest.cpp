/*
 * Checks that a job tied to a window waits for the window's first paint, runs once and leaves no
 * helper object behind. The window and the job write to one list, so the order of its entries
 * shows which came first.
 */
#include "AfterFirstPaint.h"

#include <QStringList>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A window that notes each of its paints in a shared log.
class PaintLog : public QWidget
{
public:
    explicit PaintLog(QStringList &log) : log(log) {}

protected:
    void paintEvent(QPaintEvent *) override { log << "paint"; }

private:
    QStringList &log;
};

} // namespace

TEST(AfterFirstPaintTest, RunsOnceAfterTheFirstPaintAndNotBefore)
{
    QStringList log;
    PaintLog window(log);
    new AfterFirstPaint(&window, [&log] { log << "job"; });
    window.resize(100, 80);
    QCoreApplication::processEvents();
    EXPECT_TRUE(log.isEmpty()) << "nothing runs before the window shows";

    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&log] { return log.contains("job"); }));
    EXPECT_EQ(log.first().toStdString(), "paint");

    window.repaint();
    QCoreApplication::processEvents();
    // A plain processEvents() call does not carry out deferred deletions, so they are sent by hand
    // before the search for leftovers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(log.count("job"), 1) << log.join(' ').toStdString();
    EXPECT_TRUE(window.findChildren<AfterFirstPaint *>().isEmpty()) << "it goes once done";
}
