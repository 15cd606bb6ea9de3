#pragma once

#include <QObject>

#include <functional>

class QWidget;

// Runs a job once, in the turn of the event loop after a widget first paints: for work the
// player need not wait for before the window shows what it holds.
class AfterFirstPaint : public QObject
{
    Q_OBJECT

public:
    AfterFirstPaint(QWidget *widget, std::function<void()> job);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<void()> job;
};
