#pragma once

#include <QString>

class QStatusBar;

// Shows the message in the status bar and tells assistive technology that the bar's name,
// its message, has changed: screen readers read it out. The bar reports a changed message
// itself; a message that repeats the one shown is reported here, since it is news all the
// same (a second "Not valid !"). Clearing the bar is no message to repeat.
void showAnnouncedMessage(QStatusBar *bar, const QString &message);
