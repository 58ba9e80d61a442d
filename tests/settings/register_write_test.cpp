/*
 * Tests RegisterSettingRequest, which checks the value for one register entry and builds the bytes
 * to send, or refuses through the dialogs. A setting's body is "52", the entry as three digits and
 * three value characters. Print sends "500", and the factory reset sends "530" once the operator
 * says yes. A refused or undone write leaves the request empty, which the fixture checks by
 * starting it at 0xEE.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "control.h"
#include "cp1251.h"
#include "register_setting_write.h"
#include "register_settings.h"
#include "scripted_dialogs.h"

namespace lmk {
namespace {

using Bytes = std::vector<std::uint8_t>;

// STX, length, body, ETX: the request before its check byte.
Bytes Request(std::string_view body) {
  Bytes bytes;
  bytes.push_back(0x02);
  // The length counts the body plus four bytes, e.g. body "52001099" gives 12.
  bytes.push_back(static_cast<std::uint8_t>(body.size() + 4));
  for (const char c : body) bytes.push_back(static_cast<std::uint8_t>(c));
  bytes.push_back(0x03);
  return bytes;
}

class RegisterWrite : public testing::Test {
 protected:
  RegisterRequestBuild Write(int model, int entry, std::string_view value = "") {
    return RegisterSettingRequest(dialogs, model, entry, value, request);
  }

  // What the window writes for a list: the name chosen in it, or nothing.
  std::string Chosen() const {
    const Control& nastr = list;
    // A negative or past-the-end selection yields empty text, which the write refuses.
    if (nastr.selected < 0 || nastr.selected >= static_cast<int>(nastr.items.size())) return {};
    return nastr.items[static_cast<std::size_t>(nastr.selected)];
  }

  test::ScriptedDialogs dialogs;
  Control list;  // the value list nastr
  Bytes request{0xEE};  // anything left over from an earlier write
};

TEST_F(RegisterWrite, NumberCarriesTheEntryItselfAndThreeCharacters) {
  EXPECT_EQ(Write(249, 1, "99"), kRegisterRequestBuilt);
  // Entry 1 becomes "001" and "99" is padded to "099".
  EXPECT_EQ(request, (Bytes{0x02, 12, '5', '2', '0', '0', '1', '0', '9', '9', 0x03}));
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(RegisterWrite, NumberTextBecomesAThreeCharacterField) {
  struct Case {
    int model, entry;
    std::string value, body;
  };
  const Case cases[] = {
      {6, 10, "7", "52010007"},
      {6, 10, "", "52010000"},
      {6, 10, " 5", "52010005"},
      {4, 43, "255", "52043255"},
      {7, 40, "1a", "5204001a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Write(c.model, c.entry, c.value), kRegisterRequestBuilt);
    EXPECT_EQ(request, Request(c.body));
  }
}

TEST_F(RegisterWrite, NumberLongerThanThreeIsRefused) {
  EXPECT_EQ(Write(249, 1, "1234"), kRegisterValueRefused);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Ошибка формата")});
  EXPECT_TRUE(request.empty());
}

TEST_F(RegisterWrite, ChoiceSendsTheChosenPosition) {
  list.items = *RegisterChoiceValues(4, 16);
  list.selected = 2;
  // Position 2 of model 4's entry 16 goes out as "002".
  EXPECT_EQ(Write(4, 16, Chosen()), kRegisterRequestBuilt);
  EXPECT_EQ(request, Request("52016002"));
}

TEST_F(RegisterWrite, ChoiceWithoutAChosenValueIsRefused) {
  const std::vector<std::string> empty;
  const std::vector<std::string> two = {"0", "1"};
  struct Case {
    const std::vector<std::string>& items;
    int selected;
  };
  // Three ways to have nothing chosen: an empty list, no selection, and a selection one past the
  // end.
  for (const Case c : {Case{empty, -1}, Case{two, -1}, Case{two, 2}}) {
    SCOPED_TRACE(c.selected);
    dialogs.Clear();
    list.items = c.items;
    list.selected = c.selected;
    EXPECT_EQ(Write(249, 2, Chosen()), kRegisterValueRefused);
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Недопустимое значение")});
    EXPECT_TRUE(request.empty());
  }
}

TEST_F(RegisterWrite, ReservedEntriesAreNotWritten) {
  list.items = {cp1251("Резерв")};
  list.selected = 0;
  for (const auto& [model, entry] : {std::pair{7, 31}, std::pair{4, 45}}) {
    // Reserve entries end with kRegisterNotDone and no dialog, even with a name chosen.
    EXPECT_EQ(Write(model, entry, "0"), kRegisterNotDone);
    EXPECT_TRUE(request.empty());
  }
  EXPECT_TRUE(dialogs.messages().empty());
  EXPECT_TRUE(dialogs.questions().empty());
}

TEST_F(RegisterWrite, PrintIsSentWithoutAQuestion) {
  EXPECT_EQ(Write(6, 0), kRegisterRequestBuilt);
  EXPECT_EQ(request, (Bytes{0x02, 7, '5', '0', '0', 0x03}));
  EXPECT_TRUE(dialogs.questions().empty());
}

TEST_F(RegisterWrite, FactoryResetAsksFirst) {
  struct Case {
    int model, entry;
  };
  // The factory entries of models 6 and 4, and entry 0 of a model with no table, all ask the same
  // question once.
  for (const Case c : {Case{6, 40}, Case{4, 47}, Case{0, 0}}) {
    SCOPED_TRACE(c.model);
    dialogs.Clear();
    dialogs.AnswerNext(true);
    EXPECT_EQ(Write(c.model, c.entry), kRegisterRequestBuilt);
    EXPECT_EQ(request, (Bytes{0x02, 7, '5', '3', '0', 0x03}));
    ASSERT_EQ(dialogs.questions().size(), 1u);
    EXPECT_EQ(dialogs.questions()[0].text,
              cp1251("Сбросить все настройки (таблицы) ФР \rв 'по умолчанию'?"));
    EXPECT_EQ(dialogs.questions()[0].title, cp1251("Запрос выполнения"));
  }
}

TEST_F(RegisterWrite, DeclinedFactoryResetBuildsNothing) {
  dialogs.AnswerNext(false);
  EXPECT_EQ(Write(0, 0), kRegisterNotDone);
  EXPECT_TRUE(request.empty());
  EXPECT_EQ(dialogs.questions().size(), 1u);
  EXPECT_TRUE(dialogs.messages().empty());
}

TEST_F(RegisterWrite, EntryOutsideTheTableIsAnInternalError) {
  // Model 249's table ends at entry 37, so 38 is outside it.
  EXPECT_EQ(Write(249, 38, "1"), kRegisterNoSuchEntry);
  EXPECT_TRUE(request.empty());
}

}  // namespace
}  // namespace lmk
