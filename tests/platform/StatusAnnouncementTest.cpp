#include "AccessibilityEventLog.h"
#include "StatusAnnouncement.h"

#include <QStatusBar>

#include <gtest/gtest.h>

TEST(StatusAnnouncementTest, EveryMessageRaisesOneNameChangeAsItAppears)
{
    QStatusBar bar;
    AccessibilityEventLog log;
    for (const char *message : {"Not valid !", "Not valid !", "", "Board OK !", "Board OK !"})
        showAnnouncedMessage(&bar, message);
    EXPECT_EQ(bar.currentMessage(), "Board OK !");
    EXPECT_EQ(log.namesAt(QAccessible::NameChanged, &bar),
              QStringList({"Not valid !", "Not valid !", "", "Board OK !", "Board OK !"}));
}

TEST(StatusAnnouncementTest, ClearingAnEmptyBarRaisesNothing)
{
    QStatusBar bar;
    AccessibilityEventLog log;
    showAnnouncedMessage(&bar, QString());
    EXPECT_TRUE(log.namesAt(QAccessible::NameChanged, &bar).isEmpty());
}
