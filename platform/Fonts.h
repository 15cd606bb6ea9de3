#pragma once

// Maps the families the windows were designed with onto fonts Debian ships.
void installFontSubstitutes();

