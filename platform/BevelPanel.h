#pragma once

#include <QColor>
#include <QWidget>

// A coloured panel framed by bevels; its children keep absolute positions.
// Painted from the outside in: the single border, the outer bevel, a gap of
// borderWidth in the panel colour, the inner bevel, then the panel colour.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    enum Bevel { None, Lowered, Raised };
    enum BorderStyle { NoBorder, SingleBorder };

    explicit BevelPanel(QWidget *parent = nullptr);

    void setBevelInner(Bevel bevel);
    Bevel bevelInner() const;
    void setBevelOuter(Bevel bevel);
    Bevel bevelOuter() const;
    void setBevelWidth(int width);
    int bevelWidth() const;
    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const;
    void setBorderWidth(int width);
    int borderWidth() const;
    void setColor(const QColor &color);
    QColor color() const;

    // The area inside the single border. Children are placed relative to the
    // widget itself, so a layout drawn for a bordered panel's client area
    // starts at clientRect().topLeft().
    QRect clientRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void drawBevel(QPainter &painter, QRect &rect, Bevel bevel) const;
    void drawSunkenBorder(QPainter &painter, QRect &rect) const;

    Bevel m_bevelInner = None;
    Bevel m_bevelOuter = Raised;
    int m_bevelWidth = 1;
    BorderStyle m_borderStyle = NoBorder;
    int m_borderWidth = 0;
    QColor m_color;
};

