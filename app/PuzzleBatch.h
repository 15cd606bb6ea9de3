#pragma once

#include "ConsoleOutput.h"
#include "PuzzleText.h"
#include "logic/Logic.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <string_view>

#include <signal.h>

// The batch commands that read puzzles a line each, without Qt: solving and rating, and the
// reading of lines that explaining shares. Messages are worded by the caller's wording, in
// the player's language.

// A line longer than this holds no puzzle, and is not kept in memory to be told so.
constexpr std::size_t LongestLine = 1024;

enum class LineRead { Line, TooLong, End };

// The lines of an input one at a time, as editors write them: a line ends at LF, CRLF or CR
// alone, and a byte-order mark before the first is no part of it.
class LineReader
{
public:
    explicit LineReader(std::istream &input);

    // Reads the next line into line, without its line end. A line longer than LongestLine is
    // given up at once; with skipRest its rest is read past without being kept, so that the
    // line after it can be read.
    LineRead next(std::string &line, bool skipRest);
    // The bytes read so far, line ends included.
    std::uint64_t bytesRead() const { return bytes; }

private:
    int take();

    std::streambuf &buffer;
    bool first = true;
    std::uint64_t bytes = 0;
};
bool isBlank(std::string_view line);
// What the commands print can be read back: a puzzle is the first field of its line, and the
// rating or count after a tab is not part of it.
std::string_view firstField(std::string_view line);

// Words why a line holds no puzzle, in the player's language.
using ReadingErrorWording = std::function<std::string(const PuzzleText::Error &)>;

// Reports on standard error that line number could not be answered, and why.
void reportLine(int number, const std::string &reason, const Wording &wording);
std::string tooLongText(const Wording &wording);

// While it lives, Ctrl+C asks the command to stop between lines instead of ending the program
// in the middle of one; when it goes, what was printed is written out whole and the program
// ends as interrupted, as it would have.
class InterruptHeldOff
{
public:
    InterruptHeldOff();
    ~InterruptHeldOff();
    InterruptHeldOff(const InterruptHeldOff &) = delete;
    InterruptHeldOff &operator=(const InterruptHeldOff &) = delete;

private:
    struct sigaction before = {};
};
// Whether Ctrl+C asked the command to stop.
bool interruptAsked();

// An input of puzzles, and what is known of it before it is read.
struct PuzzleInput {
    std::istream &lines;
    // Its size in bytes when it is a file, which tells how much is left; 0 otherwise.
    std::uint64_t size = 0;
    // Typed at a terminal: each line is answered as soon as it is typed, not after the next.
    bool typed = false;
};

// Runs command on the puzzles of file, or of standard input when file is empty or "-". A
// puzzle is the first field of its line, up to a tab, blanks around it ignored; a line
// longer than 1024 characters is refused without being kept. A file or standard input that
// cannot be read (a directory, a closed input) is reported, and the command is not run.
// Ctrl+C stops the command between lines: what it printed is written out whole, and then
// the program ends as interrupted.
int readPuzzles(const std::string &file, const Wording &wording,
                const std::function<int(const PuzzleInput &)> &command);

// How a batch of lines is answered.
struct BatchSettings {
    // The threads that answer lines; with one, the lines are answered on the calling thread.
    int jobs = 1;
    // Whether a line on standard error tells how far the batch has come.
    bool progress = false;
};
// A thread for each core the process may use, and progress shown on a terminal.
BatchSettings defaultBatchSettings();

// Each puzzle's solution (the puzzle itself when it has none), a tab and 0, 1 or many.
int solvePuzzles(const PuzzleInput &input, const BatchSettings &settings, const Wording &wording,
                 const ReadingErrorWording &readingError);
// Each puzzle, a tab, its rating on scale with one decimal, a tab and its hardest technique;
// with withPearlAndDiamond, a tab and the pearl and diamond ratings after them.
int ratePuzzles(const PuzzleInput &input, const BatchSettings &settings, bool withPearlAndDiamond,
                logic::Scale scale, const Wording &wording,
                const ReadingErrorWording &readingError);
