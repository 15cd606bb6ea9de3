#pragma once

#include <QString>

class QWidget;

// A control's hint is "short|long": the short part is its tooltip, the long
// part goes to the status bar. A hint without "|" serves whole as both.
QString shortHint(const QString &hint);
QString longHint(const QString &hint);

void setHint(QWidget *w, const QString &hint);
QString hint(const QWidget *w);

// The tooltip shows the short hint only while this is on (off by default).
void setShowHint(QWidget *w, bool on);
bool showHint(const QWidget *w);

