#ifndef FONTS_H
#define FONTS_H

// Maps the families the windows were designed with onto fonts Debian ships.
void installFontSubstitutes();

#endif
