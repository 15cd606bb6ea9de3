#pragma once

#include <QString>

// A time as a player hears it: "1 hour 12 minutes 5 seconds". Parts that are zero are left
// out, but a time of nothing is "0 seconds".
QString timeInWords(int hours, int minutes, int seconds);
