#pragma once

#include "SudokuChildUnit.h"
#include "platform/DigitCell.h"

#include <QStringList>

// What a player sees of a game window's board and buttons, one line a cell and one for the
// buttons, so that a test can compare two moments of a game and show where they differ.
inline QStringList boardView(const TSudokuChild *game)
{
    QStringList view;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const auto *cell = game->PanelTablero->findChild<DigitCell *>(
                QStringLiteral("Memo%1%2").arg(row).arg(col));
            view << QStringLiteral("%1 \"%2\" %3 %4 tip \"%5\"")
                        .arg(cell->objectName(), cell->text(), cell->fontColor().name(),
                             cell->isReadOnly() ? QStringLiteral("fixed") : QStringLiteral("open"),
                             cell->toolTip());
        }
    }
    QString buttons;
    for (const QPushButton *button : {game->HelpButton, game->PossButton, game->CheckButton,
                                      game->SolutionButton, game->InputButton, game->SolveButton})
        buttons += button->objectName() + (button->isEnabled() ? " on " : " off ");
    view << buttons;
    return view;
}
