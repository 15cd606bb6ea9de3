#include "SameDigitHighlight.h"

#include "SudokuChildUnit.h"
#include "platform/DigitCell.h"

#include <QApplication>
#include <QSettings>

const QColor SameDigitHighlight::Ground(176, 244, 210);

namespace {

const QString SettingKey = QStringLiteral("Game/HighlightSameDigits");

// The game window a board cell belongs to; none for a cell on no game's board.
TSudokuChild *gameOf(const DigitCell *cell)
{
    if (cell->row() < 0)
        return nullptr;
    for (QWidget *parent = cell->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto *game = qobject_cast<TSudokuChild *>(parent))
            return game;
    }
    return nullptr;
}

int indexOf(const DigitCell *cell) { return cell->row() * 9 + cell->column(); }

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
    TSudokuChild *game = gameOf(focused);
    if (!game)
        return;
    watchGame(game);
    const GameState::Cell *cells = game->gameState().cells.data();
    const int16_t digit = cells[indexOf(focused)].digit;
    for (DigitCell *cell : focused->parentWidget()->findChildren<DigitCell *>()) {
        setLit(cell, digit != 0 && cell->row() >= 0 && cells[indexOf(cell)].digit == digit);
        litBoard << cell;
    }
}

// A digit typed, deleted, undone or revealed while a cell of the board has the focus moves
// the highlight with it.
void SameDigitHighlight::watchGame(TSudokuChild *game)
{
    if (watchedGames.contains(game))
        return;
    watchedGames.insert(game);
    connect(game, &QObject::destroyed, this, [this, game] { watchedGames.remove(game); });
    connect(game, &TSudokuChild::gameChanged, this,
            [this] { followFocus(QApplication::focusWidget()); });
}

void SameDigitHighlight::clearBoard()
{
    for (const QPointer<DigitCell> &cell : std::as_const(litBoard)) {
        if (cell)
            setLit(cell, false);
    }
    litBoard.clear();
}
