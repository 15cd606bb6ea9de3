#pragma once

#include <QScrollArea>

// The client area of a form laid out at fixed places: at its designed size or larger it
// shows the whole form, stretched to the area; smaller, it shows part of the designed form
// with scroll bars to reach the rest, and it scrolls the control that takes the keyboard
// focus into view. The caption is the form's.
class FormScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Takes the form over; its designed size is its size hint.
    explicit FormScrollArea(QWidget *form, QWidget *parent = nullptr);

    // The whole form without scroll bars.
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private slots:
    void showFocusedControl(QWidget *previous, QWidget *focused);
};
