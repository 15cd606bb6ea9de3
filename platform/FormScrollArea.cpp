#include "FormScrollArea.h"

#include <QApplication>
#include <QCloseEvent>

FormScrollArea::FormScrollArea(QWidget *form, QWidget *parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    // The keys belong to the form's controls; the area itself is no stop of the tab order.
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(true);
    form->setMinimumSize(form->sizeHint());
    setWidget(form);
    setWindowTitle(form->windowTitle());
    form->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, &FormScrollArea::showFocusedControl);
}

QSize FormScrollArea::sizeHint() const
{
    // QScrollArea caps its hint at a size of its own, smaller than many a form.
    return widget() ? widget()->sizeHint() : QScrollArea::sizeHint();
}

bool FormScrollArea::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == widget() && event->type() == QEvent::WindowTitleChange)
        setWindowTitle(widget()->windowTitle());
    return QScrollArea::eventFilter(watched, event);
}

// The form decides whether it closes, as it would on its own.
void FormScrollArea::closeEvent(QCloseEvent *event)
{
    if (widget() && !widget()->close())
        event->ignore();
}

void FormScrollArea::showFocusedControl(QWidget *, QWidget *focused)
{
    if (focused && widget() && widget()->isAncestorOf(focused))
        ensureWidgetVisible(focused);
}
