/*
 * Exercises the goods requests against the in-process terminal. It covers the exact first frame
 * each request sends and the limits that refuse arguments before anything is sent. It also checks
 * how read replies are decoded into a working record, how terminal faults and refusals map to
 * result codes, the field checks and messages of a write, and how a record is encoded into an
 * image.
 */
#include <gtest/gtest.h>

#include "goods_session_fixture.h"
#include "goods_image.h"
#include "goods_requests.h"
#include "result_codes.h"

namespace lmk::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// name becomes the test name through CaseName; request makes one call on the session; expected is
// the first frame the terminal must get.
struct FrameCase {
  const char* name;
  std::function<ResultCode(Session&)> request;
  Bytes expected;
};

const std::string kRecord = Image("123", "Milk");

class RequestFrameTest : public GoodsSessionTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(RequestFrameTest, GoesOutByteForByte) {
  // Twenty records give the read and delete cases a slot 15; only the first outgoing frame is
  // compared, so the replies do not count.
  Fill(20);
  GetParam().request(session);
  ASSERT_FALSE(terminal.requests().empty());
  EXPECT_EQ(terminal.requests().front(), GetParam().expected);
}

// The Write case encodes this split back, so its frame data is kRecord unchanged.
GoodsRecord RecordOf(const std::string& image) { return SplitGoodsImage(image); }

// Clear is built by hand: STX, length 0x07 for no data, "20", '0', ETX, then 0xFF XORed with those
// six bytes, which gives 0xCB. Slots go out as six digits and codes as eight: "15" as "000015",
// "123" as "00000123".
INSTANTIATE_TEST_SUITE_P(
    Requests, RequestFrameTest,
    ::testing::Values(
        FrameCase{"Clear", [](Session& s) { return ClearGoodsBase(s); },
                  Bytes{0x02, 0x07, '2', '0', '0', 0x03, 0xCB}},
        FrameCase{"Delete15", [](Session& s) { return DeleteGoodsRecord(s, "15"); },
                  Request("21", "000015")},
        FrameCase{"Find123", [](Session& s) {
                    std::string slot;
                    return FindGoodsCode(s, "123", slot);
                  },
                  Request("22", "00000123")},
        FrameCase{"Read15", [](Session& s) {
                    GoodsRecord r;
                    return ReadGoodsRecord(s, "15", r);
                  },
                  Request("24", "000015")},
        FrameCase{"Write", [](Session& s) { return WriteGoodsRecord(s, RecordOf(kRecord)); },
                  Request("23", kRecord)},
        FrameCase{"EndOfLoad", [](Session& s) { return SendEndOfLoad(s, true); },
                  Request("25", std::string(kEndOfLoadRecord.view()))}),
    CaseName<FrameCase>);

// Checks the end-of-load image's mark, barcode and code (the first 22 bytes) and its price,
// department and taxes (from offset 62); the name is not checked.
TEST_F(GoodsSessionTest, EndOfLoadRecordIsTheFixedImage) {
  EXPECT_EQ(kEndOfLoadRecord.view().size(), kGoodsImageSize);
  EXPECT_EQ(kEndOfLoadRecord.view().substr(0, 22), "4000000000001000000001");
  EXPECT_EQ(kEndOfLoadRecord.view().substr(62), "0000000010030000");
}

// The frame is 78 data bytes plus 7, so 85; a first record goes as five 16-byte writes and 5 more
// bytes, a later one in a single write.
TEST_F(GoodsSessionTest, FirstLoadRecordGoesInSixteenBytePieces) {
  line.pieces.clear();
  EXPECT_EQ(SendLoadRecord(session, kRecord, true), kOk);
  EXPECT_EQ(line.pieces, (std::vector<std::size_t>{16, 16, 16, 16, 16, 5}));
  line.pieces.clear();
  EXPECT_EQ(SendLoadRecord(session, kRecord, false), kOk);
  EXPECT_EQ(line.pieces, (std::vector<std::size_t>{85}));
  EXPECT_EQ(base().used(), 2u);
}

// Seven-digit and lettered slots, a nine-digit code and a wrong-size image are all refused with no
// frame sent.
TEST_F(GoodsSessionTest, RequestsRefuseNumbersTheyCannotCarry) {
  GoodsRecord record;
  std::string slot;
  EXPECT_EQ(ReadGoodsRecord(session, "1234567", record), kInternalError);
  EXPECT_EQ(DeleteGoodsRecord(session, "12a"), kInternalError);
  EXPECT_EQ(FindGoodsCode(session, "123456789", slot), kInternalError);
  EXPECT_EQ(SendLoadRecord(session, "short", false), kInternalError);
  EXPECT_TRUE(terminal.requests().empty());
}

struct ReadCase {
  const char* name;
  std::string image;
  ResultCode result;
};

class ReadDecodeTest : public GoodsSessionTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadDecodeTest, SplitsOrEmptiesTheWorkingRecord) {
  // Slot 1 exists, and the terminal answers its read with the case's image instead of the stored
  // one.
  base().Store(Image("1"));
  terminal.faults().nextAnswerData = GetParam().image;
  GoodsRecord record;
  record.code = "stale";
  EXPECT_EQ(ReadGoodsRecord(session, "1", record), GetParam().result);
  if (GetParam().result == kOk) {
    // The tab comes back as a space, with the name padded to 40 bytes.
    EXPECT_EQ(record.name, "Tab Milk" + std::string(32, ' '));
  } else {
    EXPECT_TRUE(record.code.empty() && record.mark.empty() && record.name.empty());
  }
}

std::string WithDepartment(std::string image, const std::string& department) {
  return image.replace(72, 2, department);
}

// Mark 5 reads as deleted; department 17 or a letter in the price reads as faulty.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReadDecodeTest,
    ::testing::Values(ReadCase{"Live", Image("1", "Tab\tMilk"), kOk},
                      ReadCase{"DeletedMark5", "5" + Image("1").substr(1), kRecordDeleted},
                      ReadCase{"Department17", WithDepartment(Image("1"), "17"), kRecordFaulty},
                      ReadCase{"LetterInPrice", Image("1", "x", "00000012A0"), kRecordFaulty}),
    CaseName<ReadCase>);

struct FaultCase {
  const char* name;
  sim::GoodsFault fault;
  ResultCode result;
};

class ReadFaultTest : public GoodsSessionTest, public ::testing::WithParamInterface<FaultCase> {};

// A short answer or a second status frame must never be taken for a record.
TEST_P(ReadFaultTest, GivesItsCodeAndNoRecord) {
  Fill(2);
  GoodsRecord record;
  std::string raw = "untouched";
  // Resetting raw after a good read shows that the faulted read writes nothing back.
  ASSERT_EQ(ReadGoodsRecord(session, "1", record, &raw), kOk);
  raw = "untouched";
  // Armed after one read already went out, nth 1 still hits the next read, so the count starts at
  // the arming.
  base().Arm("24", 1, GetParam().fault);
  EXPECT_EQ(ReadGoodsRecord(session, "2", record, &raw), GetParam().result);
  EXPECT_EQ(raw, "untouched");
}

// A short answer and a double acknowledgement are internal errors; NAK 0x15, CAN 0x18, 'B' and 'F'
// each have their own code.
INSTANTIATE_TEST_SUITE_P(
    Faults, ReadFaultTest,
    ::testing::Values(
        FaultCase{"ShortAnswer", {sim::GoodsFaultKind::kShortAnswer, 0}, kInternalError},
        FaultCase{"AckAck", {sim::GoodsFaultKind::kAckAck, 0}, kInternalError},
        FaultCase{"Nak", {sim::GoodsFaultKind::kRefuse, 0x15}, kRefusedNak},
        FaultCase{"Can", {sim::GoodsFaultKind::kRefuse, 0x18}, kRefusedCan},
        FaultCase{"B", {sim::GoodsFaultKind::kRefuse, 'B'}, kRefusedB},
        FaultCase{"F", {sim::GoodsFaultKind::kRefuse, 'F'}, kRefusedF}),
    CaseName<FaultCase>);

TEST_F(GoodsSessionTest, BadCheckByteIsDroppedAndTheReadFindsNoAnswer) {
  Fill(1);
  // The frame with the wrong check byte is dropped, so the read ends with no answer.
  base().Arm("24", 1, {sim::GoodsFaultKind::kBadCheckByte, 0});
  GoodsRecord record;
  EXPECT_EQ(ReadGoodsRecord(session, "1", record), kNoAnswer);
}

TEST_F(GoodsSessionTest, AbortDuringReadOrFindIsReportedAsAbort) {
  Fill(1);
  base().Arm("24", 1, {sim::GoodsFaultKind::kSilence, 0});
  base().Arm("22", 1, {sim::GoodsFaultKind::kSilence, 0});
  // Runs on every pump of each wait, so both silent requests see the flag; the last frame sent is
  // then an acknowledgement.
  pump.OnPump([this](std::uint64_t) { session.AbortFlag = 1; });
  GoodsRecord record;
  std::string slot;
  EXPECT_EQ(ReadGoodsRecord(session, "1", record), kAborted);
  EXPECT_EQ(FindGoodsCode(session, "1", slot), kAborted);
  EXPECT_EQ(terminal.requests().back(), kAckFrame);
}

TEST_F(GoodsSessionTest, FindTakesSixDigitsOrRefuses) {
  Fill(3);
  std::string slot;
  EXPECT_EQ(FindGoodsCode(session, "2", slot), kOk);
  EXPECT_EQ(slot, "000002");
  // A non-numeric reply and a short answer are internal errors; code 9 is not among the three
  // stored, so the terminal refuses with CAN.
  terminal.faults().nextAnswerData = "00012A";
  EXPECT_EQ(FindGoodsCode(session, "2", slot), kInternalError);
  base().Arm("22", 1, {sim::GoodsFaultKind::kShortAnswer, 0});
  EXPECT_EQ(FindGoodsCode(session, "2", slot), kInternalError);
  EXPECT_EQ(FindGoodsCode(session, "9", slot), kRefusedCan);
}

TEST_F(GoodsSessionTest, FailedWriteReturnsAtOnce) {
  // With writes failing, the requests return at once; virtual time under 100 shows that no reply
  // wait ran.
  inner.FailWrites(true);
  GoodsRecord record;
  const auto before = clock.Now();
  EXPECT_EQ(ReadGoodsRecord(session, "1", record), kNoAnswer);
  EXPECT_EQ(ClearGoodsBase(session), kNoAnswer);
  EXPECT_LT(clock.Now() - before, 100u);  // virtual time: no wait tries were made
}

struct WriteCase {
  const char* name;
  std::function<void(GoodsRecord&)> change;
  std::string message;  // empty: accepted
};

class WriteCheckTest : public GoodsSessionTest, public ::testing::WithParamInterface<WriteCase> {};

// The checks run before sending: a refusal sends no frame and shows one message naming the field,
// while an accepted record sends one write.
TEST_P(WriteCheckTest, RefusesWithTheFieldsMessageAndSendsNothing) {
  GoodsRecord record = SplitGoodsImage(Image("5"));
  GetParam().change(record);
  const ResultCode result = WriteGoodsRecord(session, record);
  if (GetParam().message.empty()) {
    EXPECT_EQ(result, kOk);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(CountOf("23"), 1);
  } else {
    EXPECT_EQ(result, kRefusedCan);
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{GetParam().message}));
    EXPECT_TRUE(terminal.requests().empty());
  }
}

// Department 16 passes and 17 fails; taxes of three characters or with a 5, a two-byte mark, an
// eleven-digit price, a price with a point, and letters in code or barcode fail too.
INSTANTIATE_TEST_SUITE_P(
    Checks, WriteCheckTest,
    ::testing::Values(
        WriteCase{"Department16", [](GoodsRecord& r) { r.department = "16"; }, ""},
        WriteCase{"Department17", [](GoodsRecord& r) { r.department = "17"; },
                  cp1251("Ошибка записи БД товаров\r  Отдел  ")},
        WriteCase{"ThreeTaxes", [](GoodsRecord& r) { r.taxes = "012"; },
                  cp1251("Ошибка записи БД товаров\r  Налоги  ")},
        WriteCase{"TaxFive", [](GoodsRecord& r) { r.taxes = "0150"; },
                  cp1251("Ошибка записи БД товаров\r  Налоги  ")},
        WriteCase{"LongMark", [](GoodsRecord& r) { r.mark = "77"; },
                  cp1251("Ошибка записи БД товаров\r  Ссылочный номер")},
        WriteCase{"NineDigitWholePrice", [](GoodsRecord& r) { r.price = "12345678900"; },
                  cp1251("Ошибка записи БД товаров\r  Цена товара")},
        WriteCase{"PriceWithPoint", [](GoodsRecord& r) { r.price = "12.50"; },
                  cp1251("Ошибка записи БД товаров\r  Цена товара")},
        WriteCase{"LetterInCode", [](GoodsRecord& r) { r.code = "12x"; },
                  cp1251("Ошибка записи БД товаров\r  Код")},
        WriteCase{"LetterInBarcode", [](GoodsRecord& r) { r.barcode = "46x"; },
                  cp1251("Ошибка записи БД товаров\r  Штрихкод")}),
    CaseName<WriteCase>);

TEST_F(GoodsSessionTest, WriteZeroFillsNumbersAndBlanksNameControls) {
  // Fields are in declaration order; the empty mark becomes "0", numbers are zero-filled to their
  // widths (department "3" to "03"), and the name's control byte ends as a space inside the
  // 40-byte pad.
  GoodsRecord record{"", "46", "5", "Tea\x01", "1250", "3", "0120"};
  const EncodedRecord encoded = EncodeGoodsRecord(record);
  ASSERT_TRUE(encoded.refusal.empty());
  EXPECT_EQ(encoded.image, "0" "0000000000046" "00000005" "Tea" + std::string(37, ' ') +
                               "0000001250" "03" "0120");
}

}  // namespace
}  // namespace lmk::test
