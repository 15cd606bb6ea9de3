#include "AccessibilityEventLog.h"
#include "DigitCell.h"

#include <QAccessible>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <ostream>

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class DigitCellAccessibleTest : public ::testing::Test
{
protected:
    DigitCell cell;
};

struct OriginCase {
    const char *what;
    DigitCell::Origin origin;
    const char *text;
    bool readOnly;
    const char *value;
    const char *description;
};

std::ostream &operator<<(std::ostream &out, const OriginCase &c) { return out << c.what; }

class DigitCellOriginTest : public DigitCellAccessibleTest,
                            public ::testing::WithParamInterface<OriginCase>
{
};

TEST_P(DigitCellOriginTest, ReadsTheDigitAsValueAndItsOriginAsDescription)
{
    const OriginCase c = GetParam();
    cell.setText(c.text);
    cell.setReadOnly(c.readOnly);
    cell.setOrigin(c.origin);
    QAccessibleInterface *accessible = accessibleOf(&cell);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_EQ(accessible->text(QAccessible::Value), c.value);
    EXPECT_EQ(accessible->text(QAccessible::Description), c.description);
    EXPECT_EQ(accessible->state().readOnly, c.readOnly);
    EXPECT_EQ(accessible->state().editable, !c.readOnly);
    // Screen readers read an entry field's content through its text interface.
    ASSERT_NE(accessible->textInterface(), nullptr);
    EXPECT_EQ(accessible->textInterface()->characterCount(), QString(c.text).size());
    EXPECT_EQ(accessible->textInterface()->text(0, 1), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Origins, DigitCellOriginTest,
    ::testing::Values(
        OriginCase{"open", DigitCell::Origin::Open, "", false, "empty", "empty"},
        OriginCase{"typed", DigitCell::Origin::Open, "4", false, "4", "typed"},
        OriginCase{"given", DigitCell::Origin::Given, "7", true, "7", "given"},
        OriginCase{"revealed", DigitCell::Origin::Revealed, "2", true, "2", "revealed"},
        OriginCase{"confirmed", DigitCell::Origin::Confirmed, "9", true, "9", "confirmed"}));

TEST_F(DigitCellAccessibleTest, ANewCellIsOpenAndEmpty)
{
    EXPECT_EQ(cell.origin(), DigitCell::Origin::Open);
    EXPECT_EQ(accessibleOf(&cell)->text(QAccessible::Value), "empty");
    EXPECT_EQ(accessibleOf(&cell)->text(QAccessible::Description), "empty");
}

struct RunCase {
    const char *text;
    int offset;
    int start;
    int end;
};

class DigitCellAttributeRunTest : public DigitCellAccessibleTest,
                                  public ::testing::WithParamInterface<RunCase>
{
};

// Orca reads an entry's text run by run; a run that ends where it starts hides the digit.
TEST_P(DigitCellAttributeRunTest, OneRunCoversTheWholeText)
{
    cell.setText(GetParam().text);
    int start = -2;
    int end = -2;
    EXPECT_EQ(accessibleOf(&cell)->textInterface()->attributes(GetParam().offset, &start, &end),
              "");
    EXPECT_EQ(start, GetParam().start);
    EXPECT_EQ(end, GetParam().end);
}

INSTANTIATE_TEST_SUITE_P(Runs, DigitCellAttributeRunTest,
                         ::testing::Values(RunCase{"7", 0, 0, 1}, RunCase{"7", 1, 1, 1},
                                           RunCase{"", 0, 0, 0}));

struct CandidateCase {
    const char *text;
    uint16_t candidates;
    const char *description;
};

std::ostream &operator<<(std::ostream &out, const CandidateCase &c)
{
    return out << '"' << c.text << "\" with candidates " << c.candidates;
}

class DigitCellCandidateTest : public DigitCellAccessibleTest,
                               public ::testing::WithParamInterface<CandidateCase>
{
};

// The candidates are read digit by digit: "3,8" would be read as a number in German.
TEST_P(DigitCellCandidateTest, DescribesItsCandidates)
{
    const CandidateCase c = GetParam();
    cell.setText(c.text);
    cell.setCandidates(c.candidates);
    EXPECT_EQ(accessibleOf(&cell)->text(QAccessible::Description), c.description);
}

INSTANTIATE_TEST_SUITE_P(Candidates, DigitCellCandidateTest,
                         ::testing::Values(CandidateCase{"", 0b010000100, "empty, candidates 3 8"},
                                           CandidateCase{"", 0b000010000, "empty, candidates 5"},
                                           CandidateCase{"", 0b111111111,
                                                         "empty, candidates 1 2 3 4 5 6 7 8 9"},
                                           CandidateCase{"4", 0b100001000, "typed, candidates 4 9"},
                                           CandidateCase{"", 0, "empty"}));

TEST_F(DigitCellAccessibleTest, AnnouncesNewCandidatesAsADescriptionChange)
{
    AccessibilityEventLog log;
    cell.setCandidates(0b000100010);
    cell.setCandidates(0);
    EXPECT_EQ(log.descriptionsAt(QAccessible::DescriptionChanged, &cell),
              QStringList({"empty, candidates 2 6", "empty"}));
}

class DigitCellF1Test : public DigitCellAccessibleTest
{
protected:
    void SetUp() override
    {
        cell.show();
        cell.activateWindow();
        cell.setFocus();
        // A tip hides when its window is activated or gets the focus: both must have come
        // before F1, which a loaded machine's display server may deliver late.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&cell));
        ASSERT_TRUE(QTest::qWaitFor([this] { return cell.hasFocus(); }));
    }

    void TearDown() override { QToolTip::hideText(); }

    // The names of the notifications that appeared, as screen readers heard them.
    QStringList notified(const AccessibilityEventLog &log) const
    {
        QStringList names;
        for (QWidget *child : cell.findChildren<QWidget *>()) {
            if (accessibleOf(child)->role() == QAccessible::Notification)
                names << log.namesAt(QAccessible::ObjectShow, child);
        }
        return names;
    }
};

TEST_F(DigitCellF1Test, ShowsTheCandidatesAndTellsThemToScreenReaders)
{
    cell.setToolTip("1,4,7,");
    cell.setCandidates(0b001001001);
    AccessibilityEventLog log;
    QTest::keyClick(&cell, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_EQ(notified(log), QStringList({"empty, candidates 1 4 7"}));
    // A loaded machine may take more than one pass of the event loop to show the tip.
    EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
    EXPECT_EQ(QToolTip::text(), "1,4,7,");
    EXPECT_EQ(cell.text(), "");
}

TEST_F(DigitCellF1Test, ShowsNothingWithoutCandidates)
{
    AccessibilityEventLog log;
    QTest::keyClick(&cell, Qt::Key_F1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(QToolTip::isVisible());
    EXPECT_TRUE(notified(log).isEmpty());
}

TEST_F(DigitCellAccessibleTest, AnnouncesAChangedOriginOnce)
{
    cell.setText("3");
    AccessibilityEventLog log;
    cell.setOrigin(DigitCell::Origin::Revealed);
    cell.setOrigin(DigitCell::Origin::Revealed);
    cell.setOrigin(DigitCell::Origin::Given);
    EXPECT_EQ(log.descriptionsAt(QAccessible::DescriptionChanged, &cell),
              QStringList({"revealed", "given"}));
}

TEST_F(DigitCellAccessibleTest, SelectsAndPlacesTheCursorThroughTheTextInterface)
{
    cell.setText("6");
    QAccessibleTextInterface *text = accessibleOf(&cell)->textInterface();
    text->setSelection(0, 0, 1);
    EXPECT_EQ(cell.selectedText(), "6");
    EXPECT_EQ(text->selectionCount(), 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 1);
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(0);
    EXPECT_EQ(cell.cursorPosition(), 0);
    EXPECT_EQ(text->cursorPosition(), 0);
}
