#include "DigitCell.h"

DigitCell::DigitCell(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(1);
    setAlignment(Qt::AlignCenter);
    // textChanged covers typed and programmatic changes alike and stays
    // silent when setText repeats the text already shown.
    connect(this, &QLineEdit::textChanged, this, &DigitCell::changed);
}

void DigitCell::setFontColor(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Text, color);
    setPalette(pal);
}

QColor DigitCell::fontColor() const { return palette().color(QPalette::Text); }
