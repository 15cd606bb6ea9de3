#include "StretchedPicture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget *parent) : QWidget(parent) {}

void StretchedPicture::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

QPixmap StretchedPicture::picture() const { return m_picture; }

void StretchedPicture::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), m_picture);
}
