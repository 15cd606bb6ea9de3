#include "SudokuChildUnit.h"

#include "BackgroundPicture.h"
#include "CellAppearance.h"
#include "CellName.h"
#include "DesignedLook.h"
#include "Fanfare.h"
#include "GameStep.h"
#include "GameTable.h"
#include "PlayRules.h"
#include "TimeInWords.h"
#include "engine/Sudokuclassunit.h"
#include "platform/BevelPanelAccessible.h"
#include "platform/CellGridNavigator.h"
#include "platform/FocusCue.h"
#include "platform/FormScrollArea.h"
#include "platform/Guarded.h"
#include "platform/HeldCellEvents.h"
#include "platform/Hint.h"
#include "platform/MessageNotification.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTimer>
#include <QUndoStack>

#include <algorithm>
#include <stdexcept>

namespace {

// The game's undo and redo keys belong to the game's history wherever the focus is.
bool isHistoryKey(const QKeyEvent *event)
{
    const QKeyCombination key = event->keyCombination();
    return event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
           key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
           key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z);
}

// The digit of a key that toggles a note: Ctrl with a digit, or a plain digit in notes mode;
// 0 for any other key.
int noteDigit(const QKeyEvent *event)
{
    const int key = event->key();
    if (key < Qt::Key_1 || key > Qt::Key_9)
        return 0;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::ControlModifier || (modifiers == Qt::NoModifier && NotesMode))
        return key - Qt::Key_0;
    return 0;
}

int givensOf(const GameState &state)
{
    return int(
        std::count_if(state.cells.begin(), state.cells.end(), [](const GameState::Cell &cell) {
            return cell.kind == GameState::CellKind::Given;
        }));
}

} // namespace

TSudokuChild::TSudokuChild(QMdiArea *area)
    : game(new GameModel(this)), changeNotification(new MessageNotification(this))
{
    setupUi(this);
    setDesignedLook();
    setDesignedHints();
    connectCommands();

    // Taken first: a refused slot must leave the cell events of the other windows on.
    takeNextSlot();
    connectModel();
    // A new window starts with an Easy puzzle, whatever level the group shows.
    game->restore(PlayRules::freshGame(GameState(), Sudoku(static_cast<int16_t>(Level::Easy))));

    // Smaller than its design, the window scrolls, so that every control stays in reach.
    mdiSubWindow = area->addSubWindow(new FormScrollArea(this));
    // A closed game window is freed rather than hidden.
    mdiSubWindow->setAttribute(Qt::WA_DeleteOnClose);
    mdiSubWindow->showMaximized();
    // Only once the window is in its frames: moving it there reorders its focus chain, and the
    // level's Tab led out of the window, whose frame a screen reader then named instead of New.
    setDesignedTabOrder();
    setKeyboardAccess();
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

QUndoStack *TSudokuChild::history() const { return game->history(); }

void TSudokuChild::AdvanceClock() { game->advanceClock(); }

void TSudokuChild::restoreGameState(const GameState &state) { game->restore(state); }

void TSudokuChild::replaceGame(const GameState &state, const QString &commandName)
{
    GameState shown = state;
    shown.level = game->state().level;
    game->replaceGame(shown, commandName);
    changeNotification->announce(tr("%1: a saved game").arg(commandName));
}

void TSudokuChild::playPuzzle(const GameState::Grid &givens, const GameState::Grid &solution,
                              const QString &commandName)
{
    GameState state = PlayRules::freshGame(game->state(), puzzleOf(givens, solution));
    // The player's own puzzle was made at no level of ours.
    state.dealtLevel.reset();
    game->replaceGame(state, commandName);
    changeNotification->announce(
        tr("%1: a puzzle with %n givens", nullptr, givensOf(state)).arg(commandName));
}

void TSudokuChild::playDealtPuzzle(const RatedPuzzle &puzzle, DifficultyBand band,
                                   const QString &commandName)
{
    GameState state =
        PlayRules::freshGame(game->state(), puzzleOf(puzzle.givens, puzzle.solution));
    state.dealtLevel.reset();
    state.dealtBand = band;
    game->replaceGame(state, commandName);
    changeNotification->announce(tr("New game, %1: %n givens", nullptr, givensOf(state))
                                     .arg(DifficultyBands::displayName(band)));
}

void TSudokuChild::NewButtonClick()
{
    FindActiveGame();
    NewButton->setCursor(Qt::WaitCursor);
    emit statusMessage(tr("Be patient. It can take several seconds !"));
    const GameState state = PlayRules::newGame(game->state());
    NewButton->setCursor(Qt::PointingHandCursor);
    emit statusMessage(QString());
    game->replaceGame(state, tr("New"));
    changeNotification->announce(tr("New game, %1: %n givens", nullptr, givensOf(state))
                                     .arg(LevelNames::displayName(state.level)));
}

void TSudokuChild::HelpButtonClick()
{
    FindActiveGame();
    const PlayRules::Outcome help = PlayRules::help(game->state(), NotesFollowPlacements);
    game->makeMove(help.state, tr("Help"));
    const auto count = int(help.revealedCells.size());
    if (count == 0)
        // Help reveals about one empty cell in ten, which may be none.
        changeNotification->announce(tr("Help revealed no cell"));
    else if (count > MaxNamedCells)
        changeNotification->announce(tr("Help revealed %n cells", nullptr, count));
    else
        changeNotification->announce(tr("Help: %1")
                                         .arg(digitChanges(QList<int>(help.revealedCells.begin(),
                                                                      help.revealedCells.end()))));
}

void TSudokuChild::PossButtonClick()
{
    FindActiveGame();
    // Candidates are a view of the board, not a move: they are kept without a step.
    game->changeView(PlayRules::possibilities(game->state()));
}

void TSudokuChild::CheckButtonClick()
{
    FindActiveGame();
    const PlayRules::Outcome check = PlayRules::check(game->state());
    if (check.verdict != PlayRules::Verdict::Congratulations) {
        game->makeMove(check.state, tr("Check"));
        // English has no catalogue to give the singular of a count.
        const QString confirmed = check.confirmedDigits == 1
                                      ? tr("1 digit confirmed")
                                      : tr("%n digits confirmed", nullptr, check.confirmedDigits);
        changeNotification->announce(
            tr("Check: %1, %2.")
                .arg(confirmed, tr("%n of yours not confirmed", nullptr, check.unconfirmedDigits)));
        return;
    }
    playFanfare();
    showVerdict(check.verdict);
    game->makeMove(check.state, tr("Check"));
    const GameState &won = game->state();
    emit spokenMessage(
        tr("%1 Time played: %2")
            .arg(verdictText(check.verdict),
                 timeInWords(won.clockHours, won.clockMinutes, won.shownClockSeconds())));
    emit holdStillRequested(CongratulationsPause);
}

void TSudokuChild::SolutionButtonClick()
{
    FindActiveGame();
    const PlayRules::Outcome solution = PlayRules::solution(game->state());
    showVerdict(solution.verdict);
    game->makeMove(solution.state, tr("Solution"));
    // The verdict and what the board now shows, heard as one.
    const auto revealed = int(solution.revealedCells.size());
    emit spokenMessage(tr("%1 %2").arg(
        verdictText(solution.verdict),
        revealed == 1 ? tr("Solution shown: 1 cell revealed.")
                      : tr("Solution shown: %n cells revealed.", nullptr, revealed)));
}

void TSudokuChild::EraseButtonClick()
{
    FindActiveGame();
    game->replaceGame(PlayRules::erase(game->state()), tr("Erase"));
    changeNotification->announce(tr("Board erased: type a puzzle, then Enter"));
}

void TSudokuChild::InputButtonClick()
{
    FindActiveGame();
    const PlayRules::Outcome enter = PlayRules::enter(game->state());
    showVerdict(enter.verdict);
    game->replaceGame(enter.state, tr("Enter"));
}

void TSudokuChild::SolveButtonClick()
{
    FindActiveGame();
    // Solution goes on from the solved game: one step, as the player sees one change.
    game->changeView(PlayRules::solve(game->state()));
    SolutionButtonClick();
}

void TSudokuChild::MemoijChange(DigitCell *sender)
{
    if (!CellEventsEnabled)
        return;
    const int index = sender->row() * 9 + sender->column();
    const PlayRules::Outcome entry = PlayRules::typeDigit(
        game->state(), index, ReadCellDigit(sender), sender->text().isEmpty(), NotesFollowPlacements);
    showVerdict(entry.verdict);
    game->makeMove(entry.state, tr("Typing"));
    // A refused character leaves the cell as the game holds it: the redrawn board takes it away.
    if (entry.verdict == PlayRules::Verdict::NotValid)
        showState();
}

// The messages are the window's: the rules only say which. None leaves the previous message.
void TSudokuChild::showVerdict(PlayRules::Verdict verdict)
{
    if (verdict != PlayRules::Verdict::None)
        emit statusMessage(verdictText(verdict));
}

QString TSudokuChild::verdictText(PlayRules::Verdict verdict) const
{
    using PlayRules::Verdict;
    switch (verdict) {
    case Verdict::None:
    case Verdict::Accepted:
        return QString();
    case Verdict::NotValid:
        return tr("Not valid !");
    case Verdict::Congratulations:
        return tr("Congratulations !");
    case Verdict::NoSolution:
        return tr("There's no solution !");
    case Verdict::UniqueSolution:
        return tr("Unique Solution !");
    case Verdict::ManySolutions:
        return tr("One of many solutions !");
    case Verdict::BoardOk:
        return tr("Board OK !");
    case Verdict::BoardNotValid:
        return tr("Board not valid !");
    }
    return QString();
}

void TSudokuChild::toggleNote(int cell, int digit)
{
    const GameState state = PlayRules::toggleNote(game->state(), cell, digit);
    if (state.cells[cell].notes == game->state().cells[cell].notes)
        return;
    const bool added = state.cells[cell].notes >> (digit - 1) & 1;
    game->makeMove(state, tr("Note"));
    changeNotification->announce(added ? tr("Note %1 added").arg(digit)
                                       : tr("Note %1 removed").arg(digit));
}

// "row 3, column 7 shows 5; row 4, column 1 is empty again", as the cells stand now.
QString TSudokuChild::digitChanges(const QList<int> &cells) const
{
    QStringList changes;
    for (int cell : cells) {
        const int digit = game->state().cells[cell].digit;
        changes << (digit != 0 ? tr("%1 shows %2").arg(cellName(cell)).arg(digit)
                               : tr("%1 is empty again").arg(cellName(cell)));
    }
    return changes.join(QStringLiteral("; "));
}

QString TSudokuChild::noteChanges(const QList<int> &cells) const
{
    QStringList changes;
    for (int cell : cells) {
        QStringList notes;
        for (int digit = 1; digit <= 9; ++digit) {
            if (game->state().cells[cell].notes >> (digit - 1) & 1)
                notes << QString::number(digit);
        }
        changes << (notes.isEmpty()
                        ? tr("%1 has no notes").arg(cellName(cell))
                        : tr("%1 has notes %2").arg(cellName(cell), notes.join(QLatin1Char(' '))));
    }
    return changes.join(QStringLiteral("; "));
}

// "Undo: row 3, column 7 is empty again". The digits and the notes are told apart: a digit
// typed with notes following it changes the notes of its peers too, and the player asked
// about the digit. Many cells are counted, never listed.
void TSudokuChild::announceWalk(GameModel::Walk walk, const QString &step,
                                const QList<int> &digitCells, const QList<int> &noteCells)
{
    QStringList parts;
    if (digitCells.size() > MaxNamedCells)
        parts << tr("%n cells changed", nullptr, int(digitCells.size()));
    else if (!digitCells.isEmpty())
        parts << digitChanges(digitCells);
    if (noteCells.size() > MaxNamedCells)
        parts << tr("notes changed in %n cells", nullptr, int(noteCells.size()));
    else if (!noteCells.isEmpty())
        parts << noteChanges(noteCells);
    const QString what = parts.isEmpty() ? step : parts.join(QStringLiteral("; "));
    changeNotification->announce(walk == GameModel::Walk::Undo ? tr("Undo: %1").arg(what)
                                                               : tr("Redo: %1").arg(what));
}

void TSudokuChild::fillInCandidates()
{
    game->makeMove(PlayRules::fillInCandidates(game->state()), tr("Fill In Candidates"));
}

void TSudokuChild::clearNotes()
{
    game->makeMove(PlayRules::clearNotes(game->state()), tr("Clear Notes"));
}

// The one way a whole board is written. The cell-entry test stays out of it: every command
// decides itself what its cells show.
void TSudokuChild::showCells(const Cells &cells)
{
    // The command that changed the board says what it did, once.
    const HeldCellEvents held;
    CellEventsEnabled = false;
    for (int index = 0; index < 81; ++index)
        showCell(designedCell(index / 9, index % 9), cells[index]);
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

// Draws the game as the model holds it.
void TSudokuChild::showState()
{
    const GameState &state = game->state();
    showCells(state.cells);
    LevelRadioGroup->setItemIndex(LevelNames::index(state.level));
    setCommandEnabled(HelpButton, state.helpEnabled);
    setCommandEnabled(PossButton, state.possibilitiesEnabled);
    setCommandEnabled(CheckButton, state.checkEnabled);
    setCommandEnabled(SolutionButton, state.solutionEnabled);
    setCommandEnabled(InputButton, state.enterEnabled);
    setCommandEnabled(SolveButton, state.solveEnabled);
    PanelCrono->setVisible(state.clockVisible);
    showClock();
}

// The seconds label trails the count by one step: it shows what the last step formatted.
void TSudokuChild::showClock()
{
    const GameState &state = game->state();
    horas->setText(clockFieldText(state.clockHours));
    minutos->setText(clockFieldText(state.clockMinutes));
    segundos->setText(clockFieldText(state.shownClockSeconds()));
}

void TSudokuChild::connectModel()
{
    connect(game, &GameModel::shown, this, &TSudokuChild::showState);
    connect(game, &GameModel::clockAdvanced, this, &TSudokuChild::showClock);
    connect(game, &GameModel::changed, this, &TSudokuChild::gameChanged);
    connect(game, &GameModel::historyWalked, this, &TSudokuChild::announceWalk);
    connect(LevelRadioGroup, &RadioGroup::itemIndexChanged, game,
            [this](int index) { game->chooseLevel(LevelNames::fromIndex(index)); });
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
    auto *cell = qobject_cast<DigitCell *>(watched);
    if (cell && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int index = cell->row() * 9 + cell->column();
        const int digit = noteDigit(key);
        if (digit != 0 && !cell->isReadOnly()) {
            toggleNote(index, digit);
            return true;
        }
        // A read-only cell takes no digit, and a screen reader would echo the key as if it had.
        if (cell->isReadOnly() && key->key() >= Qt::Key_1 && key->key() <= Qt::Key_9) {
            announceFixedCell(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TSudokuChild::announceFixedCell(int cell)
{
    switch (game->state().cells[cell].kind) {
    case GameState::CellKind::Given:
        changeNotification->announce(tr("%1 is a given").arg(cellName(cell)));
        return;
    case GameState::CellKind::Revealed:
        changeNotification->announce(tr("%1 was revealed").arg(cellName(cell)));
        return;
    case GameState::CellKind::Confirmed:
        changeNotification->announce(tr("%1 is confirmed").arg(cellName(cell)));
        return;
    case GameState::CellKind::Open:
        return;
    }
}

// Plays on its own while the program goes on; a machine without sound stays silent.
void TSudokuChild::playFanfare()
{
    emit fanfareRequested();
    ::playFanfare(this);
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

    Image1->setPicture(backgroundPicture());

    Label4->setFont(designedFont(QStringLiteral("Elephant"), 32, true, true));
    QPalette productPalette = Label4->palette();
    productPalette.setColor(QPalette::WindowText, Qt::white);
    Label4->setPalette(productPalette);

    LevelRadioGroup->setItems(LevelNames::displayNames());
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
            // A name stands first in what a screen reader says, so it starts as a sentence.
            QString place = cellName(row * 9 + col);
            place[0] = place[0].toUpper();
            cell->setAccessibleName(place);
            cells << cell;
        }
    }
    new CellGridNavigator(cells, this);

    PanelTablero->setAccessibleName(tr("Board"));
    PanelSolver->setAccessibleName(Label1->text());
    readAsClock(PanelCrono, tr("Game Timer"));
}

void TSudokuChild::takeNextSlot()
{
    // The game table has room for MaxGameSlots windows in a run; nothing may write past it.
    if (GameCount + 1 >= MaxGameSlots)
        throw std::length_error("No room for another game window");
    const int16_t slot = ++GameCount;
    // The slot's puzzle is the game's own record, which every move of the game replaces in
    // place.
    GamePuzzles[slot] = &game->state().puzzle;
    GameWindows[slot] = this;
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col)
            GameCells[row][col][slot] = designedCell(row, col);
    }
}

DigitCell *TSudokuChild::designedCell(int row, int col) const
{
    return PanelTablero->findChild<DigitCell *>(QStringLiteral("Memo%1%2").arg(row).arg(col));
}
