#include "PuzzleBatch.h"
#include "CommandLineOptions.h"
#include "ReadingErrorsInEnglish.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace {

TEST(JobsTest, TakesWholeNumbersFromOneToTheMost)
{
    const struct {
        const char *text;
        std::optional<int> jobs;
    } cases[] = {
        {"1", 1},
        {"8", 8},
        {"1024", 1024},
        {"0", std::nullopt},
        {"1025", std::nullopt},
        {"", std::nullopt},
        {"-2", std::nullopt},
        {"+2", std::nullopt},
        {"2.0", std::nullopt},
        {" 2", std::nullopt},
        {"two", std::nullopt},
        {"99999999999999999999", std::nullopt},
    };
    for (const auto &jobsCase : cases)
        EXPECT_EQ(readJobs(jobsCase.text), jobsCase.jobs) << '"' << jobsCase.text << '"';
}

TEST(LineReaderTest, CountsTheBytesReadWithTheirLineEnds)
{
    std::istringstream input("\xef\xbb\xbf"
                             "ab\r\ncd\ref\n\n");
    LineReader lines(input);
    std::string line;
    const struct {
        const char *line;
        std::uint64_t bytes;
    } expected[] = {{"ab", 7}, {"cd", 10}, {"ef", 13}, {"", 14}};
    for (const auto &step : expected) {
        ASSERT_EQ(lines.next(line, true), LineRead::Line);
        EXPECT_EQ(line, step.line);
        EXPECT_EQ(lines.bytesRead(), step.bytes);
    }
    EXPECT_EQ(lines.next(line, true), LineRead::End);
}

// What a batch prints, on both streams, and its exit status.
struct BatchOutput {
    std::string output;
    std::string errors;
    int status = 0;
};

BatchOutput solveAll(const std::string &text, int jobs)
{
    std::istringstream lines(text);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    BatchOutput answered;
    answered.status = solvePuzzles({lines}, {jobs, false}, inEnglish, readingErrorInEnglish);
    std::fflush(stdout);
    answered.output = testing::internal::GetCapturedStdout();
    answered.errors = testing::internal::GetCapturedStderr();
    return answered;
}

// Many more lines than the threads keep in flight, some quick to answer and some not, with
// refusals among them: each thread count answers in the input's order.
TEST(PuzzleBatchTest, ThreadsAnswerInTheInputsOrder)
{
    const std::string quick =
        "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
    const std::string empty(81, '.');
    std::string text;
    for (int line = 0; line < 600; ++line) {
        if (line % 97 == 13)
            text += "not a puzzle\n";
        else if (line % 5 == 0)
            text += "\n";
        else
            text += (line % 3 == 0 ? empty : quick) + '\n';
    }
    const BatchOutput one = solveAll(text, 1);
    EXPECT_EQ(one.status, 1);
    EXPECT_NE(one.errors.find("line 14: "), std::string::npos);
    for (const int jobs : {2, 3, 8}) {
        const BatchOutput many = solveAll(text, jobs);
        EXPECT_EQ(many.output, one.output) << jobs << " jobs";
        EXPECT_EQ(many.errors, one.errors) << jobs << " jobs";
        EXPECT_EQ(many.status, one.status) << jobs << " jobs";
    }
}

TEST(PuzzleBatchTest, AnEmptyInputOrASingleLineIsAnsweredAsByOneThread)
{
    for (const std::string text :
         {"", "\n", "abc",
          "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......"}) {
        const BatchOutput one = solveAll(text, 1);
        const BatchOutput many = solveAll(text, 4);
        EXPECT_EQ(many.output, one.output) << text;
        EXPECT_EQ(many.errors, one.errors) << text;
        EXPECT_EQ(many.status, one.status) << text;
    }
}

} // namespace
