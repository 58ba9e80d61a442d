/*
 * Tests the simulated terminal through its fixture. A request frame goes in through Exchange or
 * ReplyTo, and the timed reply bytes are checked field by field at fixed offsets. A served request
 * gets an 8-byte acknowledgement frame followed by the answer frame. A request the terminal cannot
 * serve gets one status frame. The tests also cover which frames the terminal records, requests
 * that arrive in pieces, and a frame from the program that cuts the queued reply short.
 */
#include <string>

#include "cp1251.h"
#include "terminal_fixture.h"

namespace lmk::test {
namespace {

// Returns bytes [from, from + size) as a string; the caller keeps from + size within the vector.
std::string Text(const Bytes& bytes, std::size_t from, std::size_t size) {
  return std::string(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                     bytes.begin() + static_cast<std::ptrdiff_t>(from + size));
}

// Status frame data is "000" plus the one status character, so 'B' gives "000B".
std::string StatusOnly(char status) { return std::string("000") + status; }

TEST_F(TerminalTest, IdentificationSendsAckThenTheRegisterDetails) {
  const auto timed = Exchange(kIdentify);
  const Bytes reply = BytesOf(timed);
  // 68 bytes are the 8-byte acknowledgement and then the 60-byte answer.
  ASSERT_EQ(reply.size(), 8u + 60u);
  EXPECT_EQ(Text(reply, 0, 8), Text(kAckFrame, 0, 8));
  // The first acknowledgement byte is due 3 ms after the request, and the first answer byte (index
  // 8) is due 15 ms after that.
  EXPECT_EQ(timed.front().dueMs, kStart + 3);
  EXPECT_EQ(timed[8].dueMs, kStart + 3 + 15);

  const Bytes answer(reply.begin() + 8, reply.end());
  EXPECT_EQ(answer[0], 0x02);
  // The length byte equals the answer frame's whole size, 60.
  EXPECT_EQ(answer[1], 60);
  EXPECT_EQ(Text(answer, 2, 4), "0100");
  EXPECT_EQ(Text(answer, 6, 3), "250");
  // The 14-character name is filled out with two zero bytes to its 16-byte field.
  EXPECT_EQ(Text(answer, 9, 16), cp1251("Учебный ФР-250") + std::string(2, '\0'));
  // Bytes 25 to 54 may hold anything except the STX and ETX codes.
  for (std::size_t i = 25; i < 55; ++i) {
    EXPECT_NE(answer[i], 0x02);
    EXPECT_NE(answer[i], 0x03);
  }
  EXPECT_EQ(Text(answer, 55, 3), "001");
  // The data runs from byte 2 for 56 bytes, so ETX sits at 58 and the check byte at 59.
  EXPECT_EQ(answer, Frame(Text(answer, 2, 56)));  // ETX and a right check byte close it
}

TEST_F(TerminalTest, IdentificationReportsTheConfiguredIdentity) {
  // The request below carries "00000042" after "010", the same text as the identity's first field.
  terminal_.identity() = {"00000042", 7, cp1251("Регистратор №16!"), 300};
  const Bytes reply = ReplyTo(Frame("01000000042"));
  ASSERT_EQ(reply.size(), 68u);
  // Offsets are counted past the 8-byte acknowledgement, and the 7 comes back zero-padded as
  // "007".
  EXPECT_EQ(Text(reply, 8 + 6, 3), "007");
  EXPECT_EQ(Text(reply, 8 + 9, 16), cp1251("Регистратор №16!"));
  EXPECT_EQ(Text(reply, 8 + 55, 3), "300");
}

// The whole reply is the status frame, with no acknowledgement before it.
TEST_F(TerminalTest, RequestsItCannotServeGetOneStatusFrame) {
  Bytes badCheck = kIdentify;
  // Flipping the lowest bit makes the check byte wrong while the rest of the frame stays intact.
  badCheck.back() ^= 0x01;
  const struct {
    const char* what;
    Bytes request;
    char status;
  } cases[] = {
      {"wrong password", Frame("01000001235"), 'B'},
      {"password too short", Frame("0100001234"), 0x18},
      {"data not led by '0'", Frame("01100001234"), 0x18},
      {"unknown command", Frame("990"), 0x18},
      {"bad check byte", badCheck, 0x15},
      {"length byte one more", Frame("01000001234", +1), 0x15},
      {"length byte one less", Frame("01000001234", -1), 0x15},
  };
  // c.what names the case that failed.
  for (const auto& c : cases) {
    EXPECT_EQ(ReplyTo(c.request), Frame(StatusOnly(c.status))) << c.what;
  }
}

// The frame with the bad check byte is not recorded, but the unknown command "990" is, because its
// frame is well formed.
TEST_F(TerminalTest, KeepsWellFormedFramesOnly) {
  Bytes badCheck = kIdentify;
  badCheck.back() ^= 0x01;
  ReplyTo(kIdentify);
  ReplyTo(badCheck);
  ReplyTo(Frame("990"));
  EXPECT_EQ(terminal_.requests(), (std::vector<Bytes>{kIdentify, Frame("990")}));
}

// With only 6 bytes in, nothing is due; the reply is timed from the arrival of the rest, at kStart
// + 2 + 3.
TEST_F(TerminalTest, CollectsARequestWrittenInPieces) {
  terminal_.Receive(std::span(kIdentify).first(6), now_);
  EXPECT_FALSE(terminal_.NextDue());
  now_ += 2;
  const auto timed = Exchange(Bytes(kIdentify.begin() + 6, kIdentify.end()));
  ASSERT_EQ(timed.size(), 68u);
  EXPECT_EQ(timed.front().dueMs, kStart + 2 + 3);
}

// Only the 8 acknowledgement bytes are taken. A frame from the program at kStart + 4 empties the
// queued answer and is recorded itself, and a later identification still gets all 68 bytes.
TEST_F(TerminalTest, StatusFrameFromTheProgramDropsTheRestOfTheReply) {
  terminal_.Receive(kIdentify, now_);
  std::uint8_t b = 0;
  for (int i = 0; i < 8; ++i) ASSERT_TRUE(terminal_.TakeByte(kStart + 3, b));
  terminal_.Receive(kAckFrame, kStart + 4);
  EXPECT_FALSE(terminal_.NextDue());
  EXPECT_EQ(terminal_.requests().back(), kAckFrame);
  EXPECT_EQ(ReplyTo(kIdentify).size(), 68u);
}

}  // namespace
}  // namespace lmk::test
