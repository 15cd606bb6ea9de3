#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with an outline.
class Shape : public QWidget
{
    Q_OBJECT

public:
    explicit Shape(QWidget *parent = nullptr);

    void setBrushColor(const QColor &color);
    QColor brushColor() const;
    void setPenColor(const QColor &color);
    QColor penColor() const;
    // 0 draws the thinnest line, one pixel wide.
    void setPenWidth(int width);
    int penWidth() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_brushColor = Qt::white;
    QColor m_penColor = Qt::black;
    int m_penWidth = 1;
};

