#pragma once

#include <QIcon>
#include <QImage>

// Where the icon's nine squares fall at one size. The 48-pixel design has 3-pixel margins and
// gaps and 12-pixel squares; every other size keeps that 3:12 proportion on whole pixels, so
// no edge is blurred.
struct IconSquares {
    int margin;
    int gap;
    int square;
};
IconSquares iconSquares(int size);

// Every size the program and the desktop show the icon at; 96 serves a 48-pixel picture on a
// screen that doubles every pixel.
inline constexpr int ProgramIconSizes[] = {16, 24, 32, 48, 64, 96, 128, 256};

inline constexpr QRgb IconGreen = qRgb(0x60, 0xEA, 0xA5);
inline constexpr QRgb IconWhite = qRgb(0xFF, 0xFF, 0xFF);

// The nine white squares on mint green at size pixels, in a 256-colour table, as the icon was
// drawn in 256 colours.
QImage programIconImage(int size);

// The program's icon with every size it is drawn at up to largest pixels, so the window, the
// task bar and the About box show it crisp at any scale. Drawn rather than decoded: the
// smallest size is needed before the first window shows.
QIcon programIcon(int largest = 256);
