/*
 * Stores the hint and its switch as dynamic properties on the widget itself; both setters
 * recompute the tooltip from them, so they may be called in either order.
 */
#include "Hint.h"

#include <QVariant>
#include <QWidget>

namespace {

const char HintProperty[] = "hint";
const char ShowHintProperty[] = "showHint";

void updateToolTip(QWidget *w) { w->setToolTip(showHint(w) ? shortHint(hint(w)) : QString()); }

} // namespace

QString shortHint(const QString &hint)
{
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.left(bar);
}

QString longHint(const QString &hint)
{
    // Only the first bar splits: "Cut|Copy|Paste" has it at index 3, so the short part is "Cut"
    // and this returns "Copy|Paste".
    const int bar = hint.indexOf(QLatin1Char('|'));
    return bar < 0 ? hint : hint.mid(bar + 1);
}

void setHint(QWidget *w, const QString &hint)
{
    w->setProperty(HintProperty, hint);
    updateToolTip(w);
}

QString hint(const QWidget *w) { return w->property(HintProperty).toString(); }

void setShowHint(QWidget *w, bool on)
{
    w->setProperty(ShowHintProperty, on);
    updateToolTip(w);
}

bool showHint(const QWidget *w) { return w->property(ShowHintProperty).toBool(); }
