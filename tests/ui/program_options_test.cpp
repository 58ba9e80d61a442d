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
};

Answer Ask(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "lmk-service");
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&buffer, &size);
  Answer answer;
  answer.status = ui::AnswerProgramQuestion(static_cast<int>(arguments.size()), arguments.data(), out);
  std::fclose(out);
  answer.printed.assign(buffer, size);
  std::free(buffer);
  return answer;
}

struct QuestionCase {
  std::vector<const char*> arguments;
  std::optional<int> status;
  std::string printedStart;

  friend void PrintTo(const QuestionCase& c, std::ostream* os) {
    for (const char* argument : c.arguments) *os << argument << ' ';
  }
};

class ProgramQuestionTest : public testing::TestWithParam<QuestionCase> {};

TEST_P(ProgramQuestionTest, AnswersOnlyItsTwoQuestions) {
  const Answer answer = Ask(GetParam().arguments);
  EXPECT_EQ(answer.status, GetParam().status);
  EXPECT_EQ(answer.printed.substr(0, GetParam().printedStart.size()), GetParam().printedStart);
  if (!GetParam().status) {
    EXPECT_EQ(answer.printed, "");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, ProgramQuestionTest,
    testing::Values(QuestionCase{{"--help"}, 0, "Usage: lmk-service [--help | --version]\n"},
                    QuestionCase{{"-h"}, 0, "Usage: lmk-service"},
                    QuestionCase{{"--version"}, 0, std::string("lmk-service ") + kVersion + "\n"},
                    QuestionCase{{}, std::nullopt, ""},
                    QuestionCase{{"-platform", "offscreen"}, std::nullopt, ""},
                    QuestionCase{{"--versions"}, std::nullopt, ""}));

TEST(ProgramQuestionTest, VersionIsTheWholeLineAndHelpIsUtf8) {
  EXPECT_EQ(Ask({"--version"}).printed, std::string("lmk-service ") + kVersion + "\n");
  EXPECT_NE(Ask({"--help"}).printed.find("ЛМК"), std::string::npos);
}

}  // namespace
}  // namespace lmk::test
