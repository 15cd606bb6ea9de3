#include "ErrorBoxApplication.h"

#include <gtest/gtest.h>

// The widgets under test need an application object, and the error box tests
// need it to be the program's own kind.
int main(int argc, char **argv)
{
    ErrorBoxApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
