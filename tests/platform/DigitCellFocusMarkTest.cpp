#include "DigitCell.h"

#include <QFont>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The points of the image that show exactly the colour, as (x, y) pairs.
QList<QPoint> pointsOf(const QImage &image, const QColor &color)
{
    QList<QPoint> points;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (QColor(image.pixel(x, y)) == color)
                points << QPoint(x, y);
        }
    }
    return points;
}

QString colorAt(const QImage &image, int x, int y) { return QColor(image.pixel(x, y)).name(); }

} // namespace

struct Appearance {
    const char *what;
    QColor font;
    bool readOnly;
};

std::ostream &operator<<(std::ostream &out, const Appearance &a) { return out << a.what; }

// The four ways a board cell looks, each with a digit, next to a second cell that takes the
// focus away.
class DigitCellFocusMarkTest : public ::testing::TestWithParam<Appearance>
{
protected:
    void SetUp() override
    {
        QFont font;
        font.setPixelSize(19);
        for (DigitCell *c : {&cell, &other}) {
            c->setFont(font);
            c->resize(30, 30);
        }
        other.move(40, 0);
        cell.setText("8");
        cell.setFontColor(GetParam().font);
        cell.setReadOnly(GetParam().readOnly);
        window.resize(80, 40);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QImage lookWithFocusOn(DigitCell *focused)
    {
        focused->setFocus(Qt::OtherFocusReason);
        return cell.grab().toImage();
    }

    QWidget window;
    DigitCell cell{&window};
    DigitCell other{&window};
};

TEST_P(DigitCellFocusMarkTest, FramesTheFocusedCellInBlackAndKeepsItsDigitAndGround)
{
    const QImage unfocused = lookWithFocusOn(&other);
    const QImage focused = lookWithFocusOn(&cell);
    const int last = cell.width() - 1;
    const int middle = cell.width() / 2;

    for (const QPoint &edge : {QPoint(0, middle), QPoint(1, middle), QPoint(last, middle),
                               QPoint(middle, 0), QPoint(middle, last - 1)}) {
        EXPECT_EQ(colorAt(focused, edge.x(), edge.y()), "#000000") << edge.x() << "," << edge.y();
        EXPECT_NE(colorAt(unfocused, edge.x(), edge.y()), "#000000") << edge.x() << "," << edge.y();
    }
    EXPECT_EQ(colorAt(focused, 4, 4), "#ffffff");
    EXPECT_EQ(colorAt(unfocused, 4, 4), "#ffffff");

    // Every point of the digit keeps its colour; an editable cell adds its text cursor.
    const QList<QPoint> digit = pointsOf(unfocused, GetParam().font);
    ASSERT_FALSE(digit.isEmpty());
    const QList<QPoint> digitFocused = pointsOf(focused, GetParam().font);
    for (const QPoint &point : digit)
        EXPECT_TRUE(digitFocused.contains(point)) << point.x() << "," << point.y();
    if (GetParam().readOnly) {
        EXPECT_EQ(digitFocused, digit);
    }
}

INSTANTIATE_TEST_SUITE_P(Appearances, DigitCellFocusMarkTest,
                         ::testing::Values(Appearance{"given", Qt::red, true},
                                           Appearance{"revealed", Qt::blue, true},
                                           Appearance{"confirmed", QColor(0, 96, 0), true},
                                           Appearance{"typed", Qt::black, false}));
