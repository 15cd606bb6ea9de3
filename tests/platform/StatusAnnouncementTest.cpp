#include "StatusAnnouncement.h"
#include "AccessibilityEventLog.h"
#include "MessageNotification.h"

#include <QStatusBar>

#include <gtest/gtest.h>

#include <ostream>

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

struct SpokenCase {
    const char *what;
    QStringList given;
    QStringList spoken;
};

std::ostream &operator<<(std::ostream &out, const SpokenCase &c) { return out << c.what; }

class StatusNotificationTest : public ::testing::TestWithParam<SpokenCase>
{
protected:
    void SetUp() override { bar.show(); }

    QStatusBar bar;
};

// The messages given while one event is handled are spoken as one, the last, once the program
// is ready for the next event, as a notification that appears with it.
TEST_P(StatusNotificationTest, SpeaksTheLastMessageOfAnEventOnce)
{
    AccessibilityEventLog log;
    for (const QString &message : GetParam().given)
        showAnnouncedMessage(&bar, message);
    MessageNotification *notification = bar.findChild<MessageNotification *>();
    ASSERT_NE(notification, nullptr);
    EXPECT_TRUE(log.namesAt(QAccessible::ObjectShow, notification).isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(notification)->role(),
              QAccessible::Notification);
    EXPECT_EQ(log.namesAt(QAccessible::ObjectShow, notification), GetParam().spoken);
    EXPECT_EQ(bar.currentMessage(), GetParam().given.last());
}

INSTANTIATE_TEST_SUITE_P(Messages, StatusNotificationTest,
                         ::testing::Values(SpokenCase{"a refusal written twice",
                                                      {"Not valid !", "Not valid !"},
                                                      {"Not valid !"}},
                                           SpokenCase{"a verdict after cleared entries",
                                                      {"", "", "Unique Solution !"},
                                                      {"Unique Solution !"}},
                                           SpokenCase{
                                               "a warning cleared before the program was ready",
                                               {"Be patient. It can take several seconds !", ""},
                                               {}},
                                           SpokenCase{"the empty text", {""}, {}}));

TEST(StatusNotificationRepeatTest, AMessageGivenAgainLaterIsSpokenAgain)
{
    QStatusBar bar;
    bar.show();
    AccessibilityEventLog log;
    for (int i = 0; i < 2; ++i) {
        showAnnouncedMessage(&bar, "Not valid !");
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(log.namesAt(QAccessible::ObjectShow, bar.findChild<MessageNotification *>()),
              QStringList({"Not valid !", "Not valid !"}));
}
