/*
 * Paints a panel as nested one-pixel rings around a filled middle. The drawing steps share one
 * rectangle by reference, and each leaves it shrunk by what it drew, so the order of calls in
 * paintEvent is the layout. Setters only store a value and ask for a repaint.
 */
#include "BevelPanel.h"

#include "BevelPanelAccessible.h"

#include <QPainter>

namespace {

const int SingleBorderWidth = 2;

// Draws width rings, each one pixel inside the last, and leaves rect as the area within them: 10
// by 10 at (0, 0) with width 2 becomes 6 by 6 at (2, 2). A width of zero or less leaves it
// untouched. The bottom and right edges are filled last, so bottomRight takes the corners they
// share with topLeft.
void drawFrame(QPainter &painter, QRect &rect, const QColor &topLeft, const QColor &bottomRight,
               int width)
{
    for (int i = 0; i < width; ++i) {
        painter.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
        painter.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
        painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        painter.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

} // namespace

BevelPanel::BevelPanel(QWidget *parent) : QWidget(parent) { installBevelPanelAccessibility(); }

void BevelPanel::setBevelInner(Bevel bevel)
{
    m_bevelInner = bevel;
    update();
}

BevelPanel::Bevel BevelPanel::bevelInner() const { return m_bevelInner; }

void BevelPanel::setBevelOuter(Bevel bevel)
{
    m_bevelOuter = bevel;
    update();
}

BevelPanel::Bevel BevelPanel::bevelOuter() const { return m_bevelOuter; }

void BevelPanel::setBevelWidth(int width)
{
    m_bevelWidth = width;
    update();
}

int BevelPanel::bevelWidth() const { return m_bevelWidth; }

void BevelPanel::setBorderStyle(BorderStyle style)
{
    m_borderStyle = style;
    update();
}

BevelPanel::BorderStyle BevelPanel::borderStyle() const { return m_borderStyle; }

void BevelPanel::setBorderWidth(int width)
{
    m_borderWidth = width;
    update();
}

int BevelPanel::borderWidth() const { return m_borderWidth; }

void BevelPanel::setColor(const QColor &color)
{
    m_color = color;
    update();
}

QColor BevelPanel::color() const
{
    // Without a valid colour the panel follows its palette; setting an invalid one returns to
    // that.
    return m_color.isValid() ? m_color : palette().color(QPalette::Window);
}

QRect BevelPanel::clientRect() const
{
    // SingleBorderWidth must equal the number of rings drawSunkenBorder draws. Bevels and
    // borderWidth are not taken off here.
    const int border = m_borderStyle == SingleBorder ? SingleBorderWidth : 0;
    return rect().adjusted(border, border, -border, -border);
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect area = rect();
    if (m_borderStyle == SingleBorder)
        drawSunkenBorder(painter, area);
    drawBevel(painter, area, m_bevelOuter);
    // The gap has the fill's colour; its use is to push the inner bevel inwards.
    drawFrame(painter, area, color(), color(), m_borderWidth);
    drawBevel(painter, area, m_bevelInner);
    painter.fillRect(area, color());
}

void BevelPanel::drawBevel(QPainter &painter, QRect &rect, Bevel bevel) const
{
    if (bevel == None)
        return;
    const QColor light = palette().color(QPalette::Light);
    const QColor shadow = palette().color(QPalette::Dark);
    if (bevel == Raised)
        drawFrame(painter, rect, light, shadow, m_bevelWidth);
    else
        drawFrame(painter, rect, shadow, light, m_bevelWidth);
}

void BevelPanel::drawSunkenBorder(QPainter &painter, QRect &rect) const
{
    drawFrame(painter, rect, palette().color(QPalette::Dark), palette().color(QPalette::Light), 1);
    drawFrame(painter, rect, palette().color(QPalette::Shadow), palette().color(QPalette::Midlight),
              1);
}
