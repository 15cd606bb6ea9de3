#include "BevelPanel.h"
#include "Shape.h"
#include "StretchedPicture.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// As "#rrggbb", which compares at the 8-bit depth the picture holds.
QString pixel(QWidget &w, int x, int y) { return QColor(w.grab().toImage().pixel(x, y)).name(); }

const QColor PanelGreen(96, 234, 165);

} // namespace

struct PanelPixel {
    const char *what;
    BevelPanel::Bevel outer;
    BevelPanel::Bevel inner;
    BevelPanel::BorderStyle border;
    int borderWidth;
    int x;
    QPalette::ColorRole role; // QPalette::Window stands for the panel colour
};

std::ostream &operator<<(std::ostream &out, const PanelPixel &c) { return out << c.what; }

class BevelPanelTest : public ::testing::TestWithParam<PanelPixel>
{
};

// Samples the diagonal from the top-left corner, where each frame shows its
// top-left colour.
TEST_P(BevelPanelTest, PaintsTheFramesFromTheOutsideIn)
{
    const PanelPixel &c = GetParam();
    BevelPanel panel;
    panel.resize(97, 30);
    panel.setColor(PanelGreen);
    panel.setBevelOuter(c.outer);
    panel.setBevelInner(c.inner);
    panel.setBorderStyle(c.border);
    panel.setBorderWidth(c.borderWidth);

    const QColor expected = c.role == QPalette::Window ? PanelGreen : panel.palette().color(c.role);
    EXPECT_EQ(pixel(panel, c.x, c.x), expected.name()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, BevelPanelTest,
    ::testing::Values(PanelPixel{"raised outer", BevelPanel::Raised, BevelPanel::None,
                                 BevelPanel::NoBorder, 0, 0, QPalette::Light},
                      PanelPixel{"inside raised outer", BevelPanel::Raised, BevelPanel::None,
                                 BevelPanel::NoBorder, 0, 1, QPalette::Window},
                      PanelPixel{"lowered outer", BevelPanel::Lowered, BevelPanel::Raised,
                                 BevelPanel::NoBorder, 0, 0, QPalette::Dark},
                      PanelPixel{"raised inner", BevelPanel::Lowered, BevelPanel::Raised,
                                 BevelPanel::NoBorder, 0, 1, QPalette::Light},
                      PanelPixel{"single border, outer line", BevelPanel::Raised, BevelPanel::None,
                                 BevelPanel::SingleBorder, 3, 0, QPalette::Dark},
                      PanelPixel{"single border, inner line", BevelPanel::Raised, BevelPanel::None,
                                 BevelPanel::SingleBorder, 3, 1, QPalette::Shadow},
                      PanelPixel{"bevel inside the border", BevelPanel::Raised, BevelPanel::None,
                                 BevelPanel::SingleBorder, 3, 2, QPalette::Light},
                      PanelPixel{"border width gap", BevelPanel::Raised, BevelPanel::Lowered,
                                 BevelPanel::SingleBorder, 3, 5, QPalette::Window},
                      PanelPixel{"inner bevel after the gap", BevelPanel::Raised,
                                 BevelPanel::Lowered, BevelPanel::SingleBorder, 3, 6,
                                 QPalette::Dark},
                      PanelPixel{"no bevels", BevelPanel::None, BevelPanel::None,
                                 BevelPanel::NoBorder, 0, 0, QPalette::Window}));

TEST(BevelPanel, ClientRectLiesInsideTheSingleBorder)
{
    BevelPanel panel;
    panel.resize(97, 30);
    EXPECT_EQ(panel.clientRect(), QRect(0, 0, 97, 30));
    panel.setBorderStyle(BevelPanel::SingleBorder);
    EXPECT_EQ(panel.clientRect(), QRect(2, 2, 93, 26));
}

TEST(Shape, PenWidthZeroDrawsAOnePixelOutline)
{
    Shape shape;
    shape.resize(20, 20);
    shape.setBrushColor(Qt::gray);
    shape.setPenColor(Qt::blue);
    shape.setPenWidth(0);
    EXPECT_EQ(pixel(shape, 0, 0), QColor(Qt::blue).name());
    EXPECT_EQ(pixel(shape, 19, 19), QColor(Qt::blue).name());
    EXPECT_EQ(pixel(shape, 1, 1), QColor(Qt::gray).name());

    shape.setPenWidth(3);
    EXPECT_EQ(pixel(shape, 2, 2), QColor(Qt::blue).name());
    EXPECT_EQ(pixel(shape, 3, 3), QColor(Qt::gray).name());
}

TEST(StretchedPicture, FillsTheWholeWidget)
{
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    StretchedPicture view;
    view.resize(592, 406);
    view.setPicture(picture);
    EXPECT_EQ(pixel(view, 0, 0), QColor(Qt::darkGreen).name());
    EXPECT_EQ(pixel(view, 591, 405), QColor(Qt::darkGreen).name());
}
