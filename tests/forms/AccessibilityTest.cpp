#include "AccessibilityEventLog.h"
#include "FrameFixture.h"
#include "platform/MessageNotification.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QRadioButton>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

QString accessibleText(QObject *object, QAccessible::Text text)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(text) : QStringLiteral("<none>");
}

QString nameOf(QObject *object) { return accessibleText(object, QAccessible::Name); }

// The names the items of a menu bar or menu go by, in their order.
QStringList itemNames(QWidget *menu)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(menu);
    QStringList names;
    for (int i = 0; i < accessible->childCount(); ++i) {
        if (accessible->child(i)->role() != QAccessible::Separator)
            names << accessible->child(i)->text(QAccessible::Name);
    }
    return names;
}

} // namespace

class AccessibilityTest : public FrameFixture
{
protected:
    DigitCell *cellAt(int index) const { return cell(firstGame, index / 9, index % 9); }
    QString descriptionAt(int index) const
    {
        return accessibleText(cellAt(index), QAccessible::Description);
    }
};

TEST_F(AccessibilityTest, EachCellIsNamedByItsPlaceCountedFromOne)
{
    for (int index = 0; index < 81; ++index) {
        EXPECT_EQ(nameOf(cellAt(index)),
                  QStringLiteral("Row %1, column %2").arg(index / 9 + 1).arg(index % 9 + 1));
    }
    EXPECT_EQ(nameOf(firstGame->Memo00), "Row 1, column 1");
    EXPECT_EQ(nameOf(firstGame->Memo27), "Row 3, column 8");
}

TEST_F(AccessibilityTest, TheNewPuzzleReadsAsGivenDigitsAndEmptyOpenCells)
{
    const Sudoku *puzzle = puzzleOf(firstGame);
    for (int index = 0; index < 81; ++index) {
        const int16_t digit = puzzle->board[index];
        EXPECT_EQ(accessibleText(cellAt(index), QAccessible::Value),
                  digit ? QString::number(digit) : QStringLiteral("empty"));
        EXPECT_EQ(descriptionAt(index), digit ? "given" : "empty") << index;
    }
}

TEST_F(AccessibilityTest, TheCellDescriptionFollowsThePlay)
{
    const Sudoku *puzzle = puzzleOf(firstGame);
    const QList<int> open = openCells(firstGame);
    const int typed = open.first();
    typeInto(cellAt(typed), static_cast<char>('0' + puzzle->solution[typed]));
    EXPECT_EQ(descriptionAt(typed), "typed");
    EXPECT_EQ(accessibleText(cellAt(typed), QAccessible::Value),
              QString::number(puzzle->solution[typed]));

    click(firstGame->CheckButton);
    EXPECT_EQ(descriptionAt(typed), "confirmed");

    click(firstGame->SolutionButton);
    EXPECT_EQ(descriptionAt(open.last()), "revealed");
    EXPECT_EQ(descriptionAt(typed), "confirmed");

    click(firstGame->EraseButton);
    EXPECT_EQ(descriptionAt(typed), "empty");
    EXPECT_EQ(accessibleText(cellAt(typed), QAccessible::Value), "empty");
}

TEST_F(AccessibilityTest, TheClockPanelReadsAsTheTimeShown)
{
    tick(84);
    ASSERT_EQ(clockReading(firstGame), "00:01:23");
    EXPECT_EQ(accessibleText(firstGame->PanelCrono, QAccessible::Value), "00:01:23");
}

// The clock is one object: its five labels change every second and would each be heard.
TEST_F(AccessibilityTest, TheClockIsOneObjectThatTicksSilently)
{
    QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(firstGame->PanelCrono);
    EXPECT_EQ(clock->role(), QAccessible::Clock);
    EXPECT_EQ(clock->text(QAccessible::Name), "Game Timer");
    EXPECT_EQ(clock->childCount(), 0);

    AccessibilityEventLog log;
    tick(3662);
    ASSERT_EQ(clockReading(firstGame), "01:01:01");
    EXPECT_EQ(clock->text(QAccessible::Value), "01:01:01");
    for (QObject *label : firstGame->PanelCrono->children())
        EXPECT_TRUE(log.namesAt(QAccessible::NameChanged, label).isEmpty());
}

TEST_F(AccessibilityTest, TheBoardAndTheSolverPanelHaveNames)
{
    EXPECT_EQ(nameOf(firstGame->PanelTablero), "Board");
    EXPECT_EQ(nameOf(firstGame->PanelSolver), "Solver");
}

// After Possibilities each open cell tells its candidates, which the player without a mouse
// cannot see in its tooltip.
TEST_F(AccessibilityTest, PossibilitiesPutTheCandidatesIntoTheCellDescriptions)
{
    click(firstGame->PossButton);
    const Sudoku *puzzle = puzzleOf(firstGame);
    for (int index : openCells(firstGame)) {
        QStringList digits;
        for (int digit = 1; digit <= 9; ++digit) {
            if (puzzle->possibles[digit][index] != 0)
                digits << QString::number(digit);
        }
        EXPECT_EQ(descriptionAt(index), "empty, candidates " + digits.join(' ')) << index;
    }
    click(firstGame->CheckButton);
    EXPECT_EQ(descriptionAt(openCells(firstGame).first()), "empty");
}

TEST_F(AccessibilityTest, F1ShowsAndTellsTheCandidatesOfTheFocusedCell)
{
    click(firstGame->PossButton);
    DigitCell *open = cellAt(openCells(firstGame).first());
    open->setFocus();
    AccessibilityEventLog log;
    QTest::keyClick(open, Qt::Key_F1);
    auto *notification = open->findChild<MessageNotification *>();
    ASSERT_NE(notification, nullptr);
    // The notification appears once the events queued behind the key have run.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return QToolTip::isVisible() &&
               !log.namesAt(QAccessible::ObjectShow, notification).isEmpty();
    }));
    EXPECT_EQ(QToolTip::text(), open->toolTip());
    EXPECT_EQ(log.namesAt(QAccessible::ObjectShow, notification),
              QStringList({accessibleText(open, QAccessible::Description)}));
    QToolTip::hideText();
}

TEST_F(AccessibilityTest, ControlsAndMenusGoByTheirCaptions)
{
    EXPECT_EQ(nameOf(firstGame->LevelRadioGroup), "Level");
    const QStringList levels = {"Easy", "Medium", "Hard"};
    for (int i = 0; i < levels.size(); ++i)
        EXPECT_EQ(nameOf(firstGame->LevelRadioGroup->item(i)), levels.at(i));

    const QList<QPair<QPushButton *, QString>> buttons = {{firstGame->NewButton, "New"},
                                                          {firstGame->HelpButton, "Help"},
                                                          {firstGame->PossButton, "Possibilities"},
                                                          {firstGame->CheckButton, "Check"},
                                                          {firstGame->SolutionButton, "Solution"},
                                                          {firstGame->EraseButton, "Erase"},
                                                          {firstGame->SolveButton, "Solve"},
                                                          {firstGame->InputButton, "Enter"}};
    for (const auto &[button, caption] : buttons)
        EXPECT_EQ(nameOf(button), caption);

    EXPECT_EQ(itemNames(SudokuMain->SudokuMainMenu),
              QStringList({"File", "Game", "Window", "Help"}));
    EXPECT_EQ(itemNames(SudokuMain->File1),
              QStringList({"New", "Resume Last Games", "Open Game…", "Save Game As…", "Exit"}));
    EXPECT_EQ(itemNames(SudokuMain->Game1), QStringList({"Undo",
                                                         "Redo",
                                                         "Copy Puzzle",
                                                         "Paste Puzzle",
                                                         "Help: Get Extra Numbers",
                                                         "Possibilities",
                                                         "Check",
                                                         "Show Solution",
                                                         "New by Difficulty…",
                                                         "Explain Next Step",
                                                         "Apply Step",
                                                         "Rate Puzzle",
                                                         "Extended Techniques",
                                                         "Explanation Panel",
                                                         "Notes",
                                                         "Fill In Candidates",
                                                         "Clear Notes",
                                                         "Remove Notes When Placing",
                                                         "Highlight Same Digits",
                                                         "Statistics..."}));
    EXPECT_EQ(itemNames(SudokuMain->Window1), QStringList({"Tile", "Cascade", "Arrange All"}));
    EXPECT_EQ(itemNames(SudokuMain->Help1), QStringList({"About..."}));
}

// Switches are read as check boxes, on or off, among the menu's other items, each found at its
// own place in the menu: a screen reader skips an item its menu does not count.
TEST_F(AccessibilityTest, SwitchesInTheGameMenuReadAsCheckedOrNot)
{
    QAccessibleInterface *menu = QAccessible::queryAccessibleInterface(SudokuMain->Game1);
    ASSERT_NE(menu, nullptr);
    QMap<QString, QAccessibleInterface *> items;
    for (int i = 0; i < menu->childCount(); ++i) {
        QAccessibleInterface *item = menu->child(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(menu->indexOfChild(item), i);
        EXPECT_EQ(item->parent()->object(), SudokuMain->Game1);
        items.insert(item->text(QAccessible::Name), item);
    }
    const QStringList switches = {"Extended Techniques", "Explanation Panel", "Notes",
                                  "Remove Notes When Placing", "Highlight Same Digits"};
    for (const QString &name : switches) {
        ASSERT_TRUE(items.contains(name)) << name.toStdString();
        EXPECT_EQ(items[name]->role(), QAccessible::CheckBox) << name.toStdString();
        EXPECT_TRUE(items[name]->state().checkable) << name.toStdString();
    }
    EXPECT_EQ(items["Copy Puzzle"]->role(), QAccessible::MenuItem);
    EXPECT_FALSE(items["Copy Puzzle"]->state().checkable);

    QAccessibleInterface *notes = items["Notes"];
    EXPECT_FALSE(notes->state().checked);
    QTest::keyClick(SudokuMain->windowHandle(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(notes->state().checked);
    notes->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(notes->state().checked);
}

enum class Command { TypeZero, EnterEmptyBoard, SolveEmptyBoard, ShowSolution, WinTheGame };

struct Announcement {
    Command command;
    const char *message;
    bool repeatable;
    // What a screen reader says: the message, or the message with what the board now shows;
    // %1 stands for the open cells of the new game.
    const char *heard;
};

std::ostream &operator<<(std::ostream &out, const Announcement &a) { return out << a.message; }

class StatusAnnouncementTest : public AccessibilityTest,
                               public ::testing::WithParamInterface<Announcement>
{
protected:
    // The pointer starts where there is no hint, so that only the command writes the status bar.
    void SetUp() override
    {
        AccessibilityTest::SetUp();
        pointAt(firstGame->Label4);
        firstGame->CongratulationsPause = 0;
    }

    void give(Command command) const
    {
        switch (command) {
        case Command::TypeZero:
            typeInto(cellAt(openCells(firstGame).first()), '0');
            break;
        case Command::EnterEmptyBoard:
            click(firstGame->EraseButton);
            click(firstGame->InputButton);
            break;
        case Command::SolveEmptyBoard:
            click(firstGame->EraseButton);
            click(firstGame->InputButton);
            click(firstGame->SolveButton);
            break;
        case Command::ShowSolution:
            click(firstGame->SolutionButton);
            break;
        case Command::WinTheGame:
            typeGrid(firstGame, puzzleOf(firstGame)->solution);
            click(firstGame->CheckButton);
            break;
        }
    }

    // The last step of the command once more, so that the same message is given again.
    void giveAgain(Command command) const
    {
        switch (command) {
        case Command::TypeZero:
            give(command);
            break;
        case Command::EnterEmptyBoard:
            click(firstGame->InputButton);
            break;
        case Command::SolveEmptyBoard:
            click(firstGame->SolveButton);
            break;
        case Command::ShowSolution:
            click(firstGame->SolutionButton);
            break;
        case Command::WinTheGame:
            break;
        }
    }

    QStringList announced(const AccessibilityEventLog &log) const
    {
        return log.namesAt(QAccessible::NameChanged, SudokuMain->SudokuStatusBar);
    }

    // What screen readers speak: the notifications that appeared.
    QStringList spoken(const AccessibilityEventLog &log) const
    {
        auto *notification = SudokuMain->SudokuStatusBar->findChild<MessageNotification *>();
        return notification ? log.namesAt(QAccessible::ObjectShow, notification) : QStringList();
    }
};

// A screen reader learns of each message the moment it appears, and again when the same
// message is given once more.
TEST_P(StatusAnnouncementTest, EveryMessageRaisesANameChangeOfTheStatusBar)
{
    const Announcement a = GetParam();
    AccessibilityEventLog log;
    give(a.command);
    ASSERT_EQ(statusText(), a.message);
    EXPECT_TRUE(announced(log).contains(a.message)) << announced(log).join('|').toStdString();
    EXPECT_EQ(nameOf(SudokuMain->SudokuStatusBar), a.message);
    if (!a.repeatable)
        return;

    log.clear();
    giveAgain(a.command);
    ASSERT_EQ(statusText(), a.message);
    EXPECT_TRUE(announced(log).contains(a.message)) << announced(log).join('|').toStdString();
}

// Orca speaks a notification that appears, not the changed name of the status bar. Each
// message is spoken once, though the cell handler writes a refusal twice and Solution clears
// the bar for every cell it fills before its verdict.
TEST_P(StatusAnnouncementTest, EveryMessageIsSpokenOnceAsANotification)
{
    const Announcement a = GetParam();
    QString heard = QString::fromUtf8(a.heard);
    if (heard.contains(QLatin1String("%1")))
        heard = heard.arg(openCells(firstGame).size());
    AccessibilityEventLog log;
    give(a.command);
    QCoreApplication::processEvents();
    ASSERT_EQ(statusText(), a.message);
    // Solve follows Enter, whose "Board OK !" comes first.
    ASSERT_FALSE(spoken(log).isEmpty());
    EXPECT_EQ(spoken(log).last(), heard);
    EXPECT_EQ(spoken(log).count(heard), 1) << spoken(log).join('|').toStdString();
}

// The hints follow the pointer: shown in the status bar, not spoken.
TEST_F(AccessibilityTest, HintsAreNotSpoken)
{
    AccessibilityEventLog log;
    pointAt(firstGame->NewButton);
    QCoreApplication::processEvents();
    ASSERT_EQ(statusText(), "Start a new game");
    auto *notification = SudokuMain->SudokuStatusBar->findChild<MessageNotification *>();
    EXPECT_TRUE(!notification || log.namesAt(QAccessible::ObjectShow, notification).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, StatusAnnouncementTest,
    ::testing::Values(Announcement{Command::TypeZero, "Not valid !", true, "Not valid !"},
                      Announcement{Command::EnterEmptyBoard, "Board OK !", true, "Board OK !"},
                      Announcement{Command::SolveEmptyBoard, "One of many solutions !", true,
                                   "One of many solutions ! Solution shown: 81 cells revealed."},
                      Announcement{Command::ShowSolution, "Unique Solution !", true,
                                   "Unique Solution ! Solution shown: %1 cells revealed."},
                      Announcement{Command::WinTheGame, "Congratulations !", false,
                                   "Congratulations ! Time played: 0 seconds"}));

namespace {

// What a command changed is spoken without touching the status bar: a note, an undo with
// the cells it emptied, the cells Help revealed.
TEST_F(AccessibilityTest, NotesUndoAndHelpSayWhatTheyChanged)
{
    auto *notification =
        firstGame->findChild<MessageNotification *>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(notification, nullptr);
    const int index = openCells(firstGame).first();
    DigitCell *open = cellAt(index);
    const QString place = QStringLiteral("row %1, column %2").arg(index / 9 + 1).arg(index % 9 + 1);
    AccessibilityEventLog log;
    QTest::keyClick(open, Qt::Key_4, Qt::ControlModifier);
    QCoreApplication::processEvents();
    typeInto(open, static_cast<char>('0' + puzzleOf(firstGame)->solution[index]));
    SudokuMain->Undo1->trigger();
    QCoreApplication::processEvents();
    click(firstGame->HelpButton);
    QCoreApplication::processEvents();
    // Up to three cells are named, more are counted.
    QStringList revealed;
    for (int other = 0; other < 81; ++other) {
        const GameState::Cell &cell = firstGame->gameState().cells[other];
        if (cell.kind == GameState::CellKind::Revealed)
            revealed << QStringLiteral("row %1, column %2 shows %3")
                            .arg(other / 9 + 1)
                            .arg(other % 9 + 1)
                            .arg(cell.digit);
    }
    // Help reveals about one empty cell in ten, which may be none.
    const QString help = revealed.isEmpty()     ? QStringLiteral("Help revealed no cell")
                         : revealed.size() > 3 ? QStringLiteral("Help revealed %1 cells")
                                                      .arg(revealed.size())
                                                : "Help: " + revealed.join("; ");
    EXPECT_EQ(log.namesAt(QAccessible::ObjectShow, notification),
              QStringList({"Note 4 added", "Undo: " + place + " is empty again", help}));
}

// Undo and Redo name the digit they took back or put back; the notes the digit took out of
// its peers, and the candidates filled into every empty cell, are counted.
TEST_F(AccessibilityTest, UndoAndRedoNameAFewCellsAndCountMany)
{
    auto *notification =
        firstGame->findChild<MessageNotification *>(QString(), Qt::FindDirectChildrenOnly);
    firstGame->fillInCandidates();
    const GameState &state = firstGame->gameState();
    const auto notedPeers = [&state](int cell, int digit) {
        int peers = 0;
        for (int other = 0; other < 81; ++other)
            peers += arePeers(cell, other) && (state.cells[other].notes >> (digit - 1) & 1);
        return peers;
    };
    // A cell whose digit is a note in more peers than are ever named.
    int index = -1;
    for (int open : openCells(firstGame)) {
        if (notedPeers(open, puzzleOf(firstGame)->solution[open]) > 3) {
            index = open;
            break;
        }
    }
    ASSERT_GE(index, 0);
    const int digit = puzzleOf(firstGame)->solution[index];
    const int peersWithTheDigit = notedPeers(index, digit);
    const QString place = QStringLiteral("row %1, column %2").arg(index / 9 + 1).arg(index % 9 + 1);
    int filled = 0;
    for (const GameState::Cell &cell : state.cells)
        filled += cell.notes != 0;
    typeInto(cellAt(index), static_cast<char>('0' + digit));
    AccessibilityEventLog log;
    for (QAction *walk :
         {SudokuMain->Undo1, SudokuMain->Redo1, SudokuMain->Undo1, SudokuMain->Undo1}) {
        walk->trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(log.namesAt(QAccessible::ObjectShow, notification),
              QStringList({QStringLiteral("Undo: %1 is empty again; notes changed in %2 cells")
                               .arg(place)
                               .arg(peersWithTheDigit),
                           QStringLiteral("Redo: %1 shows %2; notes changed in %3 cells")
                               .arg(place)
                               .arg(digit)
                               .arg(peersWithTheDigit),
                           QStringLiteral("Undo: %1 is empty again; notes changed in %2 cells")
                               .arg(place)
                               .arg(peersWithTheDigit),
                           QStringLiteral("Undo: notes changed in %1 cells").arg(filled)}));
}

struct SpokenCommand {
    const char *name;
    // Gives the command in the first game window, as a player does.
    std::function<void(TSudokuChild *game)> give;
    // What the player hears, worked out from the game the command left.
    std::function<QString(const TSudokuChild *game)> expected;
};

std::ostream &operator<<(std::ostream &out, const SpokenCommand &c) { return out << c.name; }

// The fixture's helpers, for the commands of the table.
class SpokenCommandTest : public AccessibilityTest,
                          public ::testing::WithParamInterface<SpokenCommand>
{
public:
    using FrameFixture::click;
    using FrameFixture::openCells;
    using FrameFixture::puzzleOf;
    using FrameFixture::typeInto;
};

QString placeOf(int cell)
{
    return QStringLiteral("row %1, column %2").arg(cell / 9 + 1).arg(cell % 9 + 1);
}

int firstOfKind(const TSudokuChild *game, GameState::CellKind kind)
{
    const auto &cells = game->gameState().cells;
    return int(std::find_if(cells.begin(), cells.end(),
                            [kind](const GameState::Cell &cell) { return cell.kind == kind; }) -
               cells.begin());
}

int countOf(const TSudokuChild *game, GameState::CellKind kind)
{
    const auto &cells = game->gameState().cells;
    return int(std::count_if(cells.begin(), cells.end(),
                             [kind](const GameState::Cell &cell) { return cell.kind == kind; }));
}

// Two right digits and one wrong one, typed in the first open cells.
void typeTwoRightOneWrong(TSudokuChild *game)
{
    const QList<int> open = SpokenCommandTest::openCells(game);
    const Sudoku *puzzle = SpokenCommandTest::puzzleOf(game);
    for (int i = 0; i < 2; ++i)
        SpokenCommandTest::typeInto(cellAt(game, open[i]),
                                    static_cast<char>('0' + puzzle->solution[open[i]]));
    // In the next open cell that allows a digit other than its solution, such a digit.
    for (qsizetype i = 2; i < open.size(); ++i) {
        const int wrong = open[i];
        for (char digit = '1'; digit <= '9'; ++digit) {
            if (digit - '0' != puzzle->solution[wrong] &&
                puzzle->IsAllowed(int16_t(wrong / 9), int16_t(wrong % 9), int16_t(digit - '0'))) {
                SpokenCommandTest::typeInto(cellAt(game, wrong), digit);
                return;
            }
        }
    }
}

// Each command is heard once, saying what it did, whichever window it speaks through.
TEST_P(SpokenCommandTest, IsHeardOnceSayingWhatItDid)
{
    const SpokenCommand &c = GetParam();
    firstGame->CongratulationsPause = 0;
    AccessibilityEventLog log;
    c.give(firstGame);
    QCoreApplication::processEvents();
    const QString expected = c.expected(firstGame);
    const QStringList spoken = log.appearedOfRole(QAccessible::Notification);
    ASSERT_FALSE(spoken.isEmpty());
    EXPECT_EQ(spoken.last(), expected) << spoken.join('|').toStdString();
    EXPECT_EQ(spoken.count(expected), 1) << spoken.join('|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SpokenCommandTest,
    ::testing::Values(
        SpokenCommand{"DigitOnAGiven",
                      [](TSudokuChild *game) {
                          DigitCell *given =
                              cellAt(game, firstOfKind(game, GameState::CellKind::Given));
                          given->setFocus();
                          QTest::keyClick(given, Qt::Key_1);
                      },
                      [](const TSudokuChild *game) {
                          return placeOf(firstOfKind(game, GameState::CellKind::Given)) +
                                 " is a given";
                      }},
        SpokenCommand{"Check",
                      [](TSudokuChild *game) {
                          typeTwoRightOneWrong(game);
                          SpokenCommandTest::click(game->CheckButton);
                      },
                      [](const TSudokuChild *) {
                          return QStringLiteral(
                              "Check: 2 digits confirmed, 1 of yours not confirmed.");
                      }},
        SpokenCommand{
            "CheckOfOneDigit",
            [](TSudokuChild *game) {
                const int open = SpokenCommandTest::openCells(game).first();
                SpokenCommandTest::typeInto(
                    cellAt(game, open),
                    static_cast<char>('0' + SpokenCommandTest::puzzleOf(game)->solution[open]));
                SudokuMain->GameCheck1->trigger();
            },
            [](const TSudokuChild *) {
                return QStringLiteral("Check: 1 digit confirmed, 0 of yours not confirmed.");
            }},
        SpokenCommand{"Solution", [](TSudokuChild *) { SudokuMain->GameSolution1->trigger(); },
                      [](const TSudokuChild *game) {
                          return QStringLiteral(
                                     "Unique Solution ! Solution shown: %1 cells revealed.")
                              .arg(countOf(game, GameState::CellKind::Revealed));
                      }},
        SpokenCommand{"New", [](TSudokuChild *game) { SpokenCommandTest::click(game->NewButton); },
                      [](const TSudokuChild *game) {
                          return QStringLiteral("New game, Easy: %1 givens")
                              .arg(countOf(game, GameState::CellKind::Given));
                      }},
        SpokenCommand{"Erase",
                      [](TSudokuChild *game) { SpokenCommandTest::click(game->EraseButton); },
                      [](const TSudokuChild *) {
                          return QStringLiteral("Board erased: type a puzzle, then Enter");
                      }},
        SpokenCommand{"PastePuzzle",
                      [](TSudokuChild *) {
                          QGuiApplication::clipboard()->setText(
                              "530070000600195000098000060800060003400803001"
                              "700020006060000280000419005000080079");
                          SudokuMain->PastePuzzle1->trigger();
                      },
                      [](const TSudokuChild *) {
                          return QStringLiteral("Paste Puzzle: a puzzle with 30 givens");
                      }},
        SpokenCommand{
            "HighlightSwitchedOff",
            [](TSudokuChild *) {
                auto *highlight = SudokuMain->findChild<QAction *>("HighlightSameDigits1");
                highlight->setChecked(true);
                QCoreApplication::processEvents();
                highlight->trigger();
            },
            [](const TSudokuChild *) { return QStringLiteral("Highlight Same Digits: off"); }}));

// New rewrites every cell; the cells stay silent, so that a screen reader hears the one
// message that says what New did.
TEST_F(AccessibilityTest, ANewGameRaisesNoCellEvents)
{
    AccessibilityEventLog log;
    click(firstGame->NewButton);
    QCoreApplication::processEvents();
    for (int index = 0; index < 81; ++index)
        EXPECT_FALSE(log.sources().contains(cellAt(index))) << index;
    EXPECT_FALSE(log.sources().isEmpty());
}

// A move tells a screen reader of the cell it changed and of no other, or a reader would
// drop the flood of events, and with them what it should say.
TEST_F(AccessibilityTest, AMoveRaisesEventsOfTheCellItChangedOnly)
{
    const int index = openCells(firstGame).first();
    DigitCell *open = cellAt(index);
    open->setFocus();
    AccessibilityEventLog log;
    QTest::keyClick(open, Qt::Key_5, Qt::ControlModifier);
    typeInto(open, static_cast<char>('0' + puzzleOf(firstGame)->solution[index]));
    QCoreApplication::processEvents();
    for (int other = 0; other < 81; ++other) {
        if (other != index) {
            EXPECT_FALSE(log.sources().contains(cellAt(other))) << other;
        }
    }
}

// F6 goes into the explanation's text and back to the game; Ctrl+T tells the time played.
TEST_F(AccessibilityTest, F6ReachesTheExplanationAndCtrlTTellsTheTime)
{
    DigitCell *open = cellAt(openCells(firstGame).first());
    open->setFocus();
    QTest::keyClick(open, Qt::Key_F6);
    QWidget *text = SudokuMain->findChild<QWidget *>(QStringLiteral("ExplanationText"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->hasFocus());
    QTest::keyClick(text, Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_TRUE(open->hasFocus());

    QTest::keyClick(open, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(SudokuMain->statusText(), "Time played: 0 seconds");
}

} // namespace

// A screen reader speaks the last object that reported the focus; a step through the game
// window's own frame on the way would be spoken instead of the button.
TEST_F(AccessibilityTest, TabFromTheLevelReportsTheFocusOfNewAlone)
{
    QWidget *level = QApplication::focusWidget();
    ASSERT_EQ(level, firstGame->LevelRadioGroup->item(0));
    AccessibilityEventLog log;
    QTest::keyClick(SudokuMain->windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), firstGame->NewButton);
    QList<const QObject *> focused;
    for (const QObject *source : log.sources()) {
        if (!log.namesAt(QAccessible::Focus, source).isEmpty())
            focused << source;
    }
    EXPECT_EQ(focused, QList<const QObject *>{firstGame->NewButton});
    EXPECT_EQ(log.namesAt(QAccessible::Focus, firstGame->NewButton), QStringList{"New"});
}
