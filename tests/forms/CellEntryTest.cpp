#include "FrameFixture.h"

namespace {

struct Place {
    int row;
    int col;
};

Place placeOf(int index) { return {index / 9, index % 9}; }

} // namespace

class CellEntryTest : public FrameFixture
{
protected:
    // An open cell whose row holds a given, and that given's digit.
    void findOpenCellBesideAGiven(Place &open, int16_t &givenDigit) const
    {
        const Sudoku *puzzle = puzzleOf(firstGame);
        for (int index : openCells(firstGame)) {
            for (int col = 0; col < 9; ++col) {
                const int16_t digit = puzzle->board[index / 9 * 9 + col];
                if (digit != 0) {
                    open = placeOf(index);
                    givenDigit = digit;
                    return;
                }
            }
        }
        FAIL() << "no open cell shares a row with a given";
    }

    int16_t solutionAt(Place place) const
    {
        return puzzleOf(firstGame)->solution[place.row * 9 + place.col];
    }

    DigitCell *cellAt(Place place) const { return cell(firstGame, place.row, place.col); }

    void makeStatusNotValid() const
    {
        typeInto(cellAt(placeOf(openCells(firstGame).first())), '0');
        ASSERT_EQ(statusText(), "Not valid !");
    }
};

TEST_F(CellEntryTest, KeepsAnAllowedDigitAndEmptiesTheStatusBar)
{
    makeStatusNotValid();
    const Place open = placeOf(openCells(firstGame).last());
    const char digit = static_cast<char>('0' + solutionAt(open));
    typeInto(cellAt(open), digit);
    EXPECT_EQ(cellAt(open)->text(), QString(QLatin1Char(digit)));
    EXPECT_EQ(statusText(), "");
    EXPECT_EQ(puzzleOf(firstGame)->board[open.row * 9 + open.col], 0);
}

enum class Refusal { Zero, Letter, Blank, RepeatsAGiven, RepeatsAConfirmedDigit, Deleted };

class RefusedEntryTest : public CellEntryTest, public ::testing::WithParamInterface<Refusal>
{
};

TEST_P(RefusedEntryTest, EmptiesTheCellAndSaysNotValid)
{
    Place target{};
    switch (GetParam()) {
    case Refusal::Zero:
    case Refusal::Letter:
    case Refusal::Blank: {
        target = placeOf(openCells(firstGame).first());
        const char key = GetParam() == Refusal::Zero     ? '0'
                         : GetParam() == Refusal::Letter ? 'a'
                                                         : ' ';
        typeInto(cellAt(target), key);
        break;
    }
    case Refusal::RepeatsAGiven: {
        int16_t given = 0;
        findOpenCellBesideAGiven(target, given);
        typeInto(cellAt(target), static_cast<char>('0' + given));
        break;
    }
    case Refusal::RepeatsAConfirmedDigit: {
        // Confirm one digit, then type it again elsewhere in its row.
        const QList<int> open = openCells(firstGame);
        const Place first = placeOf(open.first());
        const auto sameRow = std::find_if(open.begin() + 1, open.end(),
                                          [&](int index) { return index / 9 == first.row; });
        ASSERT_NE(sameRow, open.end());
        const char digit = static_cast<char>('0' + solutionAt(first));
        typeInto(cellAt(first), digit);
        click(firstGame->CheckButton);
        ASSERT_TRUE(cellAt(first)->isReadOnly());
        target = placeOf(*sameRow);
        typeInto(cellAt(target), digit);
        break;
    }
    case Refusal::Deleted: {
        target = placeOf(openCells(firstGame).first());
        typeInto(cellAt(target), static_cast<char>('0' + solutionAt(target)));
        ASSERT_EQ(statusText(), "");
        QTest::keyClick(cellAt(target), Qt::Key_Backspace);
        break;
    }
    }
    EXPECT_EQ(cellAt(target)->text(), "");
    EXPECT_FALSE(cellAt(target)->isReadOnly());
    EXPECT_EQ(statusText(), "Not valid !");
}

INSTANTIATE_TEST_SUITE_P(Entries, RefusedEntryTest,
                         ::testing::Values(Refusal::Zero, Refusal::Letter, Refusal::Blank,
                                           Refusal::RepeatsAGiven, Refusal::RepeatsAConfirmedDigit,
                                           Refusal::Deleted));

TEST_F(CellEntryTest, AcceptsADigitThatRepeatsOnlyAnotherTypedDigit)
{
    const Sudoku *puzzle = puzzleOf(firstGame);
    const QList<int> open = openCells(firstGame);
    for (int first : open) {
        const int16_t digit = puzzle->solution[first];
        for (int second : open) {
            const bool sameRow = second / 9 == first / 9 && second != first;
            if (!sameRow || !puzzle->IsAllowed(second / 9, second % 9, digit))
                continue;
            makeStatusNotValid();
            typeInto(cellAt(placeOf(first)), static_cast<char>('0' + digit));
            typeInto(cellAt(placeOf(second)), static_cast<char>('0' + digit));
            EXPECT_EQ(cellAt(placeOf(first))->text(), QString::number(digit));
            EXPECT_EQ(cellAt(placeOf(second))->text(), QString::number(digit));
            EXPECT_EQ(statusText(), "");
            return;
        }
    }
    FAIL() << "no two open cells in one row can take the same digit";
}

TEST_F(CellEntryTest, AFullCellTakesNoSecondCharacter)
{
    const Place open = placeOf(openCells(firstGame).first());
    const char digit = static_cast<char>('0' + solutionAt(open));
    typeInto(cellAt(open), digit);
    typeInto(cellAt(open), digit == '9' ? '1' : '9');
    EXPECT_EQ(cellAt(open)->text(), QString(QLatin1Char(digit)));
}

TEST(ReadCellDigitTest, ReadsOnlyTheDigitsOneToNine)
{
    const QList<QPair<QString, int16_t>> cases = {{"7", 7}, {"1", 1}, {"9", 9}, {"", 0},
                                                  {"0", 0}, {"a", 0}, {" ", 0}, {"-", 0}};
    DigitCell probe;
    for (const auto &[text, digit] : cases) {
        probe.setText(text);
        EXPECT_EQ(ReadCellDigit(&probe), digit) << text.toStdString();
    }
}
