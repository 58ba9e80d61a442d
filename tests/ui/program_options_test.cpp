/*
 * Checks ui::AnswerProgramQuestion, which reads the command line and either prints help or the
 * version with status 0, refuses the arguments with status 64, or returns no status so the program
 * goes on to start. Ask puts the program name in front, runs the function with two in-memory
 * streams and returns the status with everything written to each. The case table gives, for each
 * argument list, the expected status, the start of the printed text and the first line of the
 * error text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "lmk_version.h"
#include "program_options.h"

namespace lmk::test {
namespace {

struct Answer {
  std::optional<int> status;
  std::string printed;
  std::string error;
};

// What `stream` collects in memory.
class Collected {
 public:
  // open_memstream sets buffer_ and size_ as the stream is flushed; they hold the whole text only
  // after fclose, which is why Close closes before copying.
  Collected() : stream_(open_memstream(&buffer_, &size_)) {}
  // The memstream buffer is the caller's to free; if the stream never opened, buffer_ stays null.
  ~Collected() { std::free(buffer_); }
  Collected(const Collected&) = delete;
  Collected& operator=(const Collected&) = delete;
  std::FILE* stream() const { return stream_; }
  std::string Close() {
    std::fclose(stream_);
    return std::string(buffer_, size_);
  }

 private:
  char* buffer_ = nullptr;
  std::size_t size_ = 0;
  std::FILE* stream_;
};

// Arguments are taken by value, so the inserted name stays local: {"-V"} becomes argc 2 with
// "lmk-service", "-V".
Answer Ask(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "lmk-service");
  Collected out;
  Collected err;
  Answer answer;
  answer.status = ui::AnswerProgramQuestion(static_cast<int>(arguments.size()), arguments.data(),
                                            out.stream(), err.stream());
  // Both streams are closed only after the call, so everything the function wrote is collected.
  answer.printed = out.Close();
  answer.error = err.Close();
  return answer;
}

struct QuestionCase {
  std::vector<const char*> arguments;
  std::optional<int> status;
  std::string printedStart;
  // Only the first line is compared; usage errors add more lines, checked separately.
  std::string error;  // its first line

  // Names a case in gtest output by its arguments, e.g. "-platform offscreen ".
  friend void PrintTo(const QuestionCase& c, std::ostream* os) {
    for (const char* argument : c.arguments) *os << argument << ' ';
  }
};

class ProgramQuestionTest : public testing::TestWithParam<QuestionCase> {};

TEST_P(ProgramQuestionTest, AnswersOnlyItsTwoQuestions) {
  const Answer answer = Ask(GetParam().arguments);
  EXPECT_EQ(answer.status, GetParam().status);
  // Only a prefix is compared; when printed is shorter, substr yields all of it and the comparison
  // fails.
  EXPECT_EQ(answer.printed.substr(0, GetParam().printedStart.size()), GetParam().printedStart);
  // With no status the arguments are left to the program, so nothing may be printed.
  if (!GetParam().status) {
    EXPECT_EQ(answer.printed, "");
  }
  // find gives npos when there is no newline, and substr to npos takes the whole text, so an empty
  // error compares as "".
  EXPECT_EQ(answer.error.substr(0, answer.error.find('\n')), GetParam().error);
  // A usage error prints nothing on stdout and adds the usage line below the first error line.
  if (answer.status == 64) {
    EXPECT_EQ(answer.printed, "");
    EXPECT_NE(answer.error.find("\nUsage: lmk-service [--help | --version] [Qt options]\n"),
              std::string::npos)
        << answer.error;
  }
}

// Qt's own options pass, with -platform taking the next argument; -reverse=1 is refused, and
// --trace needs a non-empty file in either spelling.
INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramQuestionTest,
    testing::Values(QuestionCase{{"--help"}, 0, "Usage: lmk-service [--help | --version]\n", ""},
                    QuestionCase{{"-h"}, 0, "Usage: lmk-service", ""},
                    QuestionCase{{"--version"}, 0, std::string("lmk-service ") + kVersion + "\n", ""},
                    QuestionCase{{"-platform", "offscreen", "--version"}, 0, "lmk-service ", ""},
                    QuestionCase{{}, std::nullopt, "", ""},
                    QuestionCase{{"-platform", "offscreen"}, std::nullopt, "", ""},
                    QuestionCase{{"--platform", "offscreen", "-style=fusion", "-reverse"}, std::nullopt, "", ""},
                    QuestionCase{{"--versions"}, 64, "", "lmk-service: unknown option --versions"},
                    QuestionCase{{"-V"}, 64, "", "lmk-service: unknown option -V"},
                    QuestionCase{{"-reverse=1"}, 64, "", "lmk-service: unknown option -reverse=1"},
                    QuestionCase{{"-platform"}, 64, "", "lmk-service: -platform needs a value"},
                    QuestionCase{{"journal.lmk"}, 64, "", "lmk-service: unexpected argument journal.lmk"},
                    QuestionCase{{"--trace", "t.log"}, std::nullopt, "", ""},
                    QuestionCase{{"--trace=t.log", "-platform", "offscreen"}, std::nullopt, "", ""},
                    QuestionCase{{"--trace"}, 64, "", "lmk-service: --trace needs a file"},
                    QuestionCase{{"--trace="}, 64, "", "lmk-service: --trace needs a file"}));

TEST(ProgramQuestionTest, VersionIsTheWholeLineAndHelpIsUtf8) {
  EXPECT_EQ(Ask({"--version"}).printed, std::string("lmk-service ") + kVersion + "\n");
  EXPECT_NE(Ask({"--help"}).printed.find("ЛМК"), std::string::npos);
}

}  // namespace
}  // namespace lmk::test
