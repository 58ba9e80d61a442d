/*
 * Checks the terminal's own settings, read with command 40 and written with 41, against the
 * layouts from setting_layouts.h. Each setting is a string of initial characters cut into parts
 * whose widths come from PartSize, and a write replaces one part with a value that must Fit it.
 * Reads name setting s as entry s + 1; writes name s followed by a two-digit part number. Entry 00
 * of command 41 prints and entry 35 restores factory values, and neither of them can be read.
 */
#include <string>

#include "setting_layouts.h"
#include "terminal_fixture.h"

namespace lmk::test {
namespace {

class TerminalSettingsTest : public TerminalTest {
 protected:
  Bytes Send(std::string_view commandAndData) { return ReplyTo(Frame(commandAndData)); }
};

// Reads number setting s as s + 1.
TEST_F(TerminalSettingsTest, ReadsAnswerTheInitialValues) {
  const struct {
    std::string entry;
    std::string value;
  } cases[] = {
      {"02", "3"},                     // 1
      {"04", "222"},                   // 3
      {"15", "0060020"},               // 14
      {"21", "9"},                     // 20: 10 digits, as the character 47 above
      {"22", "0100"},                  // 21
      {"23", "1111111110000000"},      // 22
      {"26", "100000000"},             // 25
      {"27", "090"},                   // 26
      {"30", "0040880"},               // 29
      {"31", "0001"},                  // 30
      {"32", "15255"},                 // 31
      {"34", "000"},                   // 33
      {"35", "04"},                    // 34
      {"37", "11111111115555555555"},  // 36
      {"38", "0"},                     // 37
  };
  for (const auto& c : cases) {
    // The answer echoes "40", '0' and the entry before the value.
    EXPECT_EQ(Send("40" "0" + c.entry), AckThen("40" "0" + c.entry + c.value)) << c.entry;
  }
}

TEST_F(TerminalSettingsTest, InitialValuesFitTheirOwnLayouts) {
  // Walks each setting's initial string part by part. Each slice must fit its part, and the parts
  // must cover the whole string with nothing left over.
  for (const auto& s : sim::AllSettings()) {
    std::size_t size = 0;
    for (std::size_t p = 0; p < s.parts.size(); ++p) {
      // A part's offset is the sum of the widths of the parts before it. For setting 14, with
      // widths 1, 3 and 3, part 2 starts at offset 1.
      const auto partSize = sim::PartSize(s.parts[p]);
      EXPECT_TRUE(sim::Fits(s.parts[p], s.initial.substr(size, partSize)))
          << s.number << '.' << p + 1;
      size += partSize;
    }
    EXPECT_EQ(size, s.initial.size()) << s.number;
  }
}

// A write names setting s as s itself, then the part it replaces.
TEST_F(TerminalSettingsTest, AWriteReplacesItsPartOnly) {
  const struct {
    std::string write;
    std::string read;
    std::string value;
  } cases[] = {
      {"41" "0" "01" "01" "6", "40" "0" "02", "6"},
      {"41" "0" "03" "02" "0", "40" "0" "04", "202"},
      {"41" "0" "14" "02" "045", "40" "0" "15", "0045020"},
      {"41" "0" "14" "03" "150", "40" "0" "15", "0060150"},
      {"41" "0" "20" "01" "3", "40" "0" "21", "3"},
      {"41" "0" "21" "01" "16", "40" "0" "22", "1600"},
      {"41" "0" "21" "03" "1", "40" "0" "22", "0101"},
      {"41" "0" "22" "16" "1", "40" "0" "23", "1111111110000001"},
      {"41" "0" "25" "02" "12345678", "40" "0" "26", "112345678"},
      {"41" "0" "29" "02" "5000", "40" "0" "30", "0045000"},
      {"41" "0" "31" "01" "07", "40" "0" "32", "07255"},
      {"41" "0" "33" "01" "002", "40" "0" "34", "002"},
      {"41" "0" "36" "01" "01234000005555566666", "40" "0" "37", "01234000005555566666"},
      {"41" "0" "37" "01" "1", "40" "0" "38", "1"},
  };
  for (const auto& c : cases) {
    // Fresh state for each case, so each read shows exactly one write applied to the initial
    // value. For setting 14, initial "0060020" with part 2 set to "045" reads "0045020", and with
    // part 3 set to "150" it reads "0060150".
    terminal_.state() = {};
    EXPECT_EQ(Send(c.write), kDoneFrames) << c.write;
    EXPECT_EQ(Send(c.read), AckThen(c.read + c.value)) << c.write;
  }
}

TEST_F(TerminalSettingsTest, ValuesOutsideTheLayoutAreRefused) {
  const struct {
    const char* what;
    std::string request;
  } cases[] = {
      {"read of the print command", "40" "0" "01"},
      {"read of the factory command", "40" "0" "36"},
      {"read past setting 37", "40" "0" "39"},
      {"digit above the list", "41" "0" "01" "01" "7"},
      {"digit above a two-digit list", "41" "0" "13" "01" "2"},
      {"list digit not a digit", "41" "0" "02" "01" "a"},
      {"number too short", "41" "0" "14" "02" "45"},
      {"number too long", "41" "0" "14" "02" "0045"},
      {"number with a blank", "41" "0" "14" "02" " 45"},
      {"part 0", "41" "0" "14" "00" "0"},
      {"part past the last", "41" "0" "14" "04" "0"},
      {"digit count below 4", "41" "0" "20" "01" "2"},
      {"report type 3", "41" "0" "33" "01" "003"},
      {"report type without its zeros", "41" "0" "33" "01" "012"},
      {"password with a letter", "41" "0" "25" "02" "1234567a"},
      {"barcodes of 19 characters", "41" "0" "36" "01" "1111111111555555555"},
      {"barcode layout 5", "41" "0" "36" "01" "51111111115555555555"},
      {"barcode first field of 7", "41" "0" "36" "01" "11111111115555555557"},
      {"setting 38", "41" "0" "38" "01" "0"},
      {"print with a value", "41" "0" "00" "01" "0"},
      {"factory values with a value", "41" "0" "35" "01" "0"},
      {"factory values as part 2", "41" "0" "35" "02"},
      {"part not digits", "41" "0" "14" "0x" "0"},
  };
  for (const auto& c : cases) {
    // Every case must be refused with a single CAN frame.
    EXPECT_EQ(Send(c.request), kCanFrame) << c.what;
  }
  // Comparing all settings with InitialSettingValues() shows that no refused request changed any
  // value, not even in part.
  EXPECT_EQ(terminal_.state().settings, sim::InitialSettingValues());
}

TEST_F(TerminalSettingsTest, PrintKeepsTheValuesAndFactoryValuesRestoreThem) {
  ASSERT_EQ(Send("41" "0" "14" "02" "045"), kDoneFrames);
  ASSERT_EQ(Send("41" "0" "22" "01" "0"), kDoneFrames);
  // Print (entry 00 with part 01) keeps the written parts, so setting 14 still reads "0045020".
  EXPECT_EQ(Send("41" "0" "00" "01"), kDoneFrames);
  EXPECT_EQ(Send("40" "0" "15"), AckThen("40" "0" "15" "0045020"));
  // Factory values (entry 35 with part 01) restore both setting 14 and setting 22.
  EXPECT_EQ(Send("41" "0" "35" "01"), kDoneFrames);
  EXPECT_EQ(Send("40" "0" "15"), AckThen("40" "0" "15" "0060020"));
  EXPECT_EQ(Send("40" "0" "23"), AckThen("40" "0" "23" "1111111110000000"));
}

}  // namespace
}  // namespace lmk::test
