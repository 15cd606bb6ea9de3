#include "RatedGeneration.h"

#include "ConsoleText.h"
#include "Logic.h"
#include "PuzzleText.h"
#include "RatedDeal.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>

namespace {

// The scale's ends in tenths: nothing is rated below 1.0, and no puzzle known needs 12.0.
constexpr int LowestOnScale = 10;
constexpr int HighestOnScale = 120;

// A rating with at most one decimal, in tenths; nothing when it is not one or off the scale.
std::optional<int> readTenths(const QString &text)
{
    static const QRegularExpression rating(QStringLiteral("^([0-9]{1,2})(?:\\.([0-9]))?$"));
    const QRegularExpressionMatch match = rating.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int tenths = match.captured(1).toInt() * 10 + match.captured(2).toInt();
    if (tenths < LowestOnScale || tenths > HighestOnScale)
        return std::nullopt;
    return tenths;
}

// How far a long search has come, when asked for or on a terminal: a line of standard error,
// written again each second and cleared when the search ends. Scripts reading standard error
// see none of it unless they ask.
class SearchProgress
{
public:
    SearchProgress(const DealControl &control, int puzzle, int count, bool shown)
    {
        if (!shown)
            return;
        const QString text =
            QCoreApplication::translate("RatedGeneration", "puzzle %1 of %2: %3 candidates rated")
                .arg(puzzle)
                .arg(count);
        reporter = std::thread([this, &control, text] { report(control, text); });
    }
    ~SearchProgress()
    {
        if (!reporter.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            ended = true;
        }
        wake.notify_one();
        reporter.join();
    }

private:
    void report(const DealControl &control, const QString &text)
    {
        constexpr std::chrono::seconds Interval{1};
        std::unique_lock<std::mutex> lock(mutex);
        bool written = false;
        while (!wake.wait_for(lock, Interval, [this] { return ended; })) {
            writeLine(QLatin1Char('\r') + QLatin1String(ConsoleProgramName) + QLatin1String(": ") +
                      text.arg(control.tried.load()) + QLatin1String("\033[K"));
            written = true;
        }
        if (written)
            writeLine(QStringLiteral("\r\033[K"));
    }
    static void writeLine(const QString &line)
    {
        const QByteArray bytes = line.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
        std::fflush(stderr);
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool ended = false;
    std::thread reporter;
};

} // namespace

std::optional<RatingRange> readRatingBand(const QString &text)
{
    const QStringList ends = text.split(QLatin1Char('-'));
    if (ends.size() != 2)
        return std::nullopt;
    const std::optional<int> lowest = readTenths(ends[0]);
    const std::optional<int> highest =
        ends[1].isEmpty() ? std::optional<int>(RatingRange::NoHighest) : readTenths(ends[1]);
    if (!lowest || !highest || *lowest > *highest)
        return std::nullopt;
    return RatingRange{*lowest, *highest};
}

int generateRatedPuzzles(int count, const RatingRange &ratings, uint32_t mostTries,
                         const BatchSettings &batch)
{
    // The deal rates on the classic scale.
    if (!logic::canRateStepWithin(ratings.lowestTenths, ratings.highestTenths,
                                  logic::Scale::Classic)) {
        printError(QCoreApplication::translate(
            "RatedGeneration",
            "no puzzle can be rated in this band: no step of any technique is rated there"));
        return 1;
    }
    // Each deal gets a seed of its own, as the puzzles of plain --generate do.
    const InterruptHeldOff interruptHeldOff;
    std::random_device seeds;
    for (int generated = 0; generated < count && !outputFailed() && !interruptAsked();
         ++generated) {
        DealControl control;
        control.mostTries = mostTries;
        control.workers = batch.jobs;
        std::optional<RatedPuzzle> dealt;
        {
            const SearchProgress progress(control, generated + 1, count, batch.progress);
            dealt = dealRated(ratings, seeds(), control);
        }
        if (!dealt) {
            printError(QCoreApplication::translate("RatedGeneration",
                                                   "no puzzle rated in the band among %1 "
                                                   "candidates; --max-tries allows more")
                           .arg(mostTries));
            return 1;
        }
        printOutput(PuzzleText::formatLine(dealt->givens) + '\n');
    }
    return 0;
}
