#pragma once

#include <QAccessibleWidget>

class BevelPanel;

// A panel's value is the text of its shown labels read from left to right. A panel made a
// clock by readAsClock is one object, whose value and description are the time its labels
// show ("00:01:23"), without the labels as children of their own.
class BevelPanelAccessible : public QAccessibleWidget
{
public:
    explicit BevelPanelAccessible(BevelPanel *panel);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    bool isClock() const;
    QString labelsLeftToRight() const;
};

// Makes the panel one clock object with the given name for assistive technology. Its labels
// change every second; they raise no events of their own, which would have screen readers
// hear five labels tick (a label with a name of its own reports no change of its text).
void readAsClock(BevelPanel *panel, const QString &name);

// Lets every BevelPanel answer through BevelPanelAccessible; the panels call it themselves.
void installBevelPanelAccessibility();
