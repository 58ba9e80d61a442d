/*
 * Checks the bytes each journal request builder puts on the line. Every case builds a request,
 * passes it through BuildFrame, and compares the first count bytes with a frame written out or
 * made by the fixture's Request, so the check byte must agree as well. A second test pins the
 * builders' lengths before framing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "frame.h"
#include "journal_fixture.h"
#include "journal_requests.h"

namespace lmk::test {
namespace {

struct FrameCase {
  std::string name;
  std::function<std::vector<std::uint8_t>()> build;
  std::vector<std::uint8_t> expected;
};

class JournalFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(JournalFrameTest, GoesOutByteForByte) {
  auto frame = GetParam().build();
  std::size_t count = 0;
  // BuildFrame returns 0 and sets count to the number of bytes to send; anything past count is
  // ignored.
  ASSERT_EQ(BuildFrame(frame, count), 0);
  EXPECT_EQ(std::vector<std::uint8_t>(frame.begin(), frame.begin() + static_cast<long>(count)),
            GetParam().expected);
}

// CaseName is the gtest name generator for the instances.
INSTANTIATE_TEST_SUITE_P(
    Requests, JournalFrameTest,
    ::testing::Values(
        FrameCase{"Info", JournalInfoRequest, {0x02, 0x07, '3', '3', '0', 0x03, 0xC9}},
        FrameCase{"RecordOne", [] { return ReadRecordRequest(1); }, Request("310000001")},
        FrameCase{"EndOfReading", EndOfReadingRequest, Request("310999999")},
        FrameCase{"FindReceiptSeven", [] { return FindReceiptRequest(7); }, Request("32000007")},
        FrameCase{"Clear", ClearJournalRequest, Request("300")}),
    CaseName<FrameCase>);

TEST(JournalFrameLengthTest, LengthsAreThoseOfTheRequests) {
  // Nine characters of command and data plus STX, length and ETX make 12 bytes.
  EXPECT_EQ(ReadRecordRequest(123456).size(), 12u);  // 13 with the check byte
  EXPECT_EQ(FindReceiptRequest(99999).size(), 11u);
  EXPECT_EQ(JournalInfoRequest().size(), 6u);
}

}  // namespace
}  // namespace lmk::test
