#include "DigitCell.h"

#include "DigitCellAccessible.h"

#include <QAccessible>
#include <QPainter>

namespace {

// The focused cell is framed in the board's black, which shows on its white ground whatever
// the colour of its digit.
const QColor FocusMarkColor(Qt::black);
const int FocusMarkWidth = 2;

} // namespace

DigitCell::DigitCell(QWidget *parent) : QLineEdit(parent)
{
    installDigitCellAccessibility();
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

void DigitCell::setOrigin(Origin origin)
{
    if (origin == m_origin)
        return;
    m_origin = origin;
    if (QAccessible::isActive()) {
        QAccessibleEvent event(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

DigitCell::Origin DigitCell::origin() const { return m_origin; }

void DigitCell::setPlace(int row, int column)
{
    m_row = row;
    m_column = column;
}

int DigitCell::row() const { return m_row; }

int DigitCell::column() const { return m_column; }

void DigitCell::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QPen pen(FocusMarkColor, FocusMarkWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    // The pen is centred on the outline, so half its width inside keeps the whole mark
    // within the cell.
    const qreal inset = FocusMarkWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}
