#include "CellName.h"

#include <QCoreApplication>

QString cellName(int cell)
{
    return QCoreApplication::translate("CellName", "row %1, column %2")
        .arg(cell / 9 + 1)
        .arg(cell % 9 + 1);
}
