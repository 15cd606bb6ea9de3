#pragma once

#include <QString>
#include <QWidget>

// An invisible notification that screen readers speak as it appears: Orca reads out a new
// object of the notification role, while it ignores a changed name of an object without the
// focus, such as a status bar's. The messages given while the program handles one event are
// spoken as one, the last of them, once the program is ready for the next event: a command
// that writes the same message twice, or a message and then the empty text, is heard once or
// not at all, as a sighted player sees it.
class MessageNotification : public QWidget
{
    Q_OBJECT

public:
    explicit MessageNotification(QWidget *parent);

    void announce(const QString &message);

private:
    void appear();

    QString pendingMessage;
    bool appearancePending = false;
};
