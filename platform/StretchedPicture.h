#pragma once

#include <QPixmap>
#include <QWidget>

// A picture scaled to fill the whole widget, whatever its proportions.
class StretchedPicture : public QWidget
{
    Q_OBJECT

public:
    explicit StretchedPicture(QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    QPixmap picture() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

