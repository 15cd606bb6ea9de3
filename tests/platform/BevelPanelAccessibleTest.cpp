/*
 * Checks what a panel of labels tells assistive technology through QAccessible. The panel's value
 * is the text of its labels joined by their position, and after readAsClock() it becomes a single
 * named object without children, while an ordinary panel still offers its labels as children.
 */
#include "BevelPanelAccessible.h"
#include "AccessibilityEventLog.h"
#include "BevelPanel.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

TEST(BevelPanelAccessibleTest, ReadsItsShownLabelsFromLeftToRightAsItsValue)
{
    BevelPanel clock;
    // Created out of their order on the panel, as forms may list them.
    const QList<QPair<int, QString>> labels = {
        {71, "23"}, {8, "00"}, {40, "01"}, {30, ":"}, {62, ":"}};
    for (const auto &[left, text] : labels)
        (new QLabel(text, &clock))->move(left, 5);
    auto *hidden = new QLabel("x", &clock);
    hidden->move(90, 5);
    // The panel is never shown, so isVisible() is false for every label and only the explicit
    // hide() sets this one apart. If it counted, its place at 90 would put an x after 23.
    hidden->hide();

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&clock);
    EXPECT_EQ(accessible->text(QAccessible::Value), "00:01:23");
}

TEST(BevelPanelAccessibleTest, APanelWithoutLabelsHasNoValue)
{
    BevelPanel board;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&board)->text(QAccessible::Value), "");
}

TEST(BevelPanelAccessibleTest, AClockIsOneObjectWhoseValueAndDescriptionAreTheTime)
{
    BevelPanel clock;
    QList<QLabel *> labels;
    const QList<QPair<int, QString>> design = {
        {8, "00"}, {30, ":"}, {40, "00"}, {62, ":"}, {71, "00"}};
    for (const auto &[left, text] : design) {
        labels << new QLabel(text, &clock);
        labels.last()->move(left, 5);
    }
    readAsClock(&clock, "Game Timer");

    AccessibilityEventLog log;
    // Index 2 is the label at 40 and index 4 the one at 71, so 00:00:00 becomes 00:01:05.
    labels.at(2)->setText("01");
    labels.at(4)->setText("05");
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&clock);
    EXPECT_EQ(accessible->role(), QAccessible::Clock);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Game Timer");
    EXPECT_EQ(accessible->text(QAccessible::Value), "00:01:05");
    EXPECT_EQ(accessible->text(QAccessible::Description), "00:01:05");
    EXPECT_EQ(accessible->childCount(), 0);
    EXPECT_EQ(accessible->child(0), nullptr);
    // The time is reported by the clock as a whole, so its labels must not also announce new
    // names.
    for (QLabel *label : labels)
        EXPECT_TRUE(log.namesAt(QAccessible::NameChanged, label).isEmpty());
}

TEST(BevelPanelAccessibleTest, APanelThatIsNoClockShowsItsLabels)
{
    BevelPanel panel;
    new QLabel("Solver", &panel);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&panel);
    EXPECT_EQ(accessible->role(), QAccessible::Pane);
    EXPECT_EQ(accessible->childCount(), 1);
}
