#include "cp1251.h"

#include <gtest/gtest.h>

namespace lmk {
namespace {

TEST(Cp1251, LiteralsBecomeSingleBytes) {
  EXPECT_EQ(cp1251("Ok"), std::string_view("Ok"));
  EXPECT_EQ(cp1251("АЯаяЁё№"), std::string_view("\xC0\xDF\xE0\xFF\xA8\xB8\xB9"));
  EXPECT_EQ(std::string(cp1251("ЛМК")).size(), 3u);
}

TEST(Cp1251, EveryAssignedByteSurvivesTheRoundTrip) {
  for (int b = 1; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(Cp1251, CharactersOutsideTheCodePageAreRefused) {
  EXPECT_EQ(Utf8ToCp1251("\xE2\x82\xAC"), std::optional<std::string>("\x88"));  // euro sign
  EXPECT_EQ(Utf8ToCp1251("\xE4\xB8\xAD"), std::nullopt);                       // a CJK character
  EXPECT_EQ(Utf8ToCp1251("\xD0"), std::nullopt);                               // cut sequence
}

// A shown path keeps its Cyrillic as single bytes and never drops a character it cannot show.
TEST(Cp1251, ShownFilePathMarksWhatItCannotShow) {
  EXPECT_EQ(ShownFilePath("/tmp/\xD0\x91\xD0\x94/a.tov"), "/tmp/\xC1\xC4/a.tov");
  EXPECT_EQ(ShownFilePath("/tmp/\xE4\xB8\xAD.tov"), "/tmp/?.tov");  // one '?' a character
  EXPECT_EQ(ShownFilePath("/tmp/\xFF\xFE.tov"), "/tmp/??.tov");      // one '?' a stray byte
}

}  // namespace
}  // namespace lmk
