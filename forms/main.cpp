#include "GameTable.h"
#include "SudokuAboutUnit.h"
#include "SudokuChildUnit.h"
#include "SudokuMainUnit.h"
#include "platform/ErrorBoxApplication.h"
#include "platform/Fonts.h"

#include <QIcon>
#include <QMessageBox>

#include <exception>

int main(int argc, char *argv[])
{
    ErrorBoxApplication app(argc, argv);
    app.setTitle(QObject::tr("Ovelin Sudoku by Verodane"));
    app.setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    installFontSubstitutes();

    try {
        SudokuMain = new TSudokuMain;
        new TSudokuChild(SudokuMain->MdiArea);
        AboutVelmora = new TAboutVelmora;
    } catch (const std::exception &error) {
        QMessageBox::critical(nullptr, app.title(),
                              ErrorBoxApplication::errorBoxText(QString::fromLocal8Bit(error.what())));
        return 0;
    }

    SudokuMain->show();
    app.exec();
    delete AboutVelmora;
    delete SudokuMain;
    return 0;
}
