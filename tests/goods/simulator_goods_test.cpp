/*
 * Checks the simulator's goods base as the goods requests see it. The tests cover which records it
 * stores and how it reads, finds and refuses slots. They also cover how armed faults pick their
 * request and how the base preloads from and dumps to a .tov file. The last test parses the goods
 * command-line options, including fault specs of the form command:nth:kind.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "goods_session_fixture.h"
#include "goods_options.h"
#include "goods_requests.h"
#include "result_codes.h"

namespace lmk::test {
namespace {

TEST_F(GoodsSessionTest, SimulatorStoresOnlyRecordsItCanHold) {
  std::string control = Image("1");
  // Offset 30 lies inside the name field, which starts at 22; both write and load refuse a control
  // byte there, and a load with mark 0 is refused as well.
  control[30] = '\x1f';
  GoodsRecord record;
  EXPECT_EQ(WriteGoodsImage(session, control), kRefusedCan);
  EXPECT_EQ(SendLoadRecord(session, control, false), kRefusedCan);
  EXPECT_EQ(SendLoadRecord(session, "0" + Image("1").substr(1), false), kRefusedCan);
  // With room for one record, a second write is refused with 'B' and a second load with CAN.
  base().capacity = 1;
  EXPECT_EQ(WriteGoodsImage(session, Image("1")), kOk);
  EXPECT_EQ(WriteGoodsImage(session, Image("2")), kRefusedB);
  EXPECT_EQ(SendLoadRecord(session, Image("2"), false), kRefusedCan);
  EXPECT_EQ(base().used(), 1u);
}

TEST_F(GoodsSessionTest, SimulatorReadsSlotZeroAsDeletedAndFindsTheLowestLiveSlot) {
  // Slots 1 to 3 hold codes 1 to 3 and slot 4 a second code 2; deleting slot 2 leaves slot 4 as
  // the lowest live slot with that code.
  Fill(3);
  base().Store(Image("2"));
  base().Delete(2);
  GoodsRecord record;
  std::string slot;
  EXPECT_EQ(ReadGoodsRecord(session, "0", record), kRecordDeleted);
  EXPECT_EQ(FindGoodsCode(session, "2", slot), kOk);
  EXPECT_EQ(slot, "000004");
  // Slot 5 lies past the four stored, and deleting slot 9 is refused the same way.
  EXPECT_EQ(ReadGoodsRecord(session, "5", record), kRefusedCan);
  EXPECT_EQ(DeleteGoodsRecord(session, "9"), kRefusedCan);
}

TEST_F(GoodsSessionTest, ArmedFaultHitsOnlyTheNthRequestOfItsCommand) {
  Fill(3);
  // Only read requests count toward the 2, so the find before them does not shift the hit.
  base().Arm("24", 2, {sim::GoodsFaultKind::kRefuse, 'F'});
  GoodsRecord record;
  std::string slot;
  EXPECT_EQ(FindGoodsCode(session, "1", slot), kOk);
  EXPECT_EQ(ReadGoodsRecord(session, "1", record), kOk);
  EXPECT_EQ(ReadGoodsRecord(session, "2", record), kRefusedF);
  EXPECT_EQ(ReadGoodsRecord(session, "3", record), kOk);
}

TEST_F(GoodsSessionTest, ArmedDeadLineAnswersNothingFromItsRequestOn) {
  Fill(3);
  // From the second read on nothing answers, a find included.
  base().Arm("24", 2, {sim::GoodsFaultKind::kSilenceOn});
  GoodsRecord record;
  std::string slot;
  EXPECT_EQ(ReadGoodsRecord(session, "1", record), kOk);
  EXPECT_EQ(ReadGoodsRecord(session, "2", record), kNoAnswer);
  EXPECT_EQ(FindGoodsCode(session, "1", slot), kNoAnswer);
}

TEST_F(GoodsSessionTest, ArmedLateReplyComesThatMuchLaterAndIsStillTaken) {
  Fill(1);
  base().Arm("24", 1, {sim::GoodsFaultKind::kLate});
  GoodsRecord record;
  const std::uint32_t start = clock.Now();
  EXPECT_EQ(ReadGoodsRecord(session, "1", record), kOk);
  EXPECT_GE(clock.Now() - start, sim::kLateReplyMs);
}

TEST_F(GoodsSessionTest, PreloadAndDumpMirrorATovFile) {
  // Two 80-byte lines, the second with mark 0, then a trailer line; both records are stored and
  // the trailer is not, so the dump is the first 160 bytes.
  const std::string file = TovRecord(Image("1")) + TovRecord("0" + Image("2").substr(1)) + "$$$CLR\r\n";
  const auto in = GoodsFile("in.tov", file);
  ASSERT_TRUE(sim::PreloadGoods(base(), in));
  EXPECT_EQ(base().used(), 2u);
  const auto out = folder.path() / "dump.tov";
  ASSERT_TRUE(sim::DumpGoods(base(), out));
  EXPECT_EQ(FileBytes(out), file.substr(0, 160));
  EXPECT_FALSE(sim::PreloadGoods(base(), folder.path() / "missing.tov"));
}

TEST(SimulatorGoodsOptionsTest, ParsesGoodsAndTimingOptions) {
  sim::GoodsOptions goods;
  const std::vector<std::pair<std::string, std::string>> args{
      {"--goods-capacity", "5"}, {"--latency", "0"},
      {"--goods-fault", "24:3:short"}, {"--goods-dump", "/tmp/x/d.tov"}};
  for (const auto& [option, value] : args) EXPECT_TRUE(sim::ParseGoodsOption(option, value, goods));
  EXPECT_FALSE(sim::ParseGoodsOption("--port", "1", goods));
  EXPECT_EQ(goods.capacity, 5u);
  EXPECT_EQ(goods.latencyMs, 0u);
  ASSERT_EQ(goods.faults.size(), 1u);
  EXPECT_EQ(goods.faults[0].command, "24");
  EXPECT_EQ(goods.faults[0].nth, 3);
  EXPECT_EQ(goods.faults[0].fault.kind, sim::GoodsFaultKind::kShortAnswer);
  using K = sim::GoodsFaultKind;
  const std::pair<const char*, K> kinds[] = {{"25:1:dead", K::kSilenceOn}, {"25:1:noise", K::kNoise},
                                             {"25:1:straystx", K::kStrayStx}, {"25:1:split", K::kSplit},
                                             {"25:1:late", K::kLate}};
  for (const auto& [text, kind] : kinds) {
    EXPECT_TRUE(sim::ParseGoodsOption("--goods-fault", text, goods));
    EXPECT_EQ(goods.faults.back().fault.kind, kind) << text;
  }
  // An nth of 0, an unknown kind, a spec without its parts and a non-numeric capacity each throw.
  EXPECT_THROW(sim::ParseGoodsOption("--goods-fault", "24:0:short", goods), std::invalid_argument);
  EXPECT_THROW(sim::ParseGoodsOption("--goods-fault", "24:1:weird", goods), std::invalid_argument);
  EXPECT_THROW(sim::ParseGoodsOption("--goods-fault", "24", goods), std::invalid_argument);
  EXPECT_THROW(sim::ParseGoodsOption("--goods-capacity", "x", goods), std::invalid_argument);
}

}  // namespace
}  // namespace lmk::test
