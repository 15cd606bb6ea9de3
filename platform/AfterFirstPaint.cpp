#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

AfterFirstPaint::AfterFirstPaint(QWidget *widget, std::function<void()> job)
    : QObject(widget), job(std::move(job))
{
    widget->installEventFilter(this);
}

// The paint is under way when the filter sees it; the job waits until it is on the screen.
bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            job();
            deleteLater();
        });
    }
    return QObject::eventFilter(watched, event);
}
