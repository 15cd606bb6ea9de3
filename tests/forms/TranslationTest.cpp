/*
 * Checks the program's texts under installed translations. The Spanish tests run on the full
 * fixture with its game window, while the mnemonics test builds a bare frame for each of four
 * locales and looks only at its menus. Both install the translators before the frame is built and
 * remove them at the end, so that the tests after them get the untranslated texts again.
 */
#include "FrameFixture.h"
#include "RemoveTranslations.h"
#include "Translations.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTranslator>

#include <memory>

// The program as a Spanish-speaking player starts it.
class SpanishFrameTest : public FrameFixture
{
protected:
    // The translators must be in place before the base class builds the windows, so that texts
    // looked up during construction come out in Spanish. If no catalogue is found, the test stops
    // before any window is made.
    void SetUp() override
    {
        translators = installTranslations(QLocale(QLocale::Spanish, QLocale::Spain));
        ASSERT_FALSE(translators.isEmpty());
        FrameFixture::SetUp();
    }

    // Runs in the reverse order of SetUp: the fixture's own cleanup still has the translators,
    // which go last.
    void TearDown() override
    {
        FrameFixture::TearDown();
        removeTranslations(translators);
    }

    QList<QTranslator *> translators;
};

TEST_F(SpanishFrameTest, ShowsMenusControlsAndMessagesInSpanish)
{
    EXPECT_EQ(SudokuMain->File1->title(), "&Archivo");
    EXPECT_EQ(SudokuMain->New1->text(), "&Nueva partida");
    EXPECT_EQ(firstGame->LevelRadioGroup->title(), "Nivel");
    EXPECT_EQ(
        firstGame->LevelRadioGroup->items(),
        QStringList({QStringLiteral("Fácil"), QStringLiteral("Medio"), QStringLiteral("Difícil")}));

    // An open cell is needed because givens are read-only. Its flat index splits into row and
    // column: 14 gives row 1, column 5.
    const int open = openCells(firstGame).first();
    typeInto(cell(firstGame, open / 9, open % 9), 'a');
    EXPECT_EQ(statusText(), "¡No válido!");

    // Pointing at the button puts its long hint into the status bar, while the tooltip holds the
    // short one.
    pointAt(firstGame->HelpButton);
    EXPECT_EQ(statusText(), "Obtener más números");
    EXPECT_EQ(firstGame->HelpButton->toolTip(), "Ayuda");
}

// The longer Spanish heading of the solver panel is shown whole, inside its panel.
TEST_F(SpanishFrameTest, TheSolverHeadingFitsItsPanel)
{
    EXPECT_EQ(firstGame->Label1->text(), "Solucionador");
    EXPECT_GE(firstGame->Label1->width(), firstGame->Label1->sizeHint().width());
    EXPECT_TRUE(firstGame->PanelSolver->rect().contains(firstGame->Label1->geometry()));
}

// The parameter is the name of the locale whose translations are installed.
class MenuMnemonicsTest : public ::testing::TestWithParam<const char *>
{
};

// Each menu, and the menu bar itself, reaches every entry by its own Alt key.
TEST_P(MenuMnemonicsTest, AreDistinctWithinEachMenu)
{
    const QList<QTranslator *> translators = installTranslations(QLocale(GetParam()));
    const auto frame = std::make_unique<TSudokuMain>();
    // The menu bar is checked as one more menu, ahead of the menus its entries open.
    QList<QWidget *> menus{frame->SudokuMainMenu};
    for (const QAction *entry : frame->SudokuMainMenu->actions())
        menus << entry->menu();
    for (QWidget *menu : menus) {
        // A new set for each menu: the same letter may serve in two menus, but not twice in one.
        QSet<QKeySequence> keys;
        for (const QAction *action : menu->actions()) {
            if (action->isSeparator())
                continue;
            // The letter after the ampersand gives the key, so "&Archivo" becomes Alt+A. A text
            // without one gives an empty sequence, which fails the next check.
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            EXPECT_FALSE(key.isEmpty()) << action->text().toStdString();
            EXPECT_FALSE(keys.contains(key)) << action->text().toStdString();
            keys.insert(key);
        }
    }
    removeTranslations(translators);
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuMnemonicsTest,
                         ::testing::Values("en_US", "es_ES", "fr_FR", "de_DE"));
