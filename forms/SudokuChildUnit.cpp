#include "SudokuChildUnit.h"

#include "CellAppearance.h"
#include "DesignedLook.h"
#include "GameTable.h"
#include "engine/Sudokuclassunit.h"
#include "platform/Hint.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>

namespace {

// Clock fields show at least two digits.
QString clockText(int32_t value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

} // namespace

TSudokuChild::TSudokuChild(QMdiArea *area)
{
    setupUi(this);
    setDesignedLook();
    setDesignedHints();
    setDesignedTabOrder();

    CellEventsEnabled = false;
    showFirstPuzzle(takeNextSlot());
    CellEventsEnabled = true;

    ClockRunning = true;
    ClockSeconds = 0;
    ClockMinutes = 0;
    ClockHours = 0;

    mdiSubWindow = area->addSubWindow(this);
    // A closed game window is freed rather than hidden; its slot stays taken.
    mdiSubWindow->setAttribute(Qt::WA_DeleteOnClose);
    mdiSubWindow->showMaximized();
}

QMdiSubWindow *TSudokuChild::subWindow() const
{
    return mdiSubWindow;
}

void TSudokuChild::AdvanceClock()
{
    if (ClockSeconds == 60) {
        if (ClockMinutes >= 59) {
            ++ClockHours;
            horas->setText(clockText(ClockHours));
            ClockMinutes = 0;
        } else {
            ++ClockMinutes;
        }
        minutos->setText(clockText(ClockMinutes));
        ClockSeconds = 0;
    }
    segundos->setText(clockText(ClockSeconds));
    ++ClockSeconds;
}

void TSudokuChild::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The background follows the window; every other control keeps its designed place.
    Image1->setGeometry(rect());
}

void TSudokuChild::setDesignedLook()
{
    setFont(designedFont(QStringLiteral("MS Sans Serif"), 11));

    SombraShape->setBrushColor(DesignGray);
    SombraShape->setPenColor(DesignGray);
    SombraShape->setPenWidth(0);

    Image1->setPicture(QPixmap(QStringLiteral(":/background.jpg")));

    Label4->setFont(designedFont(QStringLiteral("Elephant"), 32, true, true));
    QPalette productPalette = Label4->palette();
    productPalette.setColor(QPalette::WindowText, Qt::white);
    Label4->setPalette(productPalette);

    LevelRadioGroup->setItems({tr("Easy"), tr("Medium"), tr("Hard")});
    LevelRadioGroup->setItemIndex(0);
    LevelRadioGroup->setColor(PanelGreen);

    PanelTablero->setColor(PanelGreen);
    const QFont cellFont = designedFont(QStringLiteral("MS Sans Serif"), 19);
    for (DigitCell *cell : PanelTablero->findChildren<DigitCell *>())
        cell->setFont(cellFont);

    PanelSolver->setColor(PanelGreen);
    Label1->setFont(designedFont(QStringLiteral("MS Sans Serif"), 11, true));

    PanelCrono->setColor(PanelGreen);
    PanelCrono->setBorderStyle(BevelPanel::SingleBorder);
    PanelCrono->setBorderWidth(3);
    const QFont clockFont = designedFont(QStringLiteral("Arial"), 16, true);
    for (QLabel *label : {horas, Label2, minutos, Label3, segundos})
        label->setFont(clockFont);
}

void TSudokuChild::setDesignedHints()
{
    const QList<QPair<QWidget *, QString>> hints = {
        {LevelRadioGroup, tr("Select level for a new game")},
        {NewButton, tr("New Game|Start a new game")},
        {HelpButton, tr("Help|Get extra numbers")},
        {PossButton, tr("Possibilities|Show all possibles numbers for each box at this moment")},
        {CheckButton, tr("Check|Check if my answers are correct")},
        {SolutionButton, tr("Solution|Show me the solution")},
        {PanelSolver, tr("Load and solve any Sudoku")},
        {EraseButton, tr("Erase Bord|Erase board ")},
        {SolveButton, tr("Solve|Find a solution for loaded game")},
        {InputButton, tr("Enter|Enter data")},
        {PanelCrono, tr("Game Timer")},
    };
    for (const auto &[control, text] : hints) {
        setHint(control, text);
        setShowHint(control, true);
    }
}

void TSudokuChild::setDesignedTabOrder()
{
    QList<QWidget *> order;
    for (int i = 0; i < LevelRadioGroup->items().size(); ++i)
        order << LevelRadioGroup->item(i);
    order << NewButton << HelpButton << PossButton << CheckButton << SolutionButton;
    order << EraseButton << SolveButton << InputButton;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            order << designedCell(row, col);
    }
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
}

int16_t TSudokuChild::takeNextSlot()
{
    const int16_t slot = ++GameCount;
    GamePuzzles[slot] = new Sudoku(static_cast<int16_t>(LevelRadioGroup->itemIndex()));
    GameWindows[slot] = this;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            GameCells[row][col][slot] = designedCell(row, col);
    }
    GameSolveCounts[slot] = 1;
    return slot;
}

void TSudokuChild::showFirstPuzzle(int16_t slot)
{
    const Sudoku *puzzle = GamePuzzles[slot];
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const int16_t digit = puzzle->board[row * 9 + col];
            if (digit != 0)
                showGiven(GameCells[row][col][slot], digit);
        }
    }
}

DigitCell *TSudokuChild::designedCell(int row, int col) const
{
    return PanelTablero->findChild<DigitCell *>(QStringLiteral("Memo%1%2").arg(row).arg(col));
}
