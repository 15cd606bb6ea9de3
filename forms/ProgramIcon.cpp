#include "ProgramIcon.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

IconSquares iconSquares(int size)
{
    const int square = size / 4;
    const int rest = size - 3 * square;
    const int gap = std::max(1, int(std::lround(rest / 4.0)));
    return {(rest - 2 * gap) / 2, gap, square};
}

QImage programIconImage(int size)
{
    const IconSquares shape = iconSquares(size);
    // Only the first two entries are used.
    QList<QRgb> palette(256, qRgb(0, 0, 0));
    palette[0] = IconGreen;
    palette[1] = IconWhite;

    QImage icon(size, size, QImage::Format_Indexed8);
    icon.setColorTable(palette);
    icon.fill(0);
    for (int row = 0; row < 3; ++row) {
        const int top = shape.margin + row * (shape.square + shape.gap);
        for (int y = top; y < top + shape.square; ++y) {
            uchar *line = icon.scanLine(y);
            for (int column = 0; column < 3; ++column) {
                const int left = shape.margin + column * (shape.square + shape.gap);
                std::fill(line + left, line + left + shape.square, uchar(1));
            }
        }
    }
    return icon;
}

QIcon programIcon(int largest)
{
    QIcon icon;
    for (const int size : ProgramIconSizes) {
        if (size <= largest)
            icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    }
    return icon;
}
