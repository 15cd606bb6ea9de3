#pragma once

#include <QColor>
#include <QLineEdit>

// One board cell: holds at most one centred character.
class DigitCell : public QLineEdit
{
    Q_OBJECT

public:
    explicit DigitCell(QWidget *parent = nullptr);

    void setFontColor(const QColor &color);
    QColor fontColor() const;

signals:
    // After every change of the text, typed or set by the program.
    void changed();
};

