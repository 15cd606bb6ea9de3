#include "StretchedPicture.h"

#include <QPainter>

StretchedPicture::StretchedPicture(QWidget *parent) : QWidget(parent) {}

void StretchedPicture::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

QImage StretchedPicture::picture() const { return m_picture; }

void StretchedPicture::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
}
