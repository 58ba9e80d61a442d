/*
 * Tests the trace decoder, which turns a protocol frame seen on the port into readable text plus a
 * copy of its bytes for the trace. DecodeFrame takes the frame, its direction and the command of
 * the last request sent to the terminal, which it uses to name answers. Its text ends with a
 * judgement of the check byte, the length and the command characters. Framed and WithCheckByte
 * build well-formed frames, so a case is damaged only where a test changes a byte. Other tests
 * cover password masking in the bytes shown, cut-off frames through DecodeBroken and stray bytes
 * through DecodeNoise.
 */
#include "frame_decoder.h"

#include <gtest/gtest.h>

#include "cp1251.h"
#include "frames.h"

namespace lmk::test {
namespace {

using trace::DecodeBroken;
using trace::DecodeFrame;
using trace::Direction;
constexpr auto kTo = Direction::kToTerminal;
constexpr auto kFrom = Direction::kFromTerminal;
// Every well-formed frame's text ends with this suffix; the cases leave it out and the loop adds
// it.
constexpr std::string_view kGood = "; check good, length good";

// lastRequest is the command of the last request seen going to the terminal, empty when none was
// seen.
struct DecodeCase {
  const char* what;
  Direction direction;
  std::string lastRequest;
  std::vector<std::uint8_t> frame;
  std::string text;  // without the judgement when it is good
};

// Data of a status answer is '0' followed by the status character, e.g. Status('\x06') for ACK.
std::string Status(char status) { return std::string("0") + status; }

// A goods record with mark 4, read by the expected text as a 13-digit barcode "0000000000010", an
// 8-digit code, a 40-character name, a 10-digit price, a 2-digit department and 4 tax digits.
const std::string kEndOfLoad =
    std::string("4000000000001000000001") + cp1251("Наименование001 товара 000000001  полное") + "0000000010030000";
// The same layout with mark 5: the all-blank name reads as "" and the zero fields stay as digits.
const std::string kDeletedSlot = "5" + std::string(13, '0') + "00000042" + std::string(40, ' ') + std::string(16, '0');

// In every case the data starts with a '0' that the text leaves out ("030" gives entry 30). An
// answer that carries another command is still named by lastRequest; with no request seen, it is
// named by its own command. Passwords read as ********.
std::vector<DecodeCase> Cases() {
  return {
      {"ack", kFrom, "12", Framed("00", Status('\x06')), "status ACK (accepted)"},
      {"nak", kFrom, "12", Framed("00", Status('\x15')), "status NAK (check byte wrong)"},
      {"can", kFrom, "12", Framed("00", Status('\x18')), "status CAN (wrong data, state not allowed or no such data)"},
      {"b", kFrom, "01", Framed("00", Status('B')),
       "status B (register state not allowed, data error or wrong password)"},
      {"f", kFrom, "01", Framed("00", Status('F')), "status F (terminal without network)"},
      {"other status byte", kFrom, "01", Framed("00", Status('x')), "status 78 (unknown)"},
      {"ack of the program", kTo, "", Framed("00", Status('\x06')), "status ACK (accepted)"},
      {"identification", kTo, "", Framed("01", "073915862"), "01 identification: password ********"},
      {"identification answer", kFrom, "01",
       Framed("01", "00250" + cp1251("Учебный ФР-250") + std::string(2, '\0') + std::string(30, ' ') + "004"),
       "answer to 01 identification: model 250, name \"Учебный ФР-250\", mode 004"},
      {"table read", kTo, "", Framed("12", "030"), "12 read operator name: entry 30"},
      {"table answer", kFrom, "12", Framed("12", "001" + cp1251("Иванов \"ст.\"")),
       "answer to 12 read operator name: entry 01, value \"Иванов \\\"ст.\\\"\""},
      {"answer carrying another command", kFrom, "12", Framed("13", "001x"),
       "answer to 12 read operator name (carries 13): entry 01, value \"x\""},
      {"answer with no request seen", kFrom, "", Framed("40", "002\x01"),
       "answer to 40 read terminal setting: entry 02, value \"\\x01\""},
      {"table write", kTo, "", Framed("02", "001" + cp1251("Петров")), "02 write operator name: entry 01, value \"Петров\""},
      {"password write", kTo, "", Framed("08", "00348260517"),
       "08 write operator password: entry 03, value \"********\""},
      {"password answer", kFrom, "18", Framed("18", "00348260517"),
       "answer to 18 read operator password: entry 03, value \"********\""},
      {"terminal setting write", kTo, "", Framed("41", "0050112345678"),
       "41 write terminal setting: setting 05, part 01, value \"12345678\""},
      {"key write", kTo, "", Framed("43", "033000"), "43 write key code: entry 33, value \"000\""},
      {"register print", kTo, "", Framed("50", "0"), "50 print register settings"},
      {"goods clear", kTo, "", Framed("20", "0"), "20 clear goods base"},
      {"goods delete", kTo, "", Framed("21", "0000123"), "21 delete goods record: slot 000123"},
      {"goods find", kTo, "", Framed("22", "000000042"), "22 find goods code: code 00000042"},
      {"goods find answer", kFrom, "22", Framed("22", "0000123"), "answer to 22 find goods code: slot 000123"},
      {"goods end of load", kTo, "", Framed("25", "0" + kEndOfLoad),
       "25 load goods record: mark 4 (end of load), barcode 0000000000010, code 00000001, "
       "name \"Наименование001 товара 000000001  полное\", price 0000000010, department 03, taxes 0000"},
      {"goods deleted slot", kFrom, "24", Framed("24", "0" + kDeletedSlot),
       "answer to 24 read goods record: mark 5 (deleted), barcode 0000000000000, code 00000042, name \"\", "
       "price 0000000000, department 00, taxes 0000"},
      {"goods short image", kTo, "", Framed("23", "07"),
       "23 write goods record: mark 7, barcode \"\", code \"\", name \"\", price \"\", department \"\", "
       "taxes \"\", image of 1 characters"},
      {"journal record", kTo, "", Framed("31", "0000124"), "31 read journal record: record 000124"},
      {"journal end of reading", kTo, "", Framed("31", "0999999"),
       "31 read journal record: record 999999 (end of reading)"},
      {"journal record answer", kFrom, "31", Framed("31", "0000124S00012" + cp1251("Хлеб")),
       "answer to 31 read journal record: record 000124, type S, receipt 00012, data \"Хлеб\""},
      {"journal end", kFrom, "31", Framed("31", "0000125E"),
       "answer to 31 read journal record: record 000125, type E (end of journal)"},
      {"receipt find", kTo, "", Framed("32", "000012"), "32 find receipt: receipt 00012"},
      {"receipt find answer", kFrom, "32", Framed("32", "0000124"), "answer to 32 find receipt: first record 000124"},
      {"journal information", kTo, "", Framed("33", "0"), "33 journal information"},
      {"journal information answer", kFrom, "33", Framed("33", "000120045 1"),
       "answer to 33 journal information: terminal 0012, last shift 0045, state \" \""},
      {"unknown request", kTo, "", Framed("99", "0ab"), "request 99 (unknown): data \"ab\""},
      {"answer to a status-only request", kFrom, "20", Framed("20", "0xy"), "answer to 20 clear goods base: data \"xy\""},
  };
}

// Every case is well formed, so each text gains kGood.
TEST(FrameDecoder, NamesEveryCommandFamilyAndStatus) {
  for (const auto& c : Cases()) {
    EXPECT_EQ(DecodeFrame(c.frame, c.direction, c.lastRequest).text, c.text + std::string(kGood)) << c.what;
  }
}

TEST(FrameDecoder, JudgesCheckByteLengthAndCommandCharacters) {
  // Flipping the lowest bit spoils only the check byte, and the judgement names the byte it should
  // have been.
  auto badCheck = Framed("00", "0\x06");
  badCheck.back() ^= 0x01;
  auto badLength = Framed("12", "001");
  // Byte 1 holds the length. The frame is re-checked without its old check byte, so only the
  // length is wrong: the byte says 10, but the frame has 9 bytes.
  badLength[1] = 10;
  badLength = WithCheckByte(std::vector(badLength.begin(), badLength.end() - 1));
  const struct {
    std::vector<std::uint8_t> frame;
    std::string text;
  } cases[] = {
      {badCheck, "status ACK (accepted); check bad (should be C0), length good"},
      {badLength, "answer to 12 read operator name: entry 01, value \"\"; check good, length bad (the byte says 10, "
                  "the frame has 9)"},
      {Framed("x1", "0"), "answer to x1 (unknown): data \"\"; check good, length good, command characters bad"},
      {WithCheckByte(std::string_view("\x02\x03")), "not a frame: shorter than the smallest frame"},
  };
  // Every frame comes from the terminal with no request seen, so the "x1" answer is named by its
  // own command.
  for (const auto& c : cases) EXPECT_EQ(DecodeFrame(c.frame, kFrom, "").text, c.text);
}

TEST(FrameDecoder, KnowsTheRequestAnAnswerBelongsTo) {
  // Only a request going to the terminal yields a request; a status going out, or any frame from
  // the terminal, yields none.
  EXPECT_EQ(DecodeFrame(Framed("18", "001"), kTo, "").request, "18");
  EXPECT_EQ(DecodeFrame(Framed("00", "0\x06"), kTo, "18").request, "");
  EXPECT_EQ(DecodeFrame(Framed("18", "00112345678"), kFrom, "").request, "");
}

// Passwords become '*' in the bytes shown, and so does the check byte that would give part of
// them away; everything else stays.
TEST(FrameDecoder, MasksPasswordsAndNothingElse) {
  // A password is masked whichever way it goes, and whether its answer is named by lastRequest or
  // by its own command. The same digits in a name answer, a tax rate, setting 24, or a setting 25
  // write too short to hold a password stay shown.
  const struct {
    const char* what;
    Direction direction;
    std::string lastRequest;
    std::vector<std::uint8_t> frame;
    // A half-open range of masked indices, e.g. identification masks 5 to 12, the eight characters
    // after the '0'. The pair 0, 0 means nothing is masked, the check byte included.
    std::size_t from, to;  // the masked positions
  } cases[] = {
      {"identification", kTo, "", Framed("01", "073915862"), 5, 13},
      {"password write", kTo, "", Framed("08", "00348260517"), 7, 15},
      {"password answer", kFrom, "18", Framed("18", "00348260517"), 7, 15},
      {"password answer carrying its command", kFrom, "", Framed("18", "00348260517"), 7, 15},
      {"password answer carrying another command", kFrom, "18", Framed("12", "00348260517"), 7, 15},
      {"status after a password read", kFrom, "18", Framed("00", "0\x06"), 0, 0},
      {"identification answer", kFrom, "01", Framed("01", "00250abc"), 0, 0},
      {"name answer", kFrom, "12", Framed("12", "00348260517"), 0, 0},
      {"tax rate write", kTo, "", Framed("07", "0031800"), 0, 0},
      {"sales entry password write", kTo, "", Framed("41", "0250212345678"), 9, 17},
      {"sales entry password read", kFrom, "40", Framed("40", "025112345678"), 8, 16},
      {"sales entry password read carrying its command", kFrom, "", Framed("40", "025112345678"), 8, 16},
      {"sales entry switch write", kTo, "", Framed("41", "025011"), 0, 0},
      {"other setting read", kFrom, "40", Framed("40", "024112345678"), 0, 0},
      {"other setting write", kTo, "", Framed("41", "0240212345678"), 0, 0},
  };
  for (const auto& c : cases) {
    const auto view = DecodeFrame(c.frame, c.direction, c.lastRequest);
    auto expected = c.frame;
    for (std::size_t i = c.from; i < c.to; ++i) expected[i] = '*';
    if (c.to != 0) expected.back() = '*';
    EXPECT_EQ(view.bytes, expected) << c.what;
    EXPECT_TRUE(view.text.ends_with(kGood)) << c.what;
  }
  // Nor does the judgement of a damaged one name the byte it should have had.
  auto damaged = Framed("08", "00348260517");
  damaged.back() ^= 0x01;
  EXPECT_TRUE(DecodeFrame(damaged, kTo, "").text.ends_with("; check bad, length good"));
}

TEST(FrameDecoder, MasksTheStartOfAnUnfinishedIdentification) {
  // The identification is cut after four data characters: the three password characters that got
  // through are masked, and the leading '0' is not.
  const std::string cut = "\x02\x0F" "01" "0739";
  const auto view = DecodeBroken(std::vector<std::uint8_t>(cut.begin(), cut.end()), kTo, "", "cut off");
  EXPECT_EQ(AsString(view.bytes), "\x02\x0F" "01" "0***");
  EXPECT_EQ(view.text, "not a frame: cut off");
}

TEST(FrameDecoder, MasksNoiseFromTheTerminalAfterAPasswordRequest) {
  const std::vector<std::uint8_t> lostStx = Framed("18", "00348260517");
  // This is the password answer without its first byte, so no frame is found and the bytes come as
  // noise.
  const std::vector<std::uint8_t> noise(lostStx.begin() + 1, lostStx.end());
  // From the terminal right after request 18, all 16 bytes are masked.
  const auto masked = trace::DecodeNoise(noise, kFrom, "18");
  EXPECT_EQ(masked.bytes, std::vector<std::uint8_t>(noise.size(), '*'));
  EXPECT_EQ(masked.text, "noise, 16 bytes outside a frame, masked after a password request");
  // Noise after another request, or noise going to the terminal, is shown as it came.
  for (const auto& [direction, last] : {std::pair{kFrom, "12"}, std::pair{kTo, "18"}}) {
    EXPECT_EQ(trace::DecodeNoise(noise, direction, last).bytes, noise) << last;
  }
}

}  // namespace
}  // namespace lmk::test
