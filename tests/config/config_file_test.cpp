/*
 * Tests the text form of a settings copy and its handling on disk. Any value, whatever bytes it
 * holds, must survive ConfigFileText and ParseConfigText unchanged on one line. QuotedValue
 * escapes what a reader cannot see. Each kind of damaged file is refused, with the line it names.
 * Blanks around hand-typed lines are ignored. Through the ConfigTest fixture, saved files are
 * owner-only, an unwritable place is refused before the terminal is read, and a bad or unreadable
 * file is refused with no write sent.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "config_fixture.h"
#include "config_text.h"
#include "value_escape.h"

namespace lmk::test {
namespace {

// Both ends are included, so EveryByteFrom(0x20, 0x7E) gives the 95 printable ASCII characters.
std::string EveryByteFrom(int first, int last) {
  std::string bytes;
  for (int b = first; b <= last; ++b) bytes += static_cast<char>(b);
  return bytes;
}

ConfigCopy OneValue(const std::string& value) {
  ConfigCopy copy;
  // The model and kDate are checked after the parse, so a value that spoiled the header would show
  // up there too.
  copy.model = 6;
  copy.date = kDate;
  copy.groups.push_back({1, cp1251("1.Реквизиты операторов"), {{cp1251("1.Кассир 1"), value}}});
  return copy;
}

struct AwkwardCase {
  std::string name;
  std::string value;  // Windows-1251
};

class AwkwardValues : public ::testing::TestWithParam<AwkwardCase> {};

TEST_P(AwkwardValues, SurviveTheFileByteForByteOnOneLine) {
  const std::string text = ConfigFileText(OneValue(GetParam().value));
  // Whatever the value holds, each entry stays one line of valid UTF-8.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 6);
  // The whole file must convert to Windows-1251, so no byte of the value may leave invalid UTF-8
  // behind.
  EXPECT_TRUE(Utf8ToCp1251(text).has_value());
  const ConfigParse parsed = ParseConfigText(text);
  // On a failed parse, the failure message shows the line and the converted error text.
  ASSERT_TRUE(parsed.copy) << parsed.line << ": " << Cp1251ToUtf8(parsed.error);
  ASSERT_EQ(parsed.copy->groups.size(), 1u);
  ASSERT_EQ(parsed.copy->groups[0].values.size(), 1u);
  EXPECT_EQ(parsed.copy->groups[0].values[0].text, GetParam().value);
  EXPECT_EQ(parsed.copy->groups[0].values[0].caption, cp1251("1.Кассир 1"));
  EXPECT_EQ(parsed.copy->model, 6);
  EXPECT_EQ(parsed.copy->date, kDate);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AwkwardValues,
    ::testing::Values(AwkwardCase{"Empty", ""}, AwkwardCase{"BlanksAtBothEnds", "  a b  "},
                      AwkwardCase{"OnlyBlanks", "   "},
                      AwkwardCase{"SemicolonAndEquals", "a;b = c;="},
                      AwkwardCase{"SeparatorAndQuotes", "x = \"y\" = \""},
                      AwkwardCase{"Hash", "#1 #"}, AwkwardCase{"Backslashes", "\\x41\\\\\\"},
                      AwkwardCase{"Brackets", cp1251("[1.Реквизиты операторов]")},
                      AwkwardCase{"ControlBytes", EveryByteFrom(0x01, 0x1F) + "\x7F"},
                      AwkwardCase{"Printable", EveryByteFrom(0x20, 0x7E)},
                      AwkwardCase{"EveryUpperByte", EveryByteFrom(0x80, 0xFF)}),
    CaseName<AwkwardCase>);

TEST(ValueEscape, QuotesWhatAReaderCannotSee) {
  // QuotedValue takes Windows-1251 and returns UTF-8. Ё and ж come back as UTF-8 letters, the
  // quote and backslash each gain a backslash, and the outer blanks are kept inside quotes.
  EXPECT_EQ(QuotedValue(cp1251(" Ёж \"1\"\\ ")), "\" Ёж \\\"1\\\"\\\\ \"");
  // The control byte and the upper bytes 0x98, 0xA0 and 0xAD come out as \x escapes with
  // upper-case hex, while the letter a stays as it is.
  EXPECT_EQ(QuotedValue(std::string("a\x01\x98\xA0\xAD", 5)), "\"a\\x01\\x98\\xA0\\xAD\"");
}

struct DamagedCase {
  std::string name;
  std::string text;  // UTF-8 file text
  // The line ParseConfigText must report, counting from 1.
  int line;
};

class DamagedFiles : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedFiles, NameTheirLine) {
  const ConfigParse parsed = ParseConfigText(GetParam().text);
  EXPECT_FALSE(parsed.copy);
  EXPECT_EQ(parsed.line, GetParam().line);
  EXPECT_FALSE(parsed.error.empty());
}

const std::string kHead = "# Копия настроек ЛМК\r\nМодель ФР = 250\r\nДата = 1\r\n\r\n";

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedFiles,
    ::testing::Values(
        DamagedCase{"NoQuotes", kHead + "[1.Реквизиты операторов]\r\n1.Кассир 1 = Кассир\r\n", 6},
        DamagedCase{"UnclosedQuote", kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"Ка\n", 6},
        DamagedCase{"QuoteInside", kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"a\"b\"\n", 6},
        DamagedCase{"UnknownEscape", kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"\\q\"\n", 6},
        DamagedCase{"ShortHex", kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"\\x4\"\n", 6},
        DamagedCase{"OutsideCp1251", kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"€😀\"\n", 6},
        DamagedCase{"BrokenUtf8", kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"\xD0\"\n", 6},
        DamagedCase{"NoSeparator", kHead + "[1.Реквизиты операторов]\n1.Кассир 1\n", 6},
        DamagedCase{"UnknownGroup", kHead + "[10.БД товаров]\n", 5},
        DamagedCase{"MisnamedGroup", kHead + "[1.Операторы]\n", 5},
        DamagedCase{"GroupTwice", kHead + "[3.Наименование налогов]\n[3.Наименование налогов]\n",
                    6},
        DamagedCase{"LineTwice",
                    kHead + "[3.Наименование налогов]\n1.Налог 1 = \"\"\n1.Налог 1 = \"\"\n", 7},
        DamagedCase{"EntryBeforeGroup", "Модель ФР = 250\n1.Кассир 1 = \"a\"\n", 2},
        DamagedCase{"BadModel", "Модель ФР = 25x\n", 1},
        DamagedCase{"NoModel", "Дата = 1\n[3.Наименование налогов]\n", 1},
        DamagedCase{"QuoteInCaption", kHead + "[1.Реквизиты операторов]\n1.\"Кассир\" = \"a\"\n", 6},
        DamagedCase{"TextAfterTheValue", kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"a\" b\n", 6},
        DamagedCase{"EmptyCaption", kHead + "[1.Реквизиты операторов]\n = \"a\"\n", 6},
        // A blank in a longer form than UTF-8 allows would end the caption unseen.
        DamagedCase{"OverlongBlank", kHead + "[1.Реквизиты операторов]\n1.Кассир 1\xC0\xA0 = \"a\"\n", 6}),
    CaseName<DamagedCase>);

// How a line typed by hand may look: blanks around it, around its caption and "=", tabs,
// a byte-order mark from a Windows editor.
TEST(ConfigText, BlanksOutsideTheQuotesDoNotCount) {
  // The text starts with a UTF-8 byte-order mark. It holds a blank-only line, padded group
  // brackets, a tab before an entry and a commented-out entry, all of which must be ignored or
  // trimmed.
  const ConfigParse parsed = ParseConfigText(
      "\xEF\xBB\xBF# Копия настроек ЛМК\r\n  Модель ФР=250 \r\n\tДата =  1 \r\n   \r\n"
      "  [ 1.Реквизиты операторов ]  \r\n"
      "\t1.Кассир 1=\" a \"\t\r\n"
      "2.Кассир 2   =\"b = \\\"c\\\"\" \r\n"
      "  # 3.Кассир 3 = \"left out\"\r\n");
  ASSERT_TRUE(parsed.copy) << parsed.line << ": " << Cp1251ToUtf8(parsed.error);
  EXPECT_EQ(parsed.copy->model, 250);
  EXPECT_EQ(parsed.copy->date, "1");
  ASSERT_EQ(parsed.copy->groups.size(), 1u);
  // Blanks inside the quotes are kept, and the escaped quotes come back as plain ones, while the
  // commented third entry is not read.
  EXPECT_EQ(parsed.copy->groups[0].values,
            (std::vector<ConfigValue>{{cp1251("1.Кассир 1"), " a "},
                                      {cp1251("2.Кассир 2"), "b = \"c\""}}));
  // FindConfigValue also trims the caption it is asked for, so a padded caption still finds the
  // entry.
  const ConfigValue* padded = FindConfigValue(parsed.copy->groups[0], cp1251("  1.Кассир 1   "));
  ASSERT_NE(padded, nullptr);
  EXPECT_EQ(padded->text, " a ");
}

TEST(ConfigText, AFileNotInUtf8IsNamedForWhatItIs) {
  const std::string cp1251File = cp1251("# Копия настроек ЛМК\r\nМодель ФР = 250\r\n");
  ConfigParse parsed = ParseConfigText(cp1251File);
  EXPECT_FALSE(parsed.copy);
  EXPECT_EQ(parsed.line, 2);
  EXPECT_EQ(parsed.error, cp1251("файл в кодировке Windows-1251, а нужна UTF-8"));
  // A lone 0x81 inside a UTF-8 file is only an invalid sequence, reported at its own line.
  parsed = ParseConfigText(kHead + "[1.Реквизиты операторов]\n1.Кассир 1 = \"\x81\"\n");
  EXPECT_EQ(parsed.line, 6);
  EXPECT_EQ(parsed.error, cp1251("неверная последовательность UTF-8"));
  for (const std::string empty : {"", "\xEF\xBB\xBF"}) {
    parsed = ParseConfigText(empty);
    EXPECT_FALSE(parsed.copy);
    EXPECT_EQ(parsed.line, 0);
    EXPECT_EQ(parsed.error, cp1251("файл пуст"));
  }
}

// Only a file that holds group 7 says that it holds passwords, on its second line.
TEST(ConfigText, PasswordsAreNamedAtTheTop) {
  ConfigCopy copy = OneValue("1");
  EXPECT_EQ(ConfigFileText(copy).find("пароли"), std::string::npos);
  copy.groups.push_back({7, cp1251("7.Пароли операторов"), {{cp1251("1.Пароль кассира 1"), "1"}}});
  const std::string text = ConfigFileText(copy);
  // find returning 0 checks that the text begins with the comment, then the warning as the second
  // line, then the model.
  EXPECT_EQ(text.find("# Копия настроек ЛМК\r\n"
                      "# Файл содержит пароли ЛМК (группа 7): храните его так, чтобы его не "
                      "читали посторонние\r\n"
                      "Модель ФР = 6\r\n"),
            0u);
  const ConfigParse parsed = ParseConfigText(text);
  ASSERT_TRUE(parsed.copy);
  // The warning is a comment line, so the file still parses with both groups.
  EXPECT_EQ(parsed.copy->groups.size(), 2u);
}

mode_t ModeOf(const std::filesystem::path& file) {
  struct stat status {};
  EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
  // Only the permission bits are kept, so the result compares with 0600 without the file-type
  // bits.
  return status.st_mode & 07777;
}

// The copy holds passwords: owner only, whatever the umask and whatever file it replaces.
TEST_F(ConfigTest, CopyFilesAreMadeForTheirOwnerAlone) {
  Connect(250);
  // With umask 022, a file created with the usual 0666 would end up 0644; the old umask is put
  // back afterwards.
  const mode_t umaskBefore = ::umask(022);
  ASSERT_EQ(Save(File("new.cfg")).end, CopyEnd::Done);
  EXPECT_EQ(ModeOf(File("new.cfg")), 0600u);

  WriteBytes(File("old.cfg"), "old");
  // The replaced file starts out readable and writable by all, and the save must still leave 0600
  // and the same bytes as the new file.
  std::filesystem::permissions(File("old.cfg"), std::filesystem::perms(0666));
  ASSERT_EQ(Save(File("old.cfg")).end, CopyEnd::Done);
  EXPECT_EQ(ModeOf(File("old.cfg")), 0600u);
  EXPECT_EQ(ReadBytes(File("old.cfg")), ReadBytes(File("new.cfg")));
  ::umask(umaskBefore);

  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  // Any other name in the folder fails the test.
  EXPECT_EQ(names, (std::vector<std::string>{"new.cfg", "old.cfg"})) << "no temporary file left";
}

// A place the copy cannot be written is known before the terminal is read.
TEST_F(ConfigTest, UnwritablePlaceIsRefusedBeforeReading) {
  Connect(250);
  const std::size_t before = terminal.requests().size();
  EXPECT_EQ(Save(File("missing") / "a.cfg").end, CopyEnd::FileError);
  // The request count is unchanged, so the terminal was not read at all for a folder that does not
  // exist.
  EXPECT_EQ(terminal.requests().size(), before);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Файл не записан: ") + (File("missing") / "a.cfg").string()}));
}

TEST_F(ConfigTest, DamagedFileIsNamedByLineAndNothingIsWritten) {
  Connect(250);
  WriteBytes(File("bad.cfg"), kHead + "[1.Реквизиты операторов]\r\n1.Кассир 1 = \"Иванов\"\r\n" +
                                  "2.Кассир 2 = \"Пет\\ров\"\r\n");
  const std::size_t before = terminal.requests().size();
  EXPECT_EQ(Restore(File("bad.cfg")).end, CopyEnd::FileError);
  EXPECT_EQ(terminal.requests().size(), before);
  ASSERT_EQ(dialogs.messages().size(), 1u);
  EXPECT_EQ(dialogs.messages()[0].find(cp1251("Ошибка в файле, строка 7: ")), 0u);
  EXPECT_NE(dialogs.messages()[0].find(cp1251("Ничего не записано")), std::string::npos);
  EXPECT_EQ(Restore(File("missing.cfg")).end, CopyEnd::FileError);
  EXPECT_EQ(dialogs.messages().back().find(cp1251("Файл не прочитан: ")), 0u);
  // Restoring from a folder fails the read, and the message names the folder itself.
  EXPECT_EQ(Restore(folder.path()).end, CopyEnd::FileError);
  EXPECT_EQ(dialogs.messages().back(), cp1251("Файл не прочитан: ") + folder.path().string());
  WriteBytes(File("empty.cfg"), "");
  EXPECT_EQ(Restore(File("empty.cfg")).end, CopyEnd::FileError);
  // An empty file gives the parser's own message, with no line number.
  EXPECT_EQ(dialogs.messages().back(), cp1251("Ошибка в файле: файл пуст\rНичего не записано"));
  EXPECT_EQ(terminal.requests().size(), before);
}

}  // namespace
}  // namespace lmk::test
