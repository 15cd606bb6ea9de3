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

BackgroundDecoding::BackgroundDecoding()
{
    decodingBackground() = std::async(std::launch::async, decodeBackground);
}

BackgroundDecoding::~BackgroundDecoding()
{
    if (decodingBackground().valid())
        decodingBackground().wait();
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
