#pragma once

#include <QClipboard>
#include <QColor>
#include <QLineEdit>

class MessageNotification;
class QPainter;

// One board cell: holds at most one centred character. Text that arrives in one piece
// (pasted, dropped, composed by an input method) is entered like a typed character when it
// is one character long; longer text is no single digit, so it leaves the cell empty.
// F1 shows the cell's tooltip, the candidates after Possibilities, to a player without a mouse.
// A digit typed over the cell's own digit takes its place; Delete and Backspace empty the cell
// wherever the caret stands.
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

    // Grounds the game lays on a cell for a while. A mark of an explained step shows over the
    // highlight of a digit; an invalid colour takes a ground away, and without any the cell
    // shows its board's ground.
    enum class Ground { Highlight, Mark };
    void setGround(Ground layer, const QColor &color);

    // The player's notes, bit d - 1 for digit d: small digits in a 3 by 3 layout, drawn while
    // the cell holds no digit.
    void setNotes(uint16_t notes);
    uint16_t notes() const;
    // Notes a step rules out, struck through in red for as long as the step is shown; the
    // same bits as the notes.
    void setStruckNotes(uint16_t notes);
    uint16_t struckNotes() const;
    // The candidates the game found for the cell, bit d - 1 for digit d, which its tooltip
    // lists; assistive technology reads them with the cell.
    void setCandidates(uint16_t candidates);
    uint16_t candidates() const;

    // The cell's row and column on its board, from 0; -1 for a cell not placed on a board.
    void setPlace(int row, int column);
    int row() const;
    int column() const;

signals:
    // After every change of the text, typed or set by the program, and after longer text
    // has been refused on an already empty cell.
    void changed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void enterWhole(const QString &text);
    void pasteFrom(QClipboard::Mode mode);
    static bool isToolTipKey(const QKeyEvent *event);
    void showToolTipAtCell();
    void announceDescriptionChange();

    void showGround();

    void paintNotes(QPainter &painter);

    Origin m_origin = Origin::Open;
    uint16_t m_notes = 0;
    uint16_t m_struckNotes = 0;
    uint16_t m_candidates = 0;
    QColor m_highlightGround;
    QColor m_markGround;
    int m_row = -1;
    int m_column = -1;
    MessageNotification *toolTipNotification = nullptr;
};
