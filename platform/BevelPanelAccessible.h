#pragma once

#include <QAccessibleWidget>

class BevelPanel;

// A panel whose labels stand side by side to show one reading, as the game clock's hours,
// separators, minutes and seconds do: its value is the text of its shown labels read from
// left to right ("00:01:23").
class BevelPanelAccessible : public QAccessibleWidget
{
public:
    explicit BevelPanelAccessible(BevelPanel *panel);

    QString text(QAccessible::Text t) const override;

private:
    QString labelsLeftToRight() const;
};

// Lets every BevelPanel answer through BevelPanelAccessible; the panels call it themselves.
void installBevelPanelAccessibility();
