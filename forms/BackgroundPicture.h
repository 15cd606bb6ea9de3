#pragma once

#include <QImage>

// Decoding the game windows' background needs no window, and it took several milliseconds
// before the first window showed: begun on another core while the frame is built, it is done
// by the time the first game window wants it. The decoding ends before its owner goes, so it
// never outlives the application whose image readers it uses.
class BackgroundDecoding
{
public:
    BackgroundDecoding();
    ~BackgroundDecoding();

    BackgroundDecoding(const BackgroundDecoding &) = delete;
    BackgroundDecoding &operator=(const BackgroundDecoding &) = delete;
};

// The background every game window shows, decoded once and shared; decoded here when no
// decoding was begun.
QImage backgroundPicture();
