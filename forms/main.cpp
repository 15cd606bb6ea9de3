#include "SudokuAboutUnit.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "Translations.h"
#include "platform/ErrorBoxApplication.h"
#include "platform/Fonts.h"

#include <QIcon>

#include <exception>

int main(int argc, char *argv[])
{
    ErrorBoxApplication app(argc, argv);
    installTranslations(QLocale());
    app.setTitle(QObject::tr("Ovelin Sudoku by Verodane"));
    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    installFontSubstitutes();

    // An exception that escapes start-up or the event loop ends the program, once the
    // player has seen it.
    try {
        SudokuMain = new TSudokuMain;
        new TSudokuChild(SudokuMain->MdiArea);
        AboutVelmora = new TAboutVelmora;
        SudokuMain->show();
        app.exec();
    } catch (const std::exception &error) {
        app.showErrorBox(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        app.showErrorBox(QString());
    }
    delete AboutVelmora;
    delete SudokuMain;
    return 0;
}
