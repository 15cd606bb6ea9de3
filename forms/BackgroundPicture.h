#pragma once

#include <QImage>

// Decoding the game windows' background needs no window, and on a loaded machine it took a
// tenth of the time to the first window: begun on another core as the program starts, it is
// done by the time the first game window wants it.
void startDecodingBackground();

// The background every game window shows, decoded once and shared.
QImage backgroundPicture();
