#pragma once

#include <QFileIconProvider>

// Icons and types for a file dialog's listing told from a file's name and kind alone. Qt's own
// provider reads a file's first bytes to tell its type, on the interface thread, and such a
// read may never return: a file under /proc, a stalled network file.
class NameOnlyIconProvider : public QFileIconProvider
{
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo &info) const override;
    QString type(const QFileInfo &info) const override;
};
