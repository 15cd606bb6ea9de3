#include "BevelPanel.h"
#include "RadioGroup.h"
#include "Shape.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

const QColor PanelGreen(96, 234, 165);

QImage renderAt(QWidget &w, int ratio)
{
    QImage image(w.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    w.render(&image);
    return image;
}

std::unique_ptr<QWidget> framedPanel()
{
    auto panel = std::make_unique<BevelPanel>();
    panel->resize(40, 30);
    panel->setColor(PanelGreen);
    panel->setBevelOuter(BevelPanel::Raised);
    panel->setBevelInner(BevelPanel::Lowered);
    panel->setBorderStyle(BevelPanel::SingleBorder);
    panel->setBorderWidth(3);
    return panel;
}

std::unique_ptr<QWidget> outlinedShape()
{
    auto shape = std::make_unique<Shape>();
    shape->resize(20, 20);
    shape->setBrushColor(Qt::gray);
    shape->setPenColor(Qt::blue);
    shape->setPenWidth(1);
    return shape;
}

// No caption and no items, so that only the etched frame crosses the sampled lines.
std::unique_ptr<QWidget> emptyRadioGroup()
{
    auto group = std::make_unique<RadioGroup>();
    group->resize(73, 105);
    group->setColor(PanelGreen);
    return group;
}

// With its caption, whose height sets where the frame's top line runs; sampled right of it.
std::unique_ptr<QWidget> captionedRadioGroup()
{
    auto group = std::make_unique<RadioGroup>(QStringLiteral("Level"));
    group->resize(73, 105);
    group->setColor(PanelGreen);
    return group;
}

} // namespace

struct SampledLine {
    const char *what;
    std::function<std::unique_ptr<QWidget>()> make;
    Qt::Orientation orientation;
    int at; // the row of a horizontal line, the column of a vertical one, in logical pixels
};

std::ostream &operator<<(std::ostream &out, const SampledLine &c) { return out << c.what; }

class HighDpiPaintingTest : public ::testing::TestWithParam<SampledLine>
{
};

// On a screen with two device pixels to the logical pixel, every logical pixel of a frame
// must become a solid 2x2 block of its colour: no line thinned, shifted or blended into
// its neighbours.
TEST_P(HighDpiPaintingTest, DoublesEveryLogicalPixel)
{
    const SampledLine &c = GetParam();
    const std::unique_ptr<QWidget> widget = c.make();
    const QImage single = renderAt(*widget, 1);
    const QImage twice = renderAt(*widget, 2);
    const bool horizontal = c.orientation == Qt::Horizontal;
    const int length = horizontal ? widget->width() : widget->height();

    QStringList differences;
    for (int along = 0; along < 2 * length; ++along) {
        for (int across = 2 * c.at; across <= 2 * c.at + 1; ++across) {
            const QPoint device = horizontal ? QPoint(along, across) : QPoint(across, along);
            const QColor expected = single.pixelColor(device.x() / 2, device.y() / 2);
            const QColor drawn = twice.pixelColor(device);
            if (drawn != expected) {
                differences << QStringLiteral("(%1,%2) %3 instead of %4")
                                   .arg(device.x())
                                   .arg(device.y())
                                   .arg(drawn.name(), expected.name());
            }
        }
    }
    EXPECT_TRUE(differences.isEmpty()) << differences.join(QStringLiteral("; ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Frames, HighDpiPaintingTest,
    ::testing::Values(SampledLine{"bevel panel, left and right", framedPanel, Qt::Horizontal, 15},
                      SampledLine{"bevel panel, top and bottom", framedPanel, Qt::Vertical, 20},
                      SampledLine{"shape, left and right", outlinedShape, Qt::Horizontal, 10},
                      SampledLine{"shape, top and bottom", outlinedShape, Qt::Vertical, 10},
                      SampledLine{"radio group, left and right", emptyRadioGroup, Qt::Horizontal,
                                  60},
                      SampledLine{"radio group, top and bottom", emptyRadioGroup, Qt::Vertical, 36},
                      SampledLine{"captioned radio group, top and bottom", captionedRadioGroup,
                                  Qt::Vertical, 64}));
