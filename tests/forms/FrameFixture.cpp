#include "FrameFixture.h"

#include <QApplication>
#include <QTimer>

void FrameFixture::SetUp()
{
    ResetGameTable();
    SudokuMain = new TSudokuMain;
    SudokuMain->Timer1->stop();
    firstGame = new TSudokuChild(SudokuMain->MdiArea);
    AboutVelmora = new TAboutVelmora;
    SudokuMain->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(SudokuMain));
}

void FrameFixture::TearDown()
{
    delete AboutVelmora;
    AboutVelmora = nullptr;
    delete SudokuMain;
    SudokuMain = nullptr;
    ResetGameTable();
}

void FrameFixture::tick(int times)
{
    for (int i = 0; i < times; ++i)
        SudokuMain->Timer1Timer();
}

QString FrameFixture::statusText()
{
    return SudokuMain->statusText();
}

QString FrameFixture::clockReading(const TSudokuChild *game)
{
    return game->horas->text() + ':' + game->minutos->text() + ':' + game->segundos->text();
}

DigitCell *FrameFixture::cell(const TSudokuChild *game, int row, int col)
{
    return game->PanelTablero->findChild<DigitCell *>(QStringLiteral("Memo%1%2").arg(row).arg(col));
}

Sudoku *FrameFixture::puzzleOf(const TSudokuChild *game)
{
    return GamePuzzles[slotOf(game)];
}

int16_t FrameFixture::slotOf(const TSudokuChild *game)
{
    for (int16_t slot = 0; slot < MaxGameSlots; ++slot) {
        if (GameWindows[slot] == game)
            return slot;
    }
    return -1;
}

TSudokuChild *FrameFixture::activeGame()
{
    QMdiSubWindow *active = SudokuMain->MdiArea->currentSubWindow();
    return active ? qobject_cast<TSudokuChild *>(active->widget()) : nullptr;
}

void FrameFixture::click(QWidget *button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

void FrameFixture::typeInto(DigitCell *cell, char key)
{
    QTest::keyClick(cell, key);
}

// Moves the pointer onto the widget and lets the event queue run empty, so the hint
// under the pointer is taken up.
void FrameFixture::pointAt(QWidget *widget)
{
    QTest::mouseMove(widget);
    QApplication::processEvents();
}

TSudokuChild *FrameFixture::openNewGame()
{
    const int before = SudokuMain->MdiArea->subWindowList().size();
    SudokuMain->New1->trigger();
    const QList<QMdiSubWindow *> windows = SudokuMain->MdiArea->subWindowList();
    if (windows.size() == before)
        return nullptr;
    return qobject_cast<TSudokuChild *>(windows.last()->widget());
}
