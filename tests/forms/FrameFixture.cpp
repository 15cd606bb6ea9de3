#include "FrameFixture.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

void FrameFixture::SetUp()
{
    forgetKeptData();
    ResetGameTable();
    SudokuMain = new TSudokuMain;
    SudokuMain->Timer1->stop();
    firstGame = SudokuMain->createGameWindow();
    SudokuMain->show();
    SudokuMain->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(SudokuMain));
}

void FrameFixture::TearDown()
{
    delete AboutVelmora;
    AboutVelmora = nullptr;
    delete SudokuMain;
    SudokuMain = nullptr;
    ResetGameTable();
}

void FrameFixture::forgetKeptData()
{
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    QSettings().clear();
}

void FrameFixture::tick(int times)
{
    for (int i = 0; i < times; ++i)
        SudokuMain->Timer1Timer();
}

QString FrameFixture::statusText() { return SudokuMain->statusText(); }

QString FrameFixture::clockReading(const TSudokuChild *game)
{
    return game->horas->text() + ':' + game->minutos->text() + ':' + game->segundos->text();
}

DigitCell *FrameFixture::cell(const TSudokuChild *game, int row, int col)
{
    return game->PanelTablero->findChild<DigitCell *>(QStringLiteral("Memo%1%2").arg(row).arg(col));
}

const Sudoku *FrameFixture::puzzleOf(const TSudokuChild *game) { return GamePuzzles[slotOf(game)]; }

int16_t FrameFixture::slotOf(const TSudokuChild *game)
{
    for (int16_t slot = 0; slot < MaxGameSlots; ++slot) {
        if (GameWindows[slot] == game)
            return slot;
    }
    return -1;
}

TSudokuChild *FrameFixture::activeGame() { return gameOf(SudokuMain->MdiArea->currentSubWindow()); }

void FrameFixture::click(QWidget *button)
{
    pointAt(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void FrameFixture::typeInto(DigitCell *cell, char key) { QTest::keyClick(cell, key); }

// Not selectFile: it leaves the name field as it is once the field has the focus, and the
// dialog would then be accepted on the name it had, or on none.
void FrameFixture::typeFileName(QFileDialog *dialog, const QString &name)
{
    auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
}

void FrameFixture::pointAt(QWidget *widget)
{
    // The pointer really moves, so its arrival comes back from the display server.
    QTest::mouseMove(widget);
    EXPECT_TRUE(QTest::qWaitFor([widget] { return widget->underMouse(); }))
        << "the pointer never reached " << widget->objectName().toStdString();
    letQueueRunEmpty();
}

// The hint under the pointer is taken up when the event queue has run empty and the
// program would wait; processEvents never waits, an event loop does.
void FrameFixture::letQueueRunEmpty()
{
    QEventLoop idle;
    QTimer::singleShot(0, &idle, &QEventLoop::quit);
    idle.exec();
}

TSudokuChild *FrameFixture::openNewGame()
{
    const int before = SudokuMain->MdiArea->subWindowList().size();
    SudokuMain->New1->trigger();
    const QList<QMdiSubWindow *> windows = SudokuMain->MdiArea->subWindowList();
    if (windows.size() == before)
        return nullptr;
    return gameOf(windows.last());
}

void FrameFixture::typeGrid(const TSudokuChild *game, const int16_t grid[81])
{
    for (int index = 0; index < 81; ++index) {
        DigitCell *target = cell(game, index / 9, index % 9);
        if (!target->isReadOnly() && grid[index] != 0)
            typeInto(target, static_cast<char>('0' + grid[index]));
    }
}

QList<int> FrameFixture::openCells(const TSudokuChild *game)
{
    QList<int> open;
    const Sudoku *puzzle = puzzleOf(game);
    for (int index = 0; index < 81; ++index) {
        if (puzzle->board[index] == 0)
            open << index;
    }
    return open;
}
