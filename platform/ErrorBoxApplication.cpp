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
    } catch (const std::exception &e) {
        showErrorBox(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showErrorBox(QString());
    }
    return false;
}

QString ErrorBoxApplication::errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

void ErrorBoxApplication::showErrorBox(const QString &message)
{
    QMessageBox::critical(activeWindow(), m_title, errorBoxText(message));
}
