#pragma once

#include <QCoreApplication>
#include <QList>
#include <QTranslator>

// Takes back what installTranslations installed, so that the next test speaks English.
inline void removeTranslations(const QList<QTranslator *> &translators)
{
    for (QTranslator *translator : translators) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}
