#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The catalogues are embedded in the program, so it finds them wherever it is installed.
const char CatalogueDirectory[] = ":/i18n";

QTranslator *loadTranslator(const QLocale &locale, const QString &name, const QString &directory)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, name, QStringLiteral("_"), directory))
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QList<QTranslator *> installTranslations(const QLocale &locale)
{
    QList<QTranslator *> installed;
    QTranslator *own = loadTranslator(locale, QStringLiteral("ovelin-sudoku"),
                                      QString::fromLatin1(CatalogueDirectory));
    if (!own)
        return installed;
    QCoreApplication::installTranslator(own);
    installed << own;

    // Qt's texts (standard buttons, context menus) follow the language the program chose,
    // not the next one on the player's list.
    QTranslator *qt = loadTranslator(QLocale(own->language()), QStringLiteral("qtbase"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (qt) {
        QCoreApplication::installTranslator(qt);
        installed << qt;
    }
    return installed;
}

bool hasTranslations(const QLocale &locale)
{
    QTranslator probe;
    return probe.load(locale, QStringLiteral("ovelin-sudoku"), QStringLiteral("_"),
                      QString::fromLatin1(CatalogueDirectory));
}
