#include "ProgramIcon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

const QRgb Green = qRgb(0x60, 0xEA, 0xA5);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);

// The nine squares at one size, in whole pixels: the margin around them, their side and
// the gap between them.
struct IconShape {
    int size;
    int margin;
    int square;
    int gap;
};

// Where a coordinate falls on a square of the design.
bool onSquare(const IconShape &shape, int at)
{
    const int offset = at - shape.margin;
    const int pitch = shape.square + shape.gap;
    return offset >= 0 && offset < 3 * pitch - shape.gap && offset % pitch < shape.square;
}

// Every pixel is either the green ground or the white of a square, exactly where the
// design puts it: no blending, so no blur.
void expectDrawnAs(const QImage &image, const IconShape &shape)
{
    ASSERT_EQ(image.size(), QSize(shape.size, shape.size));
    for (int y = 0; y < shape.size; ++y) {
        for (int x = 0; x < shape.size; ++x) {
            const QRgb wanted = onSquare(shape, x) && onSquare(shape, y) ? White : Green;
            ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, wanted & 0xFFFFFF)
                << shape.size << " px icon at " << x << "," << y;
        }
    }
}

const IconShape Shapes[] = {
    {16, 1, 4, 1},  {24, 1, 6, 2},  {32, 2, 8, 2},   {48, 3, 12, 3},
    {64, 4, 16, 4}, {96, 6, 24, 6}, {128, 8, 32, 8}, {256, 16, 64, 16},
};

} // namespace

TEST(ProgramIconTest, HoldsEverySizeDrawnSharpOnWholePixels)
{
    const QIcon icon = programIcon();
    ASSERT_EQ(icon.availableSizes().size(), int(std::size(Shapes)));
    for (const IconShape &shape : Shapes) {
        SCOPED_TRACE(shape.size);
        const QSize size(shape.size, shape.size);
        EXPECT_TRUE(icon.availableSizes().contains(size));
        expectDrawnAs(icon.pixmap(size, 1.0).toImage(), shape);
    }
}

TEST(ProgramIconTest, DoublePixelsGetTheTwiceAsLargeDrawing)
{
    const QPixmap picture = programIcon().pixmap(QSize(48, 48), 2.0);
    EXPECT_EQ(picture.deviceIndependentSize(), QSizeF(48, 48));
    EXPECT_EQ(picture.devicePixelRatio(), 2.0);
    expectDrawnAs(picture.toImage(), {96, 6, 24, 6});
}

TEST(ProgramIconTest, CanLeaveOutTheLargeSizes)
{
    const QList<QSize> sizes = programIcon(48).availableSizes();
    EXPECT_EQ(sizes.size(), 4);
    for (const QSize &size : sizes)
        EXPECT_LE(size.width(), 48);
}
