#include "SameDigitHighlight.h"

#include "GameTable.h"
#include "platform/DigitCell.h"

#include <QApplication>
#include <QSettings>

const QColor SameDigitHighlight::Ground(176, 244, 210);

namespace {

const QString SettingKey = QStringLiteral("Game/HighlightSameDigits");

// The cells of the board a cell is placed on; none for a cell on no board.
QList<DigitCell *> boardOf(const DigitCell *cell)
{
    if (cell->row() < 0 || !cell->parentWidget())
        return {};
    return cell->parentWidget()->findChildren<DigitCell *>(Qt::FindDirectChildrenOnly);
}

void setLit(DigitCell *cell, bool lit)
{
    cell->setGround(DigitCell::Ground::Highlight, lit ? SameDigitHighlight::Ground : QColor());
}

} // namespace

SameDigitHighlight::SameDigitHighlight(QObject *parent)
    : QObject(parent), on(QSettings().value(SettingKey, false).toBool())
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { followFocus(now); });
}

bool SameDigitHighlight::isOn() const { return on; }

void SameDigitHighlight::setOn(bool turnOn)
{
    on = turnOn;
    QSettings().setValue(SettingKey, on);
    followFocus(QApplication::focusWidget());
}

void SameDigitHighlight::followFocus(QWidget *now)
{
    clearBoard();
    auto *cell = qobject_cast<DigitCell *>(now);
    if (on && cell)
        showAround(cell);
}

void SameDigitHighlight::showAround(DigitCell *focused)
{
    const QList<DigitCell *> board = boardOf(focused);
    if (board.isEmpty())
        return;
    watchBoard(board);
    const int16_t digit = ReadCellDigit(focused);
    for (DigitCell *cell : board) {
        setLit(cell, digit != 0 && ReadCellDigit(cell) == digit);
        litBoard << cell;
    }
}

// A digit typed, deleted, undone or revealed while a cell of the board has the focus moves
// the highlight with it.
void SameDigitHighlight::watchBoard(const QList<DigitCell *> &cells)
{
    QObject *board = cells.first()->parentWidget();
    if (watchedBoards.contains(board))
        return;
    watchedBoards.insert(board);
    connect(board, &QObject::destroyed, this, [this, board] { watchedBoards.remove(board); });
    for (DigitCell *cell : cells) {
        connect(cell, &DigitCell::changed, this,
                [this] { followFocus(QApplication::focusWidget()); });
    }
}

void SameDigitHighlight::clearBoard()
{
    for (const QPointer<DigitCell> &cell : std::as_const(litBoard)) {
        if (cell)
            setLit(cell, false);
    }
    litBoard.clear();
}
