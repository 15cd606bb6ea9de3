#include "SudokuChildUnit.h"

#include "CellAppearance.h"
#include "DesignedLook.h"
#include "GameTable.h"
#include "SudokuMainUnit.h"
#include "engine/Sudokuclassunit.h"
#include "platform/CellGridNavigator.h"
#include "platform/FocusCue.h"
#include "platform/FormScrollArea.h"
#include "platform/Guarded.h"
#include "platform/Hint.h"
#include "solver/Sudokurecursionunit.h"

#include <QAudioDevice>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMediaDevices>
#include <QRadioButton>
#include <QSoundEffect>
#include <QTimer>

#include <algorithm>
#include <stdexcept>

namespace {

// Clock fields show at least two digits.
QString clockText(int32_t value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

// The commands work on the game that FindActiveGame found last.
Sudoku &activePuzzle() { return *GamePuzzles[CurrentGame]; }

DigitCell *activeCell(int row, int col) { return GameCells[row][col][CurrentGame]; }

void showStatus(const QString &text) { SudokuMain->setStatusText(text); }

} // namespace

TSudokuChild::TSudokuChild(QMdiArea *area)
{
    setupUi(this);
    setDesignedLook();
    setDesignedHints();
    setDesignedTabOrder();
    connectCommands();

    // Taken first: a refused slot must leave the cell events of the other windows on.
    const int16_t slot = takeNextSlot();
    CellEventsEnabled = false;
    showFirstPuzzle(slot);
    CellEventsEnabled = true;

    ClockRunning = true;
    ClockSeconds = 0;
    ClockMinutes = 0;
    ClockHours = 0;

    // Smaller than its design, the window scrolls, so that every control stays in reach.
    mdiSubWindow = area->addSubWindow(new FormScrollArea(this));
    // A closed game window is freed rather than hidden; its slot stays taken.
    mdiSubWindow->setAttribute(Qt::WA_DeleteOnClose);
    mdiSubWindow->showMaximized();
    setKeyboardAccess();
}

QMdiSubWindow *TSudokuChild::subWindow() const { return mdiSubWindow; }

QSize TSudokuChild::sizeHint() const { return {592, 406}; }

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

void TSudokuChild::NewButtonClick()
{
    FindActiveGame();
    NewButton->setCursor(Qt::WaitCursor);
    showStatus(tr("Be patient. It can take several seconds !"));
    CellEventsEnabled = false;
    HelpButton->setEnabled(true);
    CheckButton->setEnabled(true);
    SolutionButton->setEnabled(true);
    PossButton->setEnabled(true);
    SolveButton->setEnabled(false);
    InputButton->setEnabled(false);

    Sudoku &puzzle = activePuzzle();
    puzzle.Generate(static_cast<int16_t>(LevelRadioGroup->itemIndex()));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            DigitCell *cell = activeCell(row, col);
            clearCellHint(cell);
            const int16_t digit = puzzle.board[row * 9 + col];
            if (digit != 0)
                showGiven(cell, digit);
            else
                showOpen(cell);
        }
    }
    CellEventsEnabled = true;

    GameSolveCounts[CurrentGame] = 1;
    NewButton->setCursor(Qt::PointingHandCursor);
    showStatus(QString());
    restartClock();
}

void TSudokuChild::HelpButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = activePuzzle();
    puzzle.GiveHelp();
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            DigitCell *cell = activeCell(row, col);
            clearCellHint(cell);
            const int16_t digit = puzzle.board[row * 9 + col];
            // Only the cells GiveHelp has just filled are still editable.
            if (digit != 0 && !cell->isReadOnly())
                showRevealed(cell, digit);
        }
    }
}

void TSudokuChild::PossButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = activePuzzle();
    puzzle.ComputePossibles();
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            QString candidates;
            for (int digit = 1; digit <= 9; ++digit) {
                const int16_t value = puzzle.possibles[digit][row * 9 + col];
                if (value != 0)
                    candidates += QString::number(value) + QLatin1Char(',');
            }
            DigitCell *cell = activeCell(row, col);
            setHint(cell, candidates);
            setShowHint(cell, true);
        }
    }
}

void TSudokuChild::CheckButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = activePuzzle();
    int correct = 0;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            DigitCell *cell = activeCell(row, col);
            clearCellHint(cell);
            const int index = row * 9 + col;
            const QString solutionDigit = QString::number(puzzle.solution[index]).left(1);
            if (cell->text().left(1) != solutionDigit)
                continue;
            ++correct;
            if (puzzle.board[index] == 0) {
                showConfirmed(cell);
                puzzle.board[index] = puzzle.solution[index];
            }
        }
    }
    if (correct < 81)
        return;

    playFanfare();
    showStatus(tr("Congratulations !"));
    HelpButton->setEnabled(false);
    CheckButton->setEnabled(false);
    PossButton->setEnabled(false);
    SolutionButton->setEnabled(false);
    ClockRunning = false;
    SudokuMain->holdStill(CongratulationsPause);
}

void TSudokuChild::SolutionButtonClick()
{
    FindActiveGame();
    const Sudoku &puzzle = activePuzzle();
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            const int index = row * 9 + col;
            if (puzzle.board[index] != 0)
                continue;
            DigitCell *cell = activeCell(row, col);
            showRevealed(cell, puzzle.solution[index]);
            clearCellHint(cell);
        }
    }

    const uint16_t solutions = GameSolveCounts[CurrentGame];
    if (solutions == 0)
        showStatus(tr("There's no solution !"));
    else if (solutions == 1)
        showStatus(tr("Unique Solution !"));
    else
        showStatus(tr("One of many solutions !"));

    HelpButton->setEnabled(false);
    CheckButton->setEnabled(false);
    PossButton->setEnabled(false);
    ClockRunning = false;
}

void TSudokuChild::EraseButtonClick()
{
    FindActiveGame();
    CellEventsEnabled = false;
    activePuzzle().Clear();
    HelpButton->setEnabled(false);
    CheckButton->setEnabled(false);
    SolutionButton->setEnabled(false);
    PossButton->setEnabled(false);
    SolveButton->setEnabled(false);
    InputButton->setEnabled(true);
    // The clock keeps its state, unseen, until Solve stops it or New restarts it.
    PanelCrono->setVisible(false);
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            DigitCell *cell = activeCell(row, col);
            showOpen(cell);
            clearCellHint(cell);
        }
    }
    CellEventsEnabled = true;
}

void TSudokuChild::InputButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = activePuzzle();
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            DigitCell *cell = activeCell(row, col);
            const int16_t digit = ReadCellDigit(cell);
            puzzle.board[row * 9 + col] = digit;
            clearCellHint(cell);
            if (digit != 0)
                showGiven(cell, digit);
        }
    }

    if (puzzle.IsBoardValid()) {
        showStatus(tr("Board OK !"));
        PossButton->setEnabled(true);
        SolveButton->setEnabled(true);
        return;
    }
    showStatus(tr("Board not valid !"));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            showEditable(activeCell(row, col));
    }
}

void TSudokuChild::SolveButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = activePuzzle();
    SudokuRecursion solver(puzzle.board);
    GameSolveCounts[CurrentGame] = solver.CountSolutions();
    std::copy(std::begin(solver.result), std::end(solver.result), std::begin(puzzle.solution));
    SolutionButtonClick();
}

void TSudokuChild::MemoijChange(DigitCell *sender)
{
    if (!CellEventsEnabled)
        return;
    // A change can reach a window that is not the active one (text dropped onto a window
    // behind it), so it is judged against the puzzle of the window that holds the cell.
    const int16_t slot = SlotOfGameWindow(this);
    if (slot < 0)
        return;
    int index = -1;
    for (int row = 0; row < 9 && index < 0; ++row) {
        for (int col = 0; col < 9; ++col) {
            if (GameCells[row][col][slot] == sender)
                index = row * 9 + col;
        }
    }
    if (index < 0)
        return;

    const int16_t digit = ReadCellDigit(sender);
    if (digit < 1 || digit > 9) {
        sender->setText(QString());
        showStatus(tr("Not valid !"));
        return;
    }
    const Sudoku &puzzle = *GamePuzzles[slot];
    if (puzzle.board[index] != 0)
        return;
    if (puzzle.IsAllowed(static_cast<int16_t>(index / 9), static_cast<int16_t>(index % 9), digit)) {
        showStatus(QString());
    } else {
        sender->setText(QString());
        showStatus(tr("Not valid !"));
    }
}

void TSudokuChild::connectCommands()
{
    connect(NewButton, &QPushButton::clicked, this, guarded(this, &TSudokuChild::NewButtonClick));
    connect(HelpButton, &QPushButton::clicked, this, guarded(this, &TSudokuChild::HelpButtonClick));
    connect(PossButton, &QPushButton::clicked, this, guarded(this, &TSudokuChild::PossButtonClick));
    connect(CheckButton, &QPushButton::clicked, this,
            guarded(this, &TSudokuChild::CheckButtonClick));
    connect(SolutionButton, &QPushButton::clicked, this,
            guarded(this, &TSudokuChild::SolutionButtonClick));
    connect(EraseButton, &QPushButton::clicked, this,
            guarded(this, &TSudokuChild::EraseButtonClick));
    connect(InputButton, &QPushButton::clicked, this,
            guarded(this, &TSudokuChild::InputButtonClick));
    connect(SolveButton, &QPushButton::clicked, this,
            guarded(this, &TSudokuChild::SolveButtonClick));
    for (DigitCell *cell : PanelTablero->findChildren<DigitCell *>())
        connect(cell, &DigitCell::changed, this, guarded([this, cell] { MemoijChange(cell); }));
}

void TSudokuChild::restartClock()
{
    ClockSeconds = 0;
    ClockMinutes = 0;
    ClockHours = 0;
    segundos->setText(clockText(0));
    minutos->setText(clockText(0));
    horas->setText(clockText(0));
    ClockRunning = true;
    PanelCrono->setVisible(true);
}

// Plays on its own while the program goes on; a machine without sound stays silent.
void TSudokuChild::playFanfare()
{
    emit fanfareRequested();
    if (QMediaDevices::audioOutputs().isEmpty())
        return;
    if (!fanfare) {
        fanfare = new QSoundEffect(this);
        fanfare->setSource(QUrl(QStringLiteral("qrc:/fanfare.wav")));
    }
    fanfare->play();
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
    // A label sizes itself to its caption, which may be longer in another language.
    Label1->resize(qMax(Label1->width(), Label1->sizeHint().width()), Label1->height());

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

// The game can be played with the keyboard alone. The focus starts on the chosen level, the
// first control in the tab order, and the frame shows it from the start, not only once Tab
// has been pressed. The arrow keys, Home and End move between the cells, and the cells know
// their places, which assistive technology reads out.
void TSudokuChild::setKeyboardAccess()
{
    LevelRadioGroup->item(LevelRadioGroup->itemIndex())->setFocus(Qt::OtherFocusReason);
    showFocusFromTheStart(window());

    QList<QWidget *> cells;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            DigitCell *cell = designedCell(row, col);
            cell->setPlace(row, col);
            cells << cell;
        }
    }
    new CellGridNavigator(cells, this);
}

int16_t TSudokuChild::takeNextSlot()
{
    // The game table has room for MaxGameSlots windows in a run; nothing may write past it.
    if (GameCount + 1 >= MaxGameSlots)
        throw std::length_error("No room for another game window");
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
