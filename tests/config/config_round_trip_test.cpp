/*
 * Checks that saving the settings to a file and restoring them reproduces the terminal's settings,
 * and that the saved file holds the expected groups and entries. The parameterised test runs once
 * for one model of each register family. It saves a file, resets three groups through
 * FactoryReset, and saves again to prove the reset changed something. Then it restores the first
 * file and saves a third time, which must match the first file byte for byte. The second test
 * searches the saved text for expected lines and for captions that must be absent.
 */
#include <gtest/gtest.h>

#include "config_fixture.h"
#include "register_settings.h"

namespace lmk::test {
namespace {

struct ModelCase {
  std::string name;
  int model;
};

// ConfigTest supplies Connect, Save, Restore and FactoryReset; the parameter only picks the model
// number.
class ConfigRoundTrip : public ConfigTest, public ::testing::WithParamInterface<ModelCase> {};

// One model of each register family: save, reset everything through the program, restore,
// save again: the two files are the same.
TEST_P(ConfigRoundTrip, RestoredOntoFactoryValuesSavesTheSameFile) {
  const int model = GetParam().model;
  Connect(model, 3);
  ASSERT_EQ(Save(File("before.cfg")).end, CopyEnd::Done);
  EXPECT_EQ(dialogs.messages().size(), 1u) << "only the outcome is shown";
  const auto before = ReadBytes(File("before.cfg"));
  ASSERT_TRUE(before);

  FactoryReset(8, 63);
  FactoryReset(9, 33);
  FactoryReset(13, RegisterFactoryEntry(model));
  ASSERT_EQ(Save(File("factory.cfg")).end, CopyEnd::Done);
  // Without this difference, the final equality would not show that the restore wrote anything.
  EXPECT_NE(ReadBytes(File("factory.cfg")), before);

  // Clearing the dialogs first makes messages().back() the restore's own outcome message when the
  // check below fails.
  dialogs.Clear();
  const CopyOutcome restored = Restore(File("before.cfg"));
  EXPECT_EQ(restored.end, CopyEnd::Done) << Cp1251ToUtf8(dialogs.messages().back());
  // The restore must report more than 100 entries written.
  EXPECT_GT(restored.entries, 100);
  ASSERT_EQ(Save(File("after.cfg")).end, CopyEnd::Done);
  EXPECT_EQ(ReadBytes(File("after.cfg")), before);
}

INSTANTIATE_TEST_SUITE_P(Families, ConfigRoundTrip,
                         ::testing::Values(ModelCase{"A_250", 250}, ModelCase{"B_6", 6},
                                           ModelCase{"C_7", 7}, ModelCase{"D_4", 4}),
                         CaseName<ModelCase>);

TEST_F(ConfigTest, SavedFileNamesModelDateGroupsAndEntriesAsTheWindowShowsThem) {
  Connect(250);
  const CopyOutcome saved = Save(File("a.cfg"));
  ASSERT_EQ(saved.end, CopyEnd::Done);
  const std::string text = *ReadBytes(File("a.cfg"));
  for (const char* expected :
       {"Модель ФР = 250\r\n", "Дата = 16.12.2026 10:00\r\n", "[1.Реквизиты операторов]\r\n",
        "1.Кассир 1 = \"Кассир 1\"\r\n", "1.Ставка налога 1 = \"20.00\"\r\n",
        "1.Пароль кассира 1 = \"1\"\r\n", "[8.Настройка ЛМК]\r\n",
        "35.Локальные (весовые) штрих-коды = \"11111111115555555555\"\r\n",
        "1.Клавиша '0'         = \"048\"\r\n", "[13.Настройка ФР]\r\n"}) {
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  }
  // Print, factory, reserve and read-only entries hold no value to keep.
  for (const char* caption : {"Печать параметров", "Печать раскладки", "Заводские", "14.3.Резерв",
                              "34.Номер конечного"}) {
    EXPECT_EQ(text.find(caption), std::string::npos) << caption;
  }
  EXPECT_EQ(dialogs.messages().back(),
            cp1251("Успешно выполнено\rСохранено настроек: ") + std::to_string(saved.entries));
  // The window's selection is left as it was.
  EXPECT_EQ(service.state.TableGroup, 1);
  EXPECT_EQ(service.state.EntryIndex, 0);
}

}  // namespace
}  // namespace lmk::test
