#include "ProgramIcon.h"

#include <QDir>

QIcon programIcon()
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    for (const QString &name : folder.entryList({QStringLiteral("*.png")}))
        icon.addFile(folder.filePath(name));
    return icon;
}
