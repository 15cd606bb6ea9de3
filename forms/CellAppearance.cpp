#include "CellAppearance.h"

#include "DesignedLook.h"
#include "platform/DigitCell.h"
#include "platform/Hint.h"

void showGiven(DigitCell *cell, int16_t digit)
{
    cell->setText(QString::number(digit));
    cell->setReadOnly(true);
    cell->setFontColor(Qt::red);
    cell->setOrigin(DigitCell::Origin::Given);
}

void showOpen(DigitCell *cell)
{
    cell->setText(QString());
    cell->setReadOnly(false);
    cell->setFontColor(Qt::black);
    cell->setOrigin(DigitCell::Origin::Open);
}

void showRevealed(DigitCell *cell, int16_t digit)
{
    cell->setText(QString::number(digit));
    cell->setReadOnly(true);
    cell->setFontColor(Qt::blue);
    cell->setOrigin(DigitCell::Origin::Revealed);
}

void showConfirmed(DigitCell *cell)
{
    cell->setReadOnly(true);
    cell->setFontColor(ConfirmedGreen);
    cell->setOrigin(DigitCell::Origin::Confirmed);
}

void showEditable(DigitCell *cell)
{
    cell->setReadOnly(false);
    cell->setFontColor(Qt::black);
    cell->setOrigin(DigitCell::Origin::Open);
}

void clearCellHint(DigitCell *cell)
{
    setShowHint(cell, false);
    setHint(cell, QString());
}
