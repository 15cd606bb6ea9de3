#include "Fonts.h"

#include <QFont>
#include <QStringList>

void installFontSubstitutes()
{
    // Liberation fonts share the metrics of the Windows faces, so designed
    // label widths still hold the texts.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    // A heavy display serif has no free twin; the bold italic the caller asks
    // for gives a serif the same weight on the page.
    QFont::insertSubstitutions(QStringLiteral("Elephant"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("DejaVu Serif")});
}
