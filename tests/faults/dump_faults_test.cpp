#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console_fixture.h"
#include "cp1251.h"
#include "journal_generator.h"
#include "rom_dump.h"
#include "table_handlers.h"

namespace lmk::test {
namespace {

const std::string kFinished = cp1251("Завершено");
const std::string kAborted = cp1251("Операция прервана");
const std::string kPortError = cp1251("Ошибка порта");

// The ROM image the terminal holds, and the part of it it sends.
constexpr std::size_t kImageSize = 1000;
constexpr std::size_t kHalfWay = 453;  // three progress updates and a bit

// Silence ends a dump after 501 empty reads of 40 ms, each followed by a pause of a little
// over 1 ms; the '9' comes 500 ms after the click.
constexpr std::uint32_t kSilentEndMs = 501 * 42 + 500 + 100;
constexpr std::uint32_t kAbortAfterMs = 30000;

// What the terminal does, and what the engineer sees: the messages, the bytes kept, the
// longest the click takes on the virtual clock.
struct DumpCell {
  std::string name;
  std::function<void(sim::Terminal&, std::uint32_t now)> start;  // the operator's side
  std::function<void(Service&, InProcessLine&, VirtualClock&, std::uint32_t start)> onPump;
  std::vector<std::string> messages;
  std::optional<std::size_t> kept;  // bytes of the image in pzu.dmp; none: no file
  std::uint32_t longestMs;
};

void PrintTo(const DumpCell& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint8_t> Image() { return sim::GenerateDumpImage(9, kImageSize); }

void Sends(sim::Terminal& terminal, std::uint32_t now, std::size_t bytes,
           std::vector<std::uint8_t> prelude = {}) {
  auto image = Image();
  image.resize(bytes);
  terminal.StartDump(image, now + 500, prelude);
}

class DumpFaultTest : public ConsoleTest, public ::testing::WithParamInterface<DumpCell> {
 protected:
  void SetUp() override {
    Start();
    std::filesystem::create_directory(folder.path() / "err_file");
    Edit1Change(service, "1234");
    BitBtn2Click(service);
    typ_zagChange(service, 11);  // "12.Выгрузка дампа ПЗУ встроенного"
    dialogs.Clear();
  }
  std::filesystem::path DumpFile() const { return folder.path() / "err_file" / "pzu.dmp"; }
};

TEST_P(DumpFaultTest, EndsWithTheBytesSoFarAndTheWindowBack) {
  const DumpCell& c = GetParam();
  const auto before = VisibleControls(service.form);
  const std::uint32_t start = clock.Now();
  c.start(terminal, start);
  if (c.onPump) {
    pump.OnPump([&](std::uint64_t) { c.onPump(service, line, clock, start); });
  }
  BitBtn10Click(service);
  RecordProperty("virtual_ms", static_cast<int>(clock.Now() - start));
  EXPECT_LE(clock.Now() - start, c.longestMs);
  EXPECT_EQ(dialogs.messages(), c.messages);
  if (c.kept) {
    const auto image = Image();
    EXPECT_EQ(ReadBytes(DumpFile()), std::string(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(*c.kept)));
    EXPECT_EQ(service.form.Label9.caption, cp1251("Выгружено: ") + std::to_string(*c.kept));
  } else {
    EXPECT_FALSE(std::filesystem::exists(DumpFile()));
  }
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_EQ(VisibleControls(service.form), before);
  EXPECT_EQ(service.state.AbortFlag, 0);
}

std::vector<DumpCell> Cells() {
  const std::size_t image = kImageSize;
  return {
      {"Sound", [](sim::Terminal& t, std::uint32_t now) { Sends(t, now, kImageSize); }, nullptr,
       {kFinished}, image, kSilentEndMs + 1000},
      // The '9' is awaited without a limit: only "Прервать" ends the wait.
      {"SilenceFromTheStartAborted", [](sim::Terminal&, std::uint32_t) {},
       [](Service& service, InProcessLine&, VirtualClock& clock, std::uint32_t start) {
         if (clock.Now() - start >= kAbortAfterMs) service.state.AbortFlag = 1;
       },
       {kAborted}, std::nullopt, kAbortAfterMs + 1000},
      {"SilenceHalfWay", [](sim::Terminal& t, std::uint32_t now) { Sends(t, now, kHalfWay); }, nullptr,
       {kFinished}, kHalfWay, kSilentEndMs + 1000},
      {"NoiseBeforeTheStart",
       [](sim::Terminal& t, std::uint32_t now) { Sends(t, now, kImageSize, {0x55, 0x02, 0x00, 0xAA, '8'}); },
       nullptr, {kFinished}, image, kSilentEndMs + 1000},
      // The echo of the byte after the third progress update fails.
      {"HungUpHalfWay", [](sim::Terminal& t, std::uint32_t now) { Sends(t, now, kImageSize); },
       [](Service& service, InProcessLine& line, VirtualClock&, std::uint32_t) {
         if (service.form.Label9.caption == cp1251("Выгружено: 453")) line.FailWrites(true);
       },
       {kPortError, kFinished}, kHalfWay, 2000},
  };
}

INSTANTIATE_TEST_SUITE_P(Cells, DumpFaultTest, ::testing::ValuesIn(Cells()), CaseName<DumpCell>);

}  // namespace
}  // namespace lmk::test
