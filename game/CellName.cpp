#include "CellName.h"

#include <QCoreApplication>

QString cellName(int cell)
{
    //: A cell, standing alone or inside sentences ("the 5 in %1", "at %1"); it may carry
    //: its article.
    return QCoreApplication::translate("CellName", "row %1, column %2")
        .arg(cell / 9 + 1)
        .arg(cell % 9 + 1);
}
