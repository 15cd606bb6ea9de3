#include "CellAppearance.h"

#include "DesignedLook.h"
#include "GameTable.h"
#include "platform/DigitCell.h"
#include "platform/Hint.h"

namespace {

using Kind = GameState::CellKind;

DigitCell::Origin originOf(Kind kind)
{
    switch (kind) {
    case Kind::Given:
        return DigitCell::Origin::Given;
    case Kind::Revealed:
        return DigitCell::Origin::Revealed;
    case Kind::Confirmed:
        return DigitCell::Origin::Confirmed;
    case Kind::Open:
        break;
    }
    return DigitCell::Origin::Open;
}

Kind kindOf(DigitCell::Origin origin)
{
    switch (origin) {
    case DigitCell::Origin::Given:
        return Kind::Given;
    case DigitCell::Origin::Revealed:
        return Kind::Revealed;
    case DigitCell::Origin::Confirmed:
        return Kind::Confirmed;
    case DigitCell::Origin::Open:
        break;
    }
    return Kind::Open;
}

QColor colourOf(Kind kind)
{
    switch (kind) {
    case Kind::Given:
        return Qt::red;
    case Kind::Revealed:
        return Qt::blue;
    case Kind::Confirmed:
        return ConfirmedGreen;
    case Kind::Open:
        break;
    }
    return Qt::black;
}

} // namespace

// Only what differs is written: the game redraws its whole board after every move, and each
// write would tell assistive technology of a change, flooding a screen reader with events
// for cells that did not change.
void showCell(DigitCell *cell, const GameState::Cell &look)
{
    // A revealed cell of a puzzle without solution has no digit to show: it stays empty.
    const QString text = look.digit != 0 ? QString::number(look.digit) : QString();
    if (cell->text() != text)
        cell->setText(text);
    const bool readOnly = look.kind != Kind::Open;
    if (cell->isReadOnly() != readOnly)
        cell->setReadOnly(readOnly);
    if (cell->fontColor() != colourOf(look.kind))
        cell->setFontColor(colourOf(look.kind));
    cell->setOrigin(originOf(look.kind));
    const QString candidates = candidateListText(look.candidates);
    if (hint(cell) != candidates)
        setHint(cell, candidates);
    if (showHint(cell) != (look.candidates != 0))
        setShowHint(cell, look.candidates != 0);
    cell->setCandidates(look.candidates);
    cell->setNotes(look.notes);
}

GameState::Cell shownCell(const DigitCell *cell)
{
    GameState::Cell look;
    look.digit = ReadCellDigit(cell);
    look.kind = kindOf(cell->origin());
    look.candidates = showHint(cell) ? cell->candidates() : 0;
    look.notes = cell->notes();
    return look;
}
