#include "SudokuChildUnit.h"

#include "CellAppearance.h"
#include "DesignedLook.h"
#include "GameStep.h"
#include "GameTable.h"
#include "engine/Sudokuclassunit.h"
#include "platform/BevelPanelAccessible.h"
#include "platform/CellGridNavigator.h"
#include "platform/FocusCue.h"
#include "platform/FormScrollArea.h"
#include "platform/Guarded.h"
#include "platform/Hint.h"
#include "solver/Sudokurecursionunit.h"

#include <QAudioDevice>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMediaDevices>
#include <QRadioButton>
#include <QSoundEffect>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <stdexcept>

namespace {

using Kind = GameState::CellKind;

// Clock fields show at least two digits.
QString clockText(int32_t value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QString::number(value);
}

bool sameCell(const GameState::Cell &a, const GameState::Cell &b)
{
    return a.digit == b.digit && a.kind == b.kind && a.candidates == b.candidates;
}

// Whether two states show the same board and offer the same commands; the clock, the level
// chosen for the next game and the record of help are no part of a step.
bool sameBoard(const GameState &a, const GameState &b)
{
    return a.board == b.board && a.solution == b.solution &&
           std::equal(a.cells.begin(), a.cells.end(), b.cells.begin(), sameCell) &&
           a.solveCount == b.solveCount && a.helpEnabled == b.helpEnabled &&
           a.possibilitiesEnabled == b.possibilitiesEnabled && a.checkEnabled == b.checkEnabled &&
           a.solutionEnabled == b.solutionEnabled && a.enterEnabled == b.enterEnabled &&
           a.solveEnabled == b.solveEnabled;
}

// The game's undo and redo keys belong to the game's history wherever the focus is.
bool isHistoryKey(const QKeyEvent *event)
{
    const QKeyCombination key = event->keyCombination();
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

} // namespace

TSudokuChild::TSudokuChild(QMdiArea *area) : undoStack(new QUndoStack(this))
{
    setupUi(this);
    setDesignedLook();
    setDesignedHints();
    setDesignedTabOrder();
    connectCommands();

    // Taken first: a refused slot must leave the cell events of the other windows on.
    const int16_t slot = takeNextSlot();
    // The layout's empty cells stay as they are; only the givens are written.
    const Sudoku &puzzle = *GamePuzzles[slot];
    Cells cells = shownCells();
    for (int index = 0; index < 81; ++index) {
        if (puzzle.board[index] != 0)
            cells[index] = {puzzle.board[index], Kind::Given, {}};
    }
    showCells(cells);

    ClockRunning = true;
    ClockSeconds = 0;
    ClockMinutes = 0;
    ClockHours = 0;

    // Smaller than its design, the window scrolls, so that every control stays in reach.
    mdiSubWindow = area->addSubWindow(new FormScrollArea(this));
    // A closed game window is freed rather than hidden.
    mdiSubWindow->setAttribute(Qt::WA_DeleteOnClose);
    mdiSubWindow->showMaximized();
    setKeyboardAccess();
    recordedState = gameState();
}

// Nothing may reach the game of a window that is gone.
TSudokuChild::~TSudokuChild()
{
    const int16_t slot = SlotOfGameWindow(this);
    if (slot >= 0)
        ClearGameSlot(slot);
}

QMdiSubWindow *TSudokuChild::subWindow() const { return mdiSubWindow; }

QSize TSudokuChild::sizeHint() const { return {592, 406}; }

QUndoStack *TSudokuChild::history() const { return undoStack; }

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

GameState TSudokuChild::gameState() const
{
    GameState state;
    const Sudoku &puzzle = ownPuzzle();
    std::copy(std::begin(puzzle.board), std::end(puzzle.board), state.board.begin());
    std::copy(std::begin(puzzle.solution), std::end(puzzle.solution), state.solution.begin());
    state.cells = shownCells();
    state.level = LevelRadioGroup->itemIndex();
    state.solveCount = GameSolveCounts[SlotOfGameWindow(this)];
    state.clockHours = ClockHours;
    state.clockMinutes = ClockMinutes;
    state.clockSeconds = ClockSeconds;
    state.clockRunning = ClockRunning;
    state.clockVisible = PanelCrono->isVisibleTo(this);
    state.helpEnabled = HelpButton->isEnabled();
    state.possibilitiesEnabled = PossButton->isEnabled();
    state.checkEnabled = CheckButton->isEnabled();
    state.solutionEnabled = SolutionButton->isEnabled();
    state.enterEnabled = InputButton->isEnabled();
    state.solveEnabled = SolveButton->isEnabled();
    state.assisted = assisted;
    return state;
}

void TSudokuChild::restoreGameState(const GameState &state)
{
    showState(state);
    startHistory();
}

void TSudokuChild::playPuzzle(const GameState::Grid &givens, const GameState::Grid &solution)
{
    GameState state = gameState();
    state.board = givens;
    state.solution = solution;
    for (int index = 0; index < 81; ++index)
        state.cells[index] = {givens[index], givens[index] != 0 ? Kind::Given : Kind::Open, {}};
    state.solveCount = 1;
    state.clockHours = 0;
    state.clockMinutes = 0;
    state.clockSeconds = 0;
    state.clockRunning = true;
    state.clockVisible = true;
    state.helpEnabled = true;
    state.possibilitiesEnabled = true;
    state.checkEnabled = true;
    state.solutionEnabled = true;
    state.enterEnabled = false;
    state.solveEnabled = false;
    state.assisted = false;
    restoreGameState(state);
}

void TSudokuChild::NewButtonClick()
{
    FindActiveGame();
    NewButton->setCursor(Qt::WaitCursor);
    emit statusMessage(tr("Be patient. It can take several seconds !"));
    setCommandEnabled(HelpButton, true);
    setCommandEnabled(CheckButton, true);
    setCommandEnabled(SolutionButton, true);
    setCommandEnabled(PossButton, true);
    setCommandEnabled(SolveButton, false);
    setCommandEnabled(InputButton, false);

    Sudoku &puzzle = ownPuzzle();
    puzzle.Generate(static_cast<int16_t>(LevelRadioGroup->itemIndex()));
    Cells cells;
    for (int index = 0; index < 81; ++index) {
        const int16_t digit = puzzle.board[index];
        cells[index] = {digit, digit != 0 ? Kind::Given : Kind::Open, {}};
    }
    showCells(cells);

    GameSolveCounts[SlotOfGameWindow(this)] = 1;
    NewButton->setCursor(Qt::PointingHandCursor);
    emit statusMessage(QString());
    restartClock();
    assisted = false;
    startHistory();
}

void TSudokuChild::HelpButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = ownPuzzle();
    puzzle.GiveHelp();
    Cells cells = shownCells();
    for (int index = 0; index < 81; ++index) {
        cells[index].candidates.clear();
        // Only the cells GiveHelp has just filled are still open.
        if (puzzle.board[index] != 0 && cells[index].kind == Kind::Open)
            cells[index] = {puzzle.board[index], Kind::Revealed, {}};
    }
    showCells(cells);
    assisted = true;
    recordStep(tr("Help"));
}

void TSudokuChild::PossButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = ownPuzzle();
    puzzle.ComputePossibles();
    Cells cells = shownCells();
    for (int index = 0; index < 81; ++index) {
        QString candidates;
        for (int digit = 1; digit <= 9; ++digit) {
            const int16_t value = puzzle.possibles[digit][index];
            if (value != 0)
                candidates += QString::number(value) + QLatin1Char(',');
        }
        cells[index].candidates = candidates;
    }
    showCells(cells);
    // Candidates are a view of the board, not a move: they are kept without a step.
    recordedState = gameState();
    emit gameChanged();
}

void TSudokuChild::CheckButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = ownPuzzle();
    Cells cells = shownCells();
    int correct = 0;
    for (int index = 0; index < 81; ++index) {
        GameState::Cell &cell = cells[index];
        cell.candidates.clear();
        if (cell.digit == 0 || cell.digit != puzzle.solution[index])
            continue;
        ++correct;
        if (puzzle.board[index] == 0) {
            cell.kind = Kind::Confirmed;
            puzzle.board[index] = puzzle.solution[index];
        }
    }
    showCells(cells);
    if (correct < 81) {
        recordStep(tr("Check"));
        return;
    }

    playFanfare();
    emit statusMessage(tr("Congratulations !"));
    setCommandEnabled(HelpButton, false);
    setCommandEnabled(CheckButton, false);
    setCommandEnabled(PossButton, false);
    setCommandEnabled(SolutionButton, false);
    ClockRunning = false;
    recordStep(tr("Check"));
    emit holdStillRequested(CongratulationsPause);
}

void TSudokuChild::SolutionButtonClick()
{
    FindActiveGame();
    const Sudoku &puzzle = ownPuzzle();
    Cells cells = shownCells();
    for (int index = 0; index < 81; ++index) {
        if (puzzle.board[index] == 0)
            cells[index] = {puzzle.solution[index], Kind::Revealed, {}};
    }
    showCells(cells);

    const uint16_t solutions = GameSolveCounts[SlotOfGameWindow(this)];
    if (solutions == 0)
        emit statusMessage(tr("There's no solution !"));
    else if (solutions == 1)
        emit statusMessage(tr("Unique Solution !"));
    else
        emit statusMessage(tr("One of many solutions !"));

    setCommandEnabled(HelpButton, false);
    setCommandEnabled(CheckButton, false);
    setCommandEnabled(PossButton, false);
    ClockRunning = false;
    assisted = true;
    recordStep(tr("Solution"));
}

void TSudokuChild::EraseButtonClick()
{
    FindActiveGame();
    ownPuzzle().Clear();
    setCommandEnabled(HelpButton, false);
    setCommandEnabled(CheckButton, false);
    setCommandEnabled(SolutionButton, false);
    setCommandEnabled(PossButton, false);
    setCommandEnabled(SolveButton, false);
    setCommandEnabled(InputButton, true);
    // The clock keeps its state, unseen, until Solve stops it or New restarts it.
    PanelCrono->setVisible(false);
    showCells(Cells());
    startHistory();
}

void TSudokuChild::InputButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = ownPuzzle();
    Cells cells = shownCells();
    for (int index = 0; index < 81; ++index) {
        GameState::Cell &cell = cells[index];
        puzzle.board[index] = cell.digit;
        cell.candidates.clear();
        if (cell.digit != 0)
            cell.kind = Kind::Given;
    }

    if (puzzle.IsBoardValid()) {
        showCells(cells);
        emit statusMessage(tr("Board OK !"));
        setCommandEnabled(PossButton, true);
        setCommandEnabled(SolveButton, true);
    } else {
        // Every cell editable again, so that the player can correct the board.
        for (GameState::Cell &cell : cells)
            cell.kind = Kind::Open;
        showCells(cells);
        emit statusMessage(tr("Board not valid !"));
    }
    startHistory();
}

void TSudokuChild::SolveButtonClick()
{
    FindActiveGame();
    Sudoku &puzzle = ownPuzzle();
    SudokuRecursion solver(puzzle.board);
    GameSolveCounts[SlotOfGameWindow(this)] = solver.CountSolutions();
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
    const int index = sender->row() * 9 + sender->column();

    const int16_t digit = ReadCellDigit(sender);
    const Sudoku &puzzle = *GamePuzzles[slot];
    if (digit < 1 || digit > 9) {
        sender->setText(QString());
        emit statusMessage(tr("Not valid !"));
    } else if (puzzle.board[index] == 0) {
        // A cell filled on the board takes a digit untested.
        if (puzzle.IsAllowed(static_cast<int16_t>(index / 9), static_cast<int16_t>(index % 9),
                             digit)) {
            emit statusMessage(QString());
        } else {
            sender->setText(QString());
            emit statusMessage(tr("Not valid !"));
        }
    }
    // A refused digit has left the cell as it was, and so leaves no step.
    recordStep(tr("Typing"));
}

// Commands work on the game of the window whose control was used. Assistive technology
// presses a button without activating its window, so that need not be the active game.
Sudoku &TSudokuChild::ownPuzzle() const { return *GamePuzzles[SlotOfGameWindow(this)]; }

DigitCell *TSudokuChild::ownCell(int index) const
{
    return GameCells[index / 9][index % 9][SlotOfGameWindow(this)];
}

TSudokuChild::Cells TSudokuChild::shownCells() const
{
    Cells cells;
    for (int index = 0; index < 81; ++index)
        cells[index] = shownCell(ownCell(index));
    return cells;
}

// The one way a whole board is written. The cell-entry test stays out of it: every command
// decides itself what its cells show.
void TSudokuChild::showCells(const Cells &cells)
{
    CellEventsEnabled = false;
    for (int index = 0; index < 81; ++index)
        showCell(ownCell(index), cells[index]);
    CellEventsEnabled = true;
}

// A button that loses its use while it has the focus would hand the focus on to the next
// one in the tab order, which may be Erase: the next Space would wipe the game. The focus
// goes to the board instead, where a key harms nothing.
void TSudokuChild::setCommandEnabled(QPushButton *button, bool on)
{
    if (!on && focusWidget() == button)
        designedCell(0, 0)->setFocus(Qt::OtherFocusReason);
    button->setEnabled(on);
}

void TSudokuChild::showState(const GameState &state)
{
    Sudoku &puzzle = ownPuzzle();
    std::copy(state.board.begin(), state.board.end(), std::begin(puzzle.board));
    std::copy(state.solution.begin(), state.solution.end(), std::begin(puzzle.solution));
    GameSolveCounts[SlotOfGameWindow(this)] = state.solveCount;
    showCells(state.cells);
    LevelRadioGroup->setItemIndex(state.level);
    setCommandEnabled(HelpButton, state.helpEnabled);
    setCommandEnabled(PossButton, state.possibilitiesEnabled);
    setCommandEnabled(CheckButton, state.checkEnabled);
    setCommandEnabled(SolutionButton, state.solutionEnabled);
    setCommandEnabled(InputButton, state.enterEnabled);
    setCommandEnabled(SolveButton, state.solveEnabled);
    ClockHours = state.clockHours;
    ClockMinutes = state.clockMinutes;
    ClockSeconds = state.clockSeconds;
    ClockRunning = state.clockRunning;
    PanelCrono->setVisible(state.clockVisible);
    showClock();
    assisted = state.assisted;
}

// The labels trail the count by one step: they show what the last step formatted.
void TSudokuChild::showClock()
{
    horas->setText(clockText(ClockHours));
    minutos->setText(clockText(ClockMinutes));
    segundos->setText(clockText(std::max(ClockSeconds - 1, 0)));
}

void TSudokuChild::startHistory()
{
    undoStack->clear();
    recordedState = gameState();
    emit gameChanged();
}

void TSudokuChild::recordStep(const QString &name)
{
    const GameState now = gameState();
    const bool changed = !sameBoard(recordedState, now);
    if (changed)
        undoStack->push(new GameStep(this, recordedState, now, name));
    recordedState = now;
    if (changed)
        emit gameChanged();
}

// Undo and redo go back and forth on the board; the clock's reading, the level chosen for
// the next game and the record of help used stay as they are now.
void TSudokuChild::showStep(const GameState &state)
{
    const GameState now = gameState();
    GameState shown = state;
    shown.level = now.level;
    shown.clockHours = now.clockHours;
    shown.clockMinutes = now.clockMinutes;
    shown.clockSeconds = now.clockSeconds;
    shown.assisted = now.assisted;
    showState(shown);
    recordedState = gameState();
    emit gameChanged();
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
    for (DigitCell *cell : PanelTablero->findChildren<DigitCell *>()) {
        connect(cell, &DigitCell::changed, this, guarded([this, cell] { MemoijChange(cell); }));
        cell->installEventFilter(this);
    }
}

// A cell is a line edit with an undo of its own, which would take the game's undo and redo
// keys for its one character; they go to the game's history instead.
bool TSudokuChild::eventFilter(QObject *watched, QEvent *event)
{
    const bool keyEvent =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (keyEvent && isHistoryKey(static_cast<QKeyEvent *>(event))) {
        event->ignore();
        return true;
    }
    return QWidget::eventFilter(watched, event);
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
    // A label sizes itself to its caption, which may be longer in another language; grown, it
    // keeps its designed centre and stays within its panel.
    const int captionWidth = Label1->sizeHint().width();
    if (captionWidth > Label1->width()) {
        const int left = qBound(0, Label1->geometry().center().x() - captionWidth / 2,
                                PanelSolver->width() - captionWidth);
        Label1->setGeometry(left, Label1->y(), captionWidth, Label1->height());
    }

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

    PanelTablero->setAccessibleName(tr("Board"));
    PanelSolver->setAccessibleName(Label1->text());
    readAsClock(PanelCrono, tr("Game Timer"));
}

int16_t TSudokuChild::takeNextSlot()
{
    // The game table has room for MaxGameSlots windows in a run; nothing may write past it.
    if (GameCount + 1 >= MaxGameSlots)
        throw std::length_error("No room for another game window");
    const int16_t slot = ++GameCount;
    GamePuzzles[slot] =
        std::make_unique<Sudoku>(static_cast<int16_t>(LevelRadioGroup->itemIndex()));
    GameWindows[slot] = this;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            GameCells[row][col][slot] = designedCell(row, col);
    }
    GameSolveCounts[slot] = 1;
    return slot;
}

DigitCell *TSudokuChild::designedCell(int row, int col) const
{
    return PanelTablero->findChild<DigitCell *>(QStringLiteral("Memo%1%2").arg(row).arg(col));
}
