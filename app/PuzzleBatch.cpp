#include "PuzzleBatch.h"

#include "PuzzleRating.h"
#include "SolutionCount.h"

#include "UsableCores.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Puzzle = PuzzleText::Grid;
// What keeps a puzzle from being answered, in the player's language; nothing when it was.
using Refusal = std::optional<std::string>;

// What a line gets: the text printed for it, or why it could not be answered.
struct Answer {
    std::string output;
    Refusal refusal;
};
// Answers one puzzle; called on several threads at once, so it touches nothing shared.
using Answering = std::function<Answer(const Puzzle &)>;

// A line read, waiting for its answer.
struct Item {
    int number = 0;
    LineRead read = LineRead::Line;
    std::string line;
    // Where the line ends in the input, for the progress.
    std::uint64_t end = 0;
};

// A window of lines in flight for each thread: enough that a hard puzzle holds up no thread
// for long, few enough that memory stays bounded however long the input.
constexpr std::size_t LinesInFlightPerJob = 32;

volatile std::sig_atomic_t interrupted = 0;

void noteInterrupt(int) { interrupted = 1; }

bool stopAsked() { return interruptAsked() || outputFailed(); }

Answer answerLine(const Item &item, const Wording &wording, const ReadingErrorWording &readingError,
                  const Answering &answer)
{
    if (item.read == LineRead::TooLong)
        return {{}, tooLongText(wording)};
    if (isBlank(item.line))
        return {};
    const PuzzleText::Reading reading = PuzzleText::parseLine(firstField(item.line));
    return reading.grid ? answer(*reading.grid) : Answer{{}, readingError(reading.error)};
}

// Hours, minutes and seconds, as clocks show them.
std::string clockText(long seconds)
{
    const auto twoDigits = [](long value) {
        return std::string(value < 10 ? "0" : "") + std::to_string(value);
    };
    return std::to_string(seconds / 3600) + ':' + twoDigits(seconds / 60 % 60) + ':' +
           twoDigits(seconds % 60);
}

// How far a batch has come, on a line of standard error written again each second and
// cleared at the end.
class BatchProgress
{
public:
    BatchProgress(bool shown, std::uint64_t inputSize, const Wording &wording)
        : shown(shown), inputSize(inputSize), wording(wording)
    {}
    ~BatchProgress()
    {
        if (written)
            write("\r\033[K");
    }

    void answered(int lines, std::uint64_t bytes)
    {
        if (!shown)
            return;
        const Clock::time_point now = Clock::now();
        if (now < nextReport)
            return;
        nextReport = now + std::chrono::seconds(1);
        const double seconds = std::chrono::duration<double>(now - start).count();
        const std::string perSecond = std::to_string(std::lround(lines / std::max(seconds, 1e-3)));
        std::string text;
        if (inputSize > bytes && bytes > 0)
            text = wording(CATALOGUE_TEXT("BatchCommands", "%1 lines done, %2 a second, %3 left"),
                           {std::to_string(lines), perSecond,
                            clockText(std::lround(seconds * static_cast<double>(inputSize - bytes) /
                                                  static_cast<double>(bytes)))});
        else
            text = wording(CATALOGUE_TEXT("BatchCommands", "%1 lines done, %2 a second"),
                           {std::to_string(lines), perSecond});
        write('\r' + std::string(ConsoleProgramName) + ": " + text + "\033[K");
        written = true;
    }

private:
    using Clock = std::chrono::steady_clock;

    static void write(const std::string &text)
    {
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
    }

    const bool shown;
    const std::uint64_t inputSize;
    const Wording &wording;
    const Clock::time_point start = Clock::now();
    Clock::time_point nextReport = start + std::chrono::seconds(1);
    bool written = false;
};

// Answers the lines of an input in their order, on the calling thread or on several, printing
// each answer as soon as the lines before it have theirs.
class LineBatch
{
public:
    LineBatch(const PuzzleInput &input, const BatchSettings &settings, const Wording &wording,
              const ReadingErrorWording &readingError, const Answering &answer)
        : lines(input.lines), typed(input.typed), jobs(std::max(1, settings.jobs)),
          wording(wording), readingError(readingError), answer(answer),
          progress(settings.progress, input.size, wording)
    {}

    int run()
    {
        // Threads would only cost a single line, or one typed at a time, its start-up.
        std::deque<Item> firstLines;
        while (firstLines.size() < 2 && (!typed || firstLines.empty()) && readItem(firstLines)) {
        }
        if (jobs == 1 || typed || inputEnded)
            runHere(firstLines);
        else
            runOnThreads(std::move(firstLines));
        return status;
    }

private:
    struct Slot {
        Item item;
        Answer answer;
        bool done = false;
    };

    // Reads the next line into items; false at the end of the input.
    template <typename Items> bool readItem(Items &items)
    {
        Item item;
        item.read = reader.next(item.line, true);
        if (item.read == LineRead::End) {
            inputEnded = true;
            return false;
        }
        item.number = ++linesRead;
        item.end = reader.bytesRead();
        items.push_back({std::move(item)});
        return true;
    }

    void print(const Item &item, const Answer &answered)
    {
        if (!answered.output.empty())
            printOutput(answered.output);
        if (answered.refusal) {
            reportLine(item.number, *answered.refusal, wording);
            status = 1;
        }
        progress.answered(item.number, item.end);
    }

    void runHere(std::deque<Item> &items)
    {
        while (!stopAsked() && (!items.empty() || (!inputEnded && readItem(items)))) {
            print(items.front(), answerLine(items.front(), wording, readingError, answer));
            items.pop_front();
        }
    }

    void runOnThreads(std::deque<Item> firstLines)
    {
        for (Item &item : firstLines)
            window.push_back({std::move(item), {}, false});
        std::vector<std::thread> workers;
        {
            // Ctrl+C comes to the thread that reads and prints, which stops the batch.
            sigset_t interrupt;
            sigemptyset(&interrupt);
            sigaddset(&interrupt, SIGINT);
            sigset_t before;
            pthread_sigmask(SIG_BLOCK, &interrupt, &before);
            for (int job = 0; job < jobs; ++job)
                workers.emplace_back(&LineBatch::work, this);
            pthread_sigmask(SIG_SETMASK, &before, nullptr);
        }
        readAndPrint();
        {
            const std::lock_guard<std::mutex> lock(mutex);
            ended = true;
        }
        workReady.notify_all();
        for (std::thread &worker : workers)
            worker.join();
    }

    void readAndPrint()
    {
        const std::size_t mostInFlight = LinesInFlightPerJob * static_cast<std::size_t>(jobs);
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            while (!window.empty() && window.front().done) {
                const Slot slot = std::move(window.front());
                window.pop_front();
                --claimed;
                lock.unlock();
                print(slot.item, slot.answer);
                lock.lock();
            }
            if (stopAsked() || (inputEnded && window.empty()))
                return;
            if (!inputEnded && window.size() < mostInFlight) {
                lock.unlock();
                std::vector<Item> read;
                readItem(read);
                lock.lock();
                for (Item &item : read)
                    window.push_back({std::move(item), {}, false});
                workReady.notify_one();
                continue;
            }
            // Waking now and then notices Ctrl+C, which no thread can be told of.
            answerReady.wait_for(lock, std::chrono::milliseconds(100));
        }
    }

    void work()
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            workReady.wait(lock, [this] { return ended || claimed < window.size(); });
            if (ended)
                return;
            // The deque keeps the slot where it is while lines are added behind it, and the
            // printing thread takes it away only once it is done.
            Slot &slot = window[claimed++];
            lock.unlock();
            slot.answer = answerLine(slot.item, wording, readingError, answer);
            lock.lock();
            slot.done = true;
            answerReady.notify_one();
        }
    }

    std::istream &lines;
    LineReader reader{lines};
    const bool typed;
    const int jobs;
    const Wording &wording;
    const ReadingErrorWording &readingError;
    const Answering &answer;
    BatchProgress progress;
    int status = 0;
    int linesRead = 0;
    bool inputEnded = false;

    std::mutex mutex;
    std::condition_variable workReady;
    std::condition_variable answerReady;
    // The lines read and not yet printed, in their order; the first claimed of them are being
    // answered or are done.
    std::deque<Slot> window;
    std::size_t claimed = 0;
    bool ended = false;
};

// Calls answer with the puzzle of each line of input; blank lines are skipped. A line that
// is not a puzzle, or whose puzzle answer refuses, is reported with its reason and the
// other lines are still answered. Returns 1 when any line was reported.
int answerEachPuzzle(const PuzzleInput &input, const BatchSettings &settings,
                     const Wording &wording, const ReadingErrorWording &readingError,
                     const Answering &answer)
{
    return LineBatch(input, settings, wording, readingError, answer).run();
}


const char *countWord(int count) { return count == 0 ? "0" : count == 1 ? "1" : "many"; }

// One decimal with a point, whatever the locale says.
std::string formatRating(double rating)
{
    const long tenths = std::lround(rating * 10);
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10);
}

} // namespace

LineReader::LineReader(std::istream &input) : buffer(*input.rdbuf()) {}

int LineReader::take()
{
    const int character = buffer.sbumpc();
    if (character != std::char_traits<char>::eof())
        ++bytes;
    return character;
}

LineRead LineReader::next(std::string &line, bool skipRest)
{
    line.clear();
    int character = take();
    if (character == std::char_traits<char>::eof())
        return LineRead::End;
    const auto endsLine = [](int c) {
        return c == std::char_traits<char>::eof() || c == '\n' || c == '\r';
    };
    LineRead read = LineRead::Line;
    for (; !endsLine(character); character = take()) {
        if (line.size() == LongestLine) {
            while (skipRest && !endsLine(character))
                character = take();
            read = LineRead::TooLong;
            break;
        }
        line += static_cast<char>(character);
    }
    if (character == '\r' && buffer.sgetc() == '\n')
        take();
    if (first)
        line.erase(0, line.size() - PuzzleText::withoutByteOrderMark(line).size());
    first = false;
    return read;
}

bool isBlank(std::string_view line)
{
    return line.find_first_not_of(" \t\r\v\f") == std::string_view::npos;
}

std::string_view firstField(std::string_view line) { return line.substr(0, line.find('\t')); }

void reportLine(int number, const std::string &reason, const Wording &wording)
{
    printError(
        wording(CATALOGUE_TEXT("BatchCommands", "line %1: %2"), {std::to_string(number), reason}));
}

std::string tooLongText(const Wording &wording)
{
    return wording(CATALOGUE_TEXT("BatchCommands", "the line is longer than %1 characters"),
                   {std::to_string(LongestLine)});
}

int readPuzzles(const std::string &file, const Wording &wording,
                const std::function<int(const PuzzleInput &)> &command)
{
    const InterruptHeldOff interruptHeldOff;
    if (file.empty() || file == "-") {
        // A closed standard input reads as nothing, and a directory too: each is told as a
        // file that cannot be read would be, and not taken for an empty input. The launcher
        // holds the place of a closed one with one open for writing only.
        const int flags = fcntl(STDIN_FILENO, F_GETFL);
        struct stat status;
        const int error = flags == -1                         ? errno
                          : (flags & O_ACCMODE) == O_WRONLY   ? EBADF
                          : fstat(STDIN_FILENO, &status) != 0 ? errno
                          : S_ISDIR(status.st_mode)           ? EISDIR
                                                              : 0;
        if (error != 0) {
            printError(
                wording(CATALOGUE_TEXT("BatchCommands", "cannot read the standard input: %1"),
                        {std::strerror(error)}));
            return 1;
        }
        const std::uint64_t size =
            S_ISREG(status.st_mode) ? static_cast<std::uint64_t>(status.st_size) : 0;
        return command({std::cin, size, isatty(STDIN_FILENO) != 0});
    }
    std::ifstream input(file, std::ios::binary);
    // A directory opens like a file and then reads as nothing.
    if (!input || std::filesystem::is_directory(file)) {
        const int error = !input ? errno : EISDIR;
        printError(wording(CATALOGUE_TEXT("BatchCommands", "cannot read '%1': %2"),
                           {file, std::strerror(error)}));
        return 1;
    }
    std::error_code noSize;
    const std::uintmax_t size = std::filesystem::is_regular_file(file, noSize)
                                    ? std::filesystem::file_size(file, noSize)
                                    : 0;
    return command({input, noSize ? 0 : static_cast<std::uint64_t>(size), false});
}

InterruptHeldOff::InterruptHeldOff()
{
    interrupted = 0;
    struct sigaction stop = {};
    stop.sa_handler = noteInterrupt;
    sigemptyset(&stop.sa_mask);
    // No restart: a read waiting for a typed line ends, and the command stops.
    sigaction(SIGINT, &stop, &before);
    // A program started with Ctrl+C ignored keeps ignoring it.
    if (before.sa_handler == SIG_IGN)
        sigaction(SIGINT, &before, nullptr);
}

InterruptHeldOff::~InterruptHeldOff()
{
    sigaction(SIGINT, &before, nullptr);
    if (interrupted == 0)
        return;
    std::fflush(stdout);
    raise(SIGINT);
}

bool interruptAsked() { return interrupted != 0; }

BatchSettings defaultBatchSettings() { return {usableCores(), isatty(STDERR_FILENO) != 0}; }

int solvePuzzles(const PuzzleInput &input, const BatchSettings &settings, const Wording &wording,
                 const ReadingErrorWording &readingError)
{
    return answerEachPuzzle(input, settings, wording, readingError, [](const Puzzle &puzzle) {
        Puzzle solution = puzzle;
        const int count = countSolutionsOf(puzzle.data(), solution.data());
        return Answer{PuzzleText::formatLine(solution) + '\t' + countWord(count) + '\n', {}};
    });
}

int ratePuzzles(const PuzzleInput &input, const BatchSettings &settings, bool withPearlAndDiamond,
                logic::Scale scale, const Wording &wording, const ReadingErrorWording &readingError)
{
    return answerEachPuzzle(input, settings, wording, readingError, [&](const Puzzle &puzzle) {
        const PuzzleRating rating = ratePuzzle(puzzle.data(), scale);
        switch (rating.verdict) {
        case PuzzleRating::Verdict::Rated:
            break;
        case PuzzleRating::Verdict::NoSolution:
            return Answer{
                {}, wording(CATALOGUE_TEXT("BatchCommands", "the puzzle has no solution"), {})};
        case PuzzleRating::Verdict::ManySolutions:
            return Answer{
                {},
                wording(CATALOGUE_TEXT("BatchCommands", "the puzzle has more than one solution"),
                        {})};
        case PuzzleRating::Verdict::Unsolved:
            return Answer{
                {},
                wording(CATALOGUE_TEXT("BatchCommands", "logic alone does not solve the puzzle"),
                        {})};
        }
        const std::string hardest = rating.hardest ? logic::techniqueName(*rating.hardest) : "";
        std::string line =
            PuzzleText::formatLine(puzzle) + '\t' + formatRating(rating.rating) + '\t' + hardest;
        if (withPearlAndDiamond)
            line += '\t' + formatRating(rating.pearl) + '\t' + formatRating(rating.diamond);
        return Answer{line + '\n', {}};
    });
}
