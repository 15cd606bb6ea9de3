#include "Shape.h"

#include <QPainter>

Shape::Shape(QWidget *parent) : QWidget(parent) {}

void Shape::setBrushColor(const QColor &color)
{
    m_brushColor = color;
    update();
}

QColor Shape::brushColor() const { return m_brushColor; }

void Shape::setPenColor(const QColor &color)
{
    m_penColor = color;
    update();
}

QColor Shape::penColor() const { return m_penColor; }

void Shape::setPenWidth(int width)
{
    m_penWidth = width;
    update();
}

int Shape::penWidth() const { return m_penWidth; }

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_brushColor);

    // Drawn as four strips inside the rectangle, so the outline never
    // spills outside the widget whatever its width.
    const int line = qMax(m_penWidth, 1);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, line, m_penColor);
    painter.fillRect(0, h - line, w, line, m_penColor);
    painter.fillRect(0, 0, line, h, m_penColor);
    painter.fillRect(w - line, 0, line, h, m_penColor);
}
