#include "BackgroundPicture.h"
#include "ProgramIcon.h"
#include "ProgramVersion.h"
#include "SudokuAboutUnit.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "Translations.h"
#include "platform/AfterFirstPaint.h"
#include "platform/ErrorBoxApplication.h"
#include "platform/Fonts.h"

#include <exception>

// The game's windows, which the program a player starts turns into when its arguments ask
// for no command.
int main(int argc, char *argv[])
{
    // The menu bar stays in the frame, where it also holds a maximized game window's buttons,
    // rather than going to a desktop's global menu; asking the desktop for one took a fifth
    // of start-up.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    ErrorBoxApplication app(argc, argv);
    const BackgroundDecoding backgroundDecoding;
    installTranslations(QLocale());
    app.setTitle(QObject::tr("Ovelin Sudoku by Verodane"));
    app.setApplicationVersion(QLatin1String(ProgramVersion));
    // Names the folders where the kept games and the settings go, as the program the player
    // starts is named, not this one.
    app.setOrganizationName(QStringLiteral("Verodane"));
    app.setApplicationName(QStringLiteral("ovelin-sudoku"));
    // Lets the desktop match the windows to the menu entry and its icon.
    app.setDesktopFileName(QStringLiteral(APPLICATION_ID));
    // The smallest size at once, for the title bar and the game windows' menus; the others
    // once the frame has painted.
    app.setWindowIcon(programIcon(16));
    installFontSubstitutes();

    // An exception that escapes start-up or the event loop ends the program, once the
    // player has seen it.
    int status = 1;
    try {
        SudokuMain = new TSudokuMain;
        SudokuMain->createGameWindow();
        SudokuMain->show();
        // Sending the other sizes to the display takes as long as the first paint, which
        // would wait for them.
        new AfterFirstPaint(SudokuMain, [&app] { app.setWindowIcon(programIcon()); });
        status = app.exec();
    } catch (const std::exception &error) {
        app.showErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        app.showErrorBox(QString());
    }
    delete AboutVelmora;
    delete SudokuMain;
    return status;
}
