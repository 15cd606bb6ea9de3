// Draws the program icon at every size and the game window's background picture, and
// synthesizes the fanfare, into the folder given as the only argument.
// Everything is computed from fixed numbers, so running it again gives the
// same files.

#include "ProgramIcon.h"

#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// The 48-pixel design as a drawing, for desktops that scale icons themselves.
bool writeScalableIcon(const QString &path)
{
    const int size = 48;
    const IconSquares shape = iconSquares(size);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QTextStream out(&file);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << size << "\" height=\"" << size
        << "\" viewBox=\"0 0 " << size << ' ' << size << "\">\n";
    out << "  <rect width=\"" << size << "\" height=\"" << size << "\" fill=\""
        << QColor(IconGreen).name() << "\"/>\n";
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            out << "  <rect x=\"" << shape.margin + column * (shape.square + shape.gap) << "\" y=\""
                << shape.margin + row * (shape.square + shape.gap) << "\" width=\"" << shape.square
                << "\" height=\"" << shape.square << "\" fill=\"" << QColor(IconWhite).name()
                << "\"/>\n";
        }
    }
    out << "</svg>\n";
    out.flush();
    return out.status() == QTextStream::Ok;
}

// The desktop's copies of the icon the program draws for itself.
bool writeIcons(const QDir &folder)
{
    if (!folder.mkpath(QStringLiteral("icons")))
        return false;
    for (const int size : ProgramIconSizes) {
        const QString path = folder.filePath(QStringLiteral("icons/%1.png").arg(size));
        if (!programIconImage(size).save(path, "PNG"))
            return false;
    }
    return writeScalableIcon(folder.filePath(QStringLiteral("icons/icon.svg")));
}

// A small fixed-seed generator, so the texture never depends on the C library.
class Noise
{
public:
    int next(int range)
    {
        m_state = m_state * 1103515245u + 12345u;
        return int((m_state >> 16) % unsigned(range));
    }

private:
    std::uint32_t m_state = 20240611u;
};

bool writeBackground(const QString &path)
{
    const int width = 596;
    const int height = 447;
    const int grain = 3;

    QImage picture(width, height, QImage::Format_RGB32);
    Noise noise;
    // The grain is made of small blocks, which keeps the texture quiet and
    // the JPEG small.
    for (int y = 0; y < height; y += grain) {
        for (int x = 0; x < width; x += grain) {
            const int shade = 226 + noise.next(7);
            const QRgb colour = qRgb(shade, shade, shade - 3);
            for (int dy = 0; dy < grain && y + dy < height; ++dy) {
                for (int dx = 0; dx < grain && x + dx < width; ++dx)
                    picture.setPixel(x + dx, y + dy, colour);
            }
        }
    }

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(15);
    painter.setFont(font);
    painter.setPen(QColor(204, 204, 200));

    const int rowStep = 26;
    const int columnStep = 22;
    int digit = 0;
    for (int row = 0, y = 18; y < height + rowStep; ++row, y += rowStep) {
        // Every other row is shifted half a step, as in a printed pattern.
        const int shift = (row % 2) * columnStep / 2;
        for (int x = 4 + shift - columnStep; x < width; x += columnStep) {
            painter.drawText(x, y, QString::number(digit % 9 + 1));
            ++digit;
        }
    }
    painter.end();
    return picture.save(path, "JPG", 70);
}

struct Note {
    double start;  // beats
    double length; // beats
    int pitch;     // MIDI note number; 60 is middle C
};

QVector<Note> fanfareNotes()
{
    enum {
        B4 = 71,
        C5 = 72,
        D5 = 74,
        E5 = 76,
        F5 = 77,
        G4 = 67,
        A4 = 69,
        G5 = 79,
        A5 = 81,
        C6 = 84,
        D6 = 86
    };
    const double third = 1.0 / 3.0;
    const QVector<std::pair<double, int>> melody = {
        {third, G4}, {third, G4}, {third, G4}, {1, C5},     {1, E5},     {2, G5},     {0.5, E5},
        {0.5, G5},   {3, C6},     {0.5, 0},    {third, A4}, {third, A4}, {third, A4}, {1, D5},
        {1, F5},     {2, A5},     {0.5, F5},   {0.5, A5},   {2, D6},     {third, G5}, {third, G5},
        {third, G5}, {0.5, E5},   {0.5, C5},   {1, G5},     {1, E5},     {0.5, F5},   {0.5, D5},
        {1, B4},     {third, C5}, {third, E5}, {third, G5},
    };
    QVector<Note> notes;
    double beat = 0;
    for (const auto &[length, pitch] : melody) {
        if (pitch != 0)
            notes.append({beat, length, pitch});
        beat += length;
    }
    // The closing chord rings out over the last beats.
    for (const int pitch : {C5, E5, G5, C6})
        notes.append({beat, 5, pitch});
    return notes;
}

double brassTone(double phase)
{
    // A few falling harmonics give a bright, trumpet-like colour.
    const double harmonics[] = {1.0, 0.6, 0.4, 0.25, 0.15, 0.08};
    double value = 0;
    for (int h = 0; h < 6; ++h)
        value += harmonics[h] * std::sin(phase * (h + 1));
    return value;
}

double envelope(double t, double length)
{
    const double attack = 0.02;
    const double decay = 0.08;
    const double release = 0.06;
    double level = 1.0;
    if (t < attack)
        level = t / attack;
    else if (t < attack + decay)
        level = 1.0 - 0.3 * (t - attack) / decay;
    else
        level = 0.7 * std::exp(-0.35 * (t - attack - decay));
    if (t > length - release)
        level *= std::max(0.0, (length - t) / release);
    return level;
}

bool writeFanfare(const QString &path)
{
    const int rate = 11025;
    const double secondsPerBeat = 0.5;
    const double seconds = 15.0;
    const double pi = std::acos(-1.0);

    QVector<double> mix(int(seconds * rate), 0.0);
    for (const Note &note : fanfareNotes()) {
        const double frequency = 440.0 * std::pow(2.0, (note.pitch - 69) / 12.0);
        const double length = note.length * secondsPerBeat;
        const int first = int(note.start * secondsPerBeat * rate);
        const int count = int(length * rate);
        for (int i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = double(i) / rate;
            const double vibrato = 0.004 * std::sin(2 * pi * 5.5 * t) * std::min(1.0, t / 0.3);
            const double phase = 2 * pi * frequency * t * (1.0 + vibrato);
            mix[first + i] += envelope(t, length) * brassTone(phase);
        }
    }

    double peak = 0;
    for (const double value : mix)
        peak = std::max(peak, std::abs(value));
    const double gain = peak > 0 ? 0.9 / peak : 0;

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 dataSize = quint32(mix.size());
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataSize);
    out.writeRawData("WAVE", 4);
    out.writeRawData("fmt ", 4);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate) << quint16(1)
        << quint16(8);
    out.writeRawData("data", 4);
    out << dataSize;
    for (const double value : mix)
        out << quint8(std::lround(128 + 127 * gain * value));
    return out.status() == QDataStream::Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown; the offscreen platform lets it run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: make-resources <output folder>\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const bool written = writeIcons(folder) &&
                         writeBackground(folder.filePath(QStringLiteral("background.jpg"))) &&
                         writeFanfare(folder.filePath(QStringLiteral("fanfare.wav")));
    if (!written) {
        err << "make-resources: could not write into " << folder.absolutePath() << "\n";
        return 1;
    }
    return 0;
}
