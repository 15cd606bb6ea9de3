#pragma once

#include <QColor>
#include <QLineEdit>

// One board cell: holds at most one centred character.
class DigitCell : public QLineEdit
{
    Q_OBJECT

public:
    // Where the cell's digit comes from; an open cell is the player's, empty or typed.
    enum class Origin { Open, Given, Revealed, Confirmed };

    explicit DigitCell(QWidget *parent = nullptr);

    void setFontColor(const QColor &color);
    QColor fontColor() const;

    void setOrigin(Origin origin);
    Origin origin() const;

    // The cell's row and column on its board, from 0; -1 for a cell not placed on a board.
    void setPlace(int row, int column);
    int row() const;
    int column() const;

signals:
    // After every change of the text, typed or set by the program.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Origin m_origin = Origin::Open;
    int m_row = -1;
    int m_column = -1;
};
