/*
 * Tests TerminalSettingRequest, which checks the text for one setting part and builds a "41"
 * request, or refuses it with a message. The fixture picks the part with Choose and defaults the
 * model to 250. It refills the request with 0xEE before each write, so a refusal must clear it.
 * The data is the setting and field as two digits each, then the value in the part's own form.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cp1251.h"
#include "scripted_dialogs.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"

namespace lmk {
namespace {

// STX, length byte, "41", "0", data, ETX: the request before its check byte.
std::vector<std::uint8_t> Request41(std::uint8_t length, const std::string& data) {
  // The length byte is the data size plus seven: five data characters give 12, four give 11.
  const std::string head = std::string{'\x02', static_cast<char>(length)} + "410";
  const std::string frame = head + data + '\x03';
  return {frame.begin(), frame.end()};
}

class TerminalSettingWriteTest : public ::testing::Test {
 protected:
  void Choose(int setting, int field) {
    setting_ = setting;
    field_ = field;
  }

  // The name at `position` of the chosen list part, as the window's list offers it.
  std::string NameAt(int position) const {
    // FindSettingPart is dereferenced without a check, so only list parts may be chosen before
    // calling this.
    return PartNames(*FindSettingPart(setting_, field_), model_)
        .at(static_cast<std::size_t>(position));
  }

  SettingRequestBuild Write(const std::string& text) {
    request = {0xEE};  // a refused write must leave nothing behind
    return TerminalSettingRequest(dialogs, model_, setting_, field_, text, request);
  }

  int model_ = 250;
  int setting_ = 0;
  int field_ = 1;
  test::ScriptedDialogs dialogs;
  std::vector<std::uint8_t> request;
};

TEST_F(TerminalSettingWriteTest, NumericParts) {
  const std::string format = cp1251("Ошибка формата");
  const std::string invalid = cp1251("Недопустимое значение");
  const std::string password = cp1251("Длина пароля больше 8 символов");
  struct Case {
    int setting;
    int field;
    std::string text;
    std::uint8_t length;  // 0 when refused
    std::string data;     // or the refusal's message
  };
  // Part 20.1 takes 4 to 10 and sends one less as one digit, so "10" gives "9". Too many
  // characters, as in "100", is a format error, while a value out of range is invalid.
  const Case cases[] = {
      {20, 1, "4", 12, "20013"},
      {20, 1, "10", 12, "20019"},
      {20, 1, "3", 0, invalid},
      {20, 1, "11", 0, invalid},
      {20, 1, "", 0, invalid},
      {20, 1, "100", 0, format},
      {14, 2, "10", 14, "1402010"},
      {14, 2, "300", 14, "1402300"},
      {14, 2, "301", 0, invalid},
      {14, 2, "9", 0, invalid},
      {14, 2, "1a", 0, invalid},
      {14, 2, "1000", 0, format},
      {14, 3, "0", 0, invalid},
      {14, 3, "150", 14, "1403150"},
      {21, 1, " 5", 13, "210105"},
      {21, 1, "17", 0, invalid},
      {29, 2, "5000", 15, "29025000"},
      {29, 2, "5001", 0, invalid},
      {26, 1, "999", 14, "2601999"},
      {30, 1, "7", 15, "30010007"},
      {31, 1, "99", 13, "310199"},
      {33, 1, "2", 14, "3301002"},
      {33, 1, "3", 0, invalid},
      {33, 1, "12", 0, format},
      {25, 2, "1234", 19, "250200001234"},
      {25, 2, "12345678", 19, "250212345678"},
      {25, 2, "123456789", 0, password},
  };
  // Parts pad to their own width: 21.1 to two digits (" 5" gives "05"), 14.2 to three, 30.1 to
  // four, and 25.2 pads a password of up to eight characters to eight with zeros.
  for (const auto& c : cases) {
    Choose(c.setting, c.field);
    dialogs.Clear();
    const std::string what =
        std::to_string(c.setting) + "." + std::to_string(c.field) + " '" + c.text + "'";
    if (c.length != 0) {
      EXPECT_EQ(Write(c.text), kSettingRequestBuilt) << what;
      EXPECT_EQ(request, Request41(c.length, c.data)) << what;
      EXPECT_TRUE(dialogs.messages().empty()) << what;
    } else {
      EXPECT_EQ(Write(c.text), kSettingWriteRefused) << what;
      EXPECT_TRUE(request.empty()) << what;
      EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.data}) << what;
    }
  }
}

TEST_F(TerminalSettingWriteTest, ListPartsSendTheChosenPosition) {
  struct Case {
    int setting;
    int field;
    int chosen;
    std::string data;
  };
  const Case cases[] = {
      {1, 1, 5, "01015"},
      {22, 16, 1, "22161"},
      {3, 2, 0, "03020"},
      {37, 1, 1, "37011"},
  };
  for (const auto& c : cases) {
    Choose(c.setting, c.field);
    EXPECT_EQ(Write(NameAt(c.chosen)), kSettingRequestBuilt) << c.data;
    // A list part sends the chosen position as one digit, so position 5 of 1.1 ends its data with
    // "5".
    EXPECT_EQ(request, Request41(12, c.data));
  }
  EXPECT_TRUE(dialogs.messages().empty());
}

// Nothing chosen: an empty paper-cut list, or the nameless digit of "13.Дисконт".
TEST_F(TerminalSettingWriteTest, ListWithoutAChosenValueIsRefused) {
  const std::string invalid = cp1251("Недопустимое значение");
  for (const int model : {6, 4, 0}) {
    model_ = model;
    Choose(3, 1);
    dialogs.Clear();
    EXPECT_EQ(Write(""), kSettingWriteRefused) << model;
    EXPECT_TRUE(request.empty()) << model;
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{invalid}) << model;
  }
  // Back to 250 so part 13.1 is judged on the default model.
  model_ = 250;
  Choose(13, 1);
  // The value "1" is shown, yet its text is no name the write accepts.
  const ValueView shown = TerminalSettingView(13, 1, 250, "1");
  ASSERT_EQ(shown.showing, ValueShowing::Shown);
  dialogs.Clear();
  EXPECT_EQ(Write(shown.Text().value_or("")), kSettingWriteRefused);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{invalid});
}

TEST_F(TerminalSettingWriteTest, PrintSendsNoValue) {
  Choose(0, 1);
  // The text is ignored; print sends only "0001".
  EXPECT_EQ(Write("123"), kSettingRequestBuilt);
  EXPECT_EQ(request, Request41(11, "0001"));
}

TEST_F(TerminalSettingWriteTest, FactorySettingsAskFirst) {
  Choose(35, 1);
  dialogs.AnswerNext(false);
  // A declined question refuses without a message; the later yes builds "3501".
  EXPECT_EQ(Write(""), kSettingWriteRefused);
  EXPECT_TRUE(request.empty());
  EXPECT_TRUE(dialogs.messages().empty());
  ASSERT_EQ(dialogs.questions().size(), 1u);
  EXPECT_EQ(dialogs.questions()[0].text,
            cp1251("Выполнить установку параметров\r"
                   "              Вельта-К-ЛМК \r"
                   "          в 'по умолчанию'?"));
  EXPECT_EQ(dialogs.questions()[0].title, cp1251("Запрос выполнения"));

  dialogs.AnswerNext(true);
  EXPECT_EQ(Write(""), kSettingRequestBuilt);
  EXPECT_EQ(request, Request41(11, "3501"));
}

TEST_F(TerminalSettingWriteTest, BarcodesSendBothPrefixTexts) {
  Choose(36, 1);
  // Both ten-character prefix texts go out joined and unchanged after "3601".
  EXPECT_EQ(Write("1122334455" "5544332211"), kSettingRequestBuilt);
  EXPECT_EQ(request, Request41(31,
                               "36011122334455"
                               "5544332211"));
}

TEST_F(TerminalSettingWriteTest, UnknownSettingIsAnInternalError) {
  // Setting 38 and field 4 of setting 14 are not in the table.
  for (const auto& [setting, field] : {std::pair{38, 1}, std::pair{14, 4}}) {
    Choose(setting, field);
    EXPECT_EQ(Write("1"), kSettingUnknown);
    EXPECT_TRUE(request.empty());
  }
  EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
}  // namespace lmk
