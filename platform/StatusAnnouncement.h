#pragma once

#include <QString>

class QStatusBar;

// Shows the message in the status bar and has screen readers speak it, through the bar's
// MessageNotification. The bar's name, its message, changes with it, and a message that
// repeats the one shown is reported as a name change all the same, since it is news (a second
// "Not valid !"). Clearing the bar is no message to speak.
void showAnnouncedMessage(QStatusBar *bar, const QString &message);
