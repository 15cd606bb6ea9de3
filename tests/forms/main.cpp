#include "platform/ErrorBoxApplication.h"
#include "platform/Fonts.h"

#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

// The windows under test need the program's own application object and fonts. They speak
// English whatever the machine's language: no catalogue is installed unless a test does so,
// and the default locale is the neutral one.
int main(int argc, char **argv)
{
    ErrorBoxApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    // Kept games and settings go to a test folder, never into the player's own.
    QStandardPaths::setTestModeEnabled(true);
    app.setOrganizationName(QStringLiteral("Verodane"));
    installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
