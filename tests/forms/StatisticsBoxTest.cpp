#include "StatisticsBox.h"
#include "BestTimes.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Answers the question the Statistics box asks before it clears, once it is shown.
void answerClearQuestion(std::function<void(QMessageBox *)> answer)
{
    QTimer::singleShot(0, [answer] {
        auto *question = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->objectName().toStdString(), "ClearStatisticsQuestion");
        answer(question);
    });
}

// Each test starts without records; the settings are the test run's own.
class StatisticsBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        QSettings().clear();
    }
    void TearDown() override { QSettings().clear(); }
};

TEST_F(StatisticsBoxTest, ListsTheLevelsAndClearsThem)
{
    BestTimes::add(Level::Hard, 3725);
    BestTimes::add(Level::Hard, 3600);
    BestTimes::add(DifficultyBand::Diabolical, 90);
    StatisticsBox box;
    const QTableWidget *table = box.table();
    ASSERT_EQ(table->rowCount(), 8);
    EXPECT_EQ(table->verticalHeaderItem(2)->text().toStdString(), "Hard");
    // A band keeps its records apart from the level its candidates were made at.
    constexpr int DiabolicalRow = 6;
    EXPECT_EQ(table->verticalHeaderItem(DiabolicalRow)->text().toStdString(), "Diabolical");
    EXPECT_EQ(table->item(DiabolicalRow, 0)->text().toStdString(), "1");
    EXPECT_EQ(table->item(DiabolicalRow, 1)->text().toStdString(), "00:01:30");
    EXPECT_EQ(table->item(2, 0)->text().toStdString(), "2");
    EXPECT_EQ(table->item(2, 1)->text().toStdString(), "01:00:00");
    EXPECT_EQ(table->item(2, 2)->text().toStdString(), "01:01:03");
    EXPECT_EQ(table->item(0, 0)->text().toStdString(), "0");
    EXPECT_EQ(table->item(0, 1)->text().toStdString(), "–");

    // Clear asks first, and its question's default keeps the records.
    answerClearQuestion([](QMessageBox *question) { QTest::keyClick(question, Qt::Key_Return); });
    QTest::mouseClick(box.clearButton(), Qt::LeftButton);
    EXPECT_EQ(table->item(2, 0)->text().toStdString(), "2");
    EXPECT_EQ(BestTimes::record(Level::Hard).finished, 2);

    answerClearQuestion([](QMessageBox *question) { question->button(QMessageBox::Yes)->click(); });
    QTest::mouseClick(box.clearButton(), Qt::LeftButton);
    EXPECT_EQ(table->item(2, 0)->text().toStdString(), "0");
    EXPECT_EQ(table->item(2, 1)->text().toStdString(), "–");
    EXPECT_EQ(BestTimes::record(Level::Hard).finished, 0);
    EXPECT_EQ(table->item(DiabolicalRow, 0)->text().toStdString(), "0");
    EXPECT_EQ(BestTimes::record(DifficultyBand::Diabolical).finished, 0);
}

// A screen reader hears each figure with its level and its column.
TEST_F(StatisticsBoxTest, TheRowsSayTheirLevel)
{
    BestTimes::add(Level::Hard, 3600);
    StatisticsBox box;
    QAccessibleInterface *table = QAccessible::queryAccessibleInterface(box.table());
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface *cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->cellAt(2, 1)->text(QAccessible::Name).toStdString(),
              "Hard, Best time: 01:00:00");
}

// Enter closes the box as Escape does; neither reaches Clear.
TEST_F(StatisticsBoxTest, EnterAndEscapeCloseItWithoutClearing)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        BestTimes::add(Level::Easy, 100);
        StatisticsBox box;
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_FALSE(box.clearButton()->isDefault());
        ASSERT_NE(box.focusWidget(), nullptr);
        QTest::keyClick(box.focusWidget(), key);
        EXPECT_FALSE(box.isVisible()) << key;
        EXPECT_GT(BestTimes::record(Level::Easy).finished, 0) << key;
    }
}

// Every column shows whole, in the longest of the player's languages too.
TEST_F(StatisticsBoxTest, ShowsEveryColumnWhole)
{
    StatisticsBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QTableWidget *table = box.table();
    EXPECT_GE(table->viewport()->width(), table->horizontalHeader()->length());
}

} // namespace
