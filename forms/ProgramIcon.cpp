#include "ProgramIcon.h"

#include <QDir>
#include <QFileInfo>

QIcon programIcon(int largest)
{
    QIcon icon;
    const QDir folder(QStringLiteral(":/icons"));
    // Each file is named after its size: "16.png".
    for (const QString &name : folder.entryList({QStringLiteral("*.png")})) {
        if (QFileInfo(name).baseName().toInt() <= largest)
            icon.addFile(folder.filePath(name));
    }
    return icon;
}
