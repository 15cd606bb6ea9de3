#include "BackgroundPicture.h"

#include <future>

namespace {

QImage decodeBackground() { return QImage(QStringLiteral(":/background.jpg")); }

std::future<QImage> &decodingBackground()
{
    static std::future<QImage> decoding;
    return decoding;
}

} // namespace

void startDecodingBackground()
{
    decodingBackground() = std::async(std::launch::async, decodeBackground);
}

QImage backgroundPicture()
{
    static QImage picture;
    if (picture.isNull()) {
        std::future<QImage> &decoding = decodingBackground();
        picture = decoding.valid() ? decoding.get() : decodeBackground();
    }
    return picture;
}
