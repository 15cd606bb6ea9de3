#include "BackgroundPicture.h"

#include <gtest/gtest.h>

// The suite runs in a process of its own, so here the picture comes from the decoding begun
// ahead, as at start-up, and not from an earlier window.
TEST(BackgroundPictureTest, DecodedAheadIsTheDesignedPicture)
{
    const QImage designed(QStringLiteral(":/background.jpg"));
    ASSERT_EQ(designed.size(), QSize(596, 447));
    const BackgroundDecoding decoding;
    EXPECT_EQ(backgroundPicture(), designed);
    EXPECT_EQ(backgroundPicture().constBits(), backgroundPicture().constBits())
        << "every window shares the one decoded picture";
}
