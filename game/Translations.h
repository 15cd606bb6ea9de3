#pragma once

#include <QList>
#include <QLocale>

class QTranslator;

// Installs the program's catalogue for the first of the locale's user-interface languages
// that has one, together with Qt's own texts in the same language when they are installed.
// English, and any language without a catalogue, needs nothing: the texts are written in it.
// Returns the installed translators, owned by the application object.
QList<QTranslator *> installTranslations(const QLocale &locale);

// Whether one of the locale's user-interface languages has a catalogue of the program's; it
// needs no application object.
bool hasTranslations(const QLocale &locale);
