#include "CellAppearance.h"

#include "DesignedLook.h"
#include "platform/DigitCell.h"
#include "platform/Hint.h"

void showGiven(DigitCell *cell, int16_t digit)
{
    cell->setText(QString::number(digit));
    cell->setReadOnly(true);
    cell->setFontColor(Qt::red);
}

void showOpen(DigitCell *cell)
{
    cell->setText(QString());
    cell->setReadOnly(false);
    cell->setFontColor(Qt::black);
}

void showRevealed(DigitCell *cell, int16_t digit)
{
    cell->setText(QString::number(digit));
    cell->setReadOnly(true);
    cell->setFontColor(Qt::blue);
}

void showConfirmed(DigitCell *cell)
{
    cell->setReadOnly(true);
    cell->setFontColor(ConfirmedGreen);
}

void showEditable(DigitCell *cell)
{
    cell->setReadOnly(false);
    cell->setFontColor(Qt::black);
}

void clearCellHint(DigitCell *cell)
{
    setShowHint(cell, false);
    setHint(cell, QString());
}
