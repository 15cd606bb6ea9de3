#pragma once

#include <QColor>
#include <QFont>
#include <QString>

// The colours the windows were drawn with.
inline const QColor PanelGreen(96, 234, 165);
inline const QColor DesignGray(128, 128, 128);
inline const QColor ConfirmedGreen(0, 96, 0);

// A font whose characters are pixelHeight pixels high, as the windows were designed at
// 96 pixels per inch; missing families resolve through the installed font substitutes.
QFont designedFont(const QString &family, int pixelHeight, bool bold = false, bool italic = false);
