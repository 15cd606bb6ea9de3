#include "platform/ErrorBoxApplication.h"
#include "platform/Fonts.h"

#include <gtest/gtest.h>

// The windows under test need the program's own application object and fonts.
int main(int argc, char **argv)
{
    ErrorBoxApplication app(argc, argv);
    installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
