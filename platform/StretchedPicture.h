#pragma once

#include <QImage>
#include <QWidget>

// A picture scaled to fill the whole widget, whatever its proportions.
class StretchedPicture : public QWidget
{
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    QImage picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
};
