#include "NameOnlyIconProvider.h"

#include <QMimeDatabase>

QIcon NameOnlyIconProvider::icon(const QFileInfo &info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString NameOnlyIconProvider::type(const QFileInfo &info) const
{
    // Qt reads the content for a regular file's type alone: the other kinds need no care.
    if (!info.isFile())
        return QFileIconProvider::type(info);
    const QMimeType mimeType = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    return mimeType.comment().isEmpty() ? mimeType.name() : mimeType.comment();
}
