#include "platform/ErrorBoxApplication.h"
#include "platform/Fonts.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The windows under test need the program's own application object and fonts. They speak
// English whatever the machine's language: no catalogue is installed unless a test does so,
// and the default locale is the neutral one.
int main(int argc, char **argv)
{
    // As the game keeps its menu bar in the frame.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    ErrorBoxApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    // Kept games and settings go to a test folder, never into the player's own, and one of
    // this run's own, which test runs beside it leave alone.
    QStandardPaths::setTestModeEnabled(true);
    app.setOrganizationName(QStringLiteral("Verodane"));
    app.setApplicationName(
        QStringLiteral("forms_tests-%1").arg(QCoreApplication::applicationPid()));
    installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QFile::remove(QSettings().fileName());
    return failed;
}
