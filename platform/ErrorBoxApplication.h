#pragma once

#include <QApplication>
#include <QString>

// An application that shows any exception escaping an event handler in a
// critical message box and then goes on with the next event.
class ErrorBoxApplication : public QApplication
{
    Q_OBJECT

public:
    ErrorBoxApplication(int &argc, char **argv);

    void setTitle(const QString &title);
    QString title() const;

    bool notify(QObject *receiver, QEvent *event) override;

    // The message with a full stop appended when its last character sorts after ".".
    static QString errorBoxText(const QString &message);

    // Also for exceptions caught outside the event loop, as during start-up.
    void showErrorBox(const QString &message);

    // Shows the exception being handled in the error box of the running application; for
    // catch blocks.
    static void showCurrentException();

private:
    QString m_title;
};

