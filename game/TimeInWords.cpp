#include "TimeInWords.h"

#include <QCoreApplication>
#include <QStringList>

// English has no catalogue to give the singular of a count, so one of each is a text of its
// own; the catalogues give every other count its plural form.
QString timeInWords(int hours, int minutes, int seconds)
{
    QStringList parts;
    if (hours == 1)
        parts << QCoreApplication::translate("TimeInWords", "1 hour");
    else if (hours > 0)
        parts << QCoreApplication::translate("TimeInWords", "%n hours", nullptr, hours);
    if (minutes == 1)
        parts << QCoreApplication::translate("TimeInWords", "1 minute");
    else if (minutes > 0)
        parts << QCoreApplication::translate("TimeInWords", "%n minutes", nullptr, minutes);
    if (seconds == 1)
        parts << QCoreApplication::translate("TimeInWords", "1 second");
    else if (seconds > 0 || parts.isEmpty())
        parts << QCoreApplication::translate("TimeInWords", "%n seconds", nullptr, seconds);
    return parts.join(QLatin1Char(' '));
}
