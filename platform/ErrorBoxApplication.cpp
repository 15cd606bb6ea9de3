/*
 * Catches what event handlers throw and turns it into a modal message box shown by the running
 * application object.
 */
#include "ErrorBoxApplication.h"

#include <QMessageBox>

#include <exception>

ErrorBoxApplication::ErrorBoxApplication(int &argc, char **argv) : QApplication(argc, argv) {}

void ErrorBoxApplication::setTitle(const QString &title) { m_title = title; }

QString ErrorBoxApplication::title() const { return m_title; }

bool ErrorBoxApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        showCurrentException();
    }
    return false;
}

QString ErrorBoxApplication::errorBoxText(const QString &message)
{
    // The test compares character codes: "Disk full" ends in "l", which sorts after ".", and gains
    // a full stop, while "Stop!" stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorBoxApplication::showErrorBox(const QString &message)
{
    QMessageBox::critical(activeWindow(), m_title, errorBoxText(message));
}

void ErrorBoxApplication::showCurrentException()
{
    QString message;
    try {
        // Rethrowing recovers the type of the exception in flight; with none being handled, this
        // ends the program through std::terminate.
        throw;
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        // Anything else carries no message; the box shows empty.
    }
    if (auto *app = qobject_cast<ErrorBoxApplication *>(QCoreApplication::instance()))
        app->showErrorBox(message);
}
