#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "cp1251.h"
#include "journal_generator.h"
#include "dump_handlers.h"
#include "table_handlers.h"
#include "test_catalogue.h"

namespace lmk::test {
namespace {

const std::string kFinished = cp1251("Завершено");
const std::string kAborted = cp1251("Операция прервана");
const std::string kPortError = cp1251("Ошибка порта");
// The message about pzu.dmp; the test adds the path and ")".
const std::string kCannotCreate = cp1251("Не могу создать файл ЭЖ \r(");
const std::vector<std::uint8_t> kAckFrame{0x02, 0x08, 0x30, 0x30, 0x30, 0x06, 0x03, 0xC0};

// The ROM image the terminal holds, and the part of it it sends.
constexpr std::size_t kImageSize = 1000;
constexpr std::size_t kHalfWay = 453;  // three progress updates and a bit

// Silence ends a dump after 501 empty reads of 40 ms, each followed by a pause of a little
// over 1 ms; the '9' comes 500 ms after the click.
constexpr std::uint32_t kSilentEndMs = 501 * 42 + 500 + 100;
constexpr std::uint32_t kAbortAfterMs = 30000;

// What a cell's functions reach: the terminal, the program, the line, the clock and the
// folder "err_file".
struct Scene {
  sim::Terminal& terminal;
  Service& service;
  InProcessLine& line;
  VirtualClock& clock;
  std::filesystem::path folder;
  std::uint32_t start;
};

// What becomes of pzu.dmp: none, the counted bytes of the image, or a device not read back.
enum class Stored { kNoFile, kCounted, kNotRead };

// What the terminal and the disk do, and what the engineer sees: the messages, whether the
// '9' came, the bytes echoed and counted (none: the transfer never began), the file, whether
// an ACK ends what went out, and the longest the click takes on the virtual clock.
struct DumpCell {
  std::string name;
  std::function<void(Scene&)> arrange;
  std::function<void(Scene&)> onPump;
  std::vector<std::string> messages;
  bool started;
  std::optional<std::size_t> counted;
  Stored stored;
  bool acknowledged;
  std::uint32_t longestMs;
};

void PrintTo(const DumpCell& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint8_t> Image() { return sim::GenerateDumpImage(9, kImageSize); }

void Sends(Scene& scene, std::size_t bytes, std::vector<std::uint8_t> prelude = {}) {
  auto image = Image();
  image.resize(bytes);
  scene.terminal.StartDump(image, scene.start + 500, prelude);
}

class DumpFaultTest : public ConsoleTest, public ::testing::WithParamInterface<DumpCell> {
 protected:
  void SetUp() override {
    Start();
    std::filesystem::create_directory(Folder());
    Edit1Change(service, "1234");
    BitBtn2Click(service);
    typ_zagChange(service, catalogue, 11);  // "12.Выгрузка дампа ПЗУ встроенного"
    dialogs.Clear();
  }
  std::filesystem::path Folder() const { return folder.path() / "err_file"; }
  std::filesystem::path DumpFile() const { return Folder() / "pzu.dmp"; }

  TestCatalogue catalogue;
};

TEST_P(DumpFaultTest, EndsWithTheBytesSoFarAndTheWindowBack) {
  const DumpCell& c = GetParam();
  const auto before = VisibleControls(service.form);
  const std::size_t sentBefore = line.written().size();
  Scene scene{terminal, service, line, clock, Folder(), clock.Now()};
  c.arrange(scene);
  if (c.onPump) {
    pump.OnPump([&](std::uint64_t) { c.onPump(scene); });
  }
  RunRomDump(service);
  RecordProperty("virtual_ms", static_cast<int>(clock.Now() - scene.start));
  EXPECT_LE(clock.Now() - scene.start, c.longestMs);

  auto messages = c.messages;
  for (auto& message : messages) {
    if (message == kCannotCreate) message += DumpFile().string() + ")";
  }
  EXPECT_EQ(dialogs.messages(), messages);

  const auto image = Image();
  const auto keptEnd = image.begin() + static_cast<std::ptrdiff_t>(c.counted.value_or(0));
  const std::string kept(image.begin(), keptEnd);
  std::vector<std::uint8_t> sent;
  if (c.counted) {
    sent.push_back('9');
    sent.insert(sent.end(), kept.begin(), kept.end());
  }
  if (c.acknowledged) sent.insert(sent.end(), kAckFrame.begin(), kAckFrame.end());
  const auto& written = line.written();
  // Every byte echoed once, nothing from before the '9'.
  EXPECT_EQ(std::vector<std::uint8_t>(written.begin() + static_cast<std::ptrdiff_t>(sentBefore),
                                      written.end()),
            sent);

  switch (c.stored) {
    case Stored::kNoFile: {
      std::error_code unsearchable;
      EXPECT_FALSE(std::filesystem::exists(DumpFile(), unsearchable));
      break;
    }
    case Stored::kCounted: EXPECT_EQ(ReadBytes(DumpFile()), kept); break;
    case Stored::kNotRead: break;
  }
  EXPECT_EQ(service.form.Label8.caption,
            c.started ? cp1251("Выгрузка файла дампа: ") + DumpFile().string()
                      : cp1251("Жду начала выгрузки с терминала"));
  if (c.started) {
    EXPECT_EQ(service.form.Label9.caption,
              c.counted ? cp1251("Выгружено: ") + std::to_string(*c.counted)
                        : cp1251("Начало выгрузки"));
  }
  EXPECT_FALSE(service.port.IsOpen());
  EXPECT_EQ(VisibleControls(service.form), before);
  EXPECT_EQ(service.session.AbortFlag, 0);
}

std::vector<DumpCell> Cells() {
  const auto whole = [](Scene& s) { Sends(s, kImageSize); };
  return {
      {"Sound", whole, nullptr, {kFinished}, true, kImageSize, Stored::kCounted, false,
       kSilentEndMs + 1000},
      {"NoiseBeforeTheStart",
       [](Scene& s) { Sends(s, kImageSize, {0x55, 0x02, 0x00, 0xAA, '8', '1'}); }, nullptr,
       {kFinished}, true, kImageSize, Stored::kCounted, false, kSilentEndMs + 1000},
      // The '9' is awaited without a limit: only "Прервать" ends the wait.
      {"SilenceFromTheStartAborted", [](Scene&) {},
       [](Scene& s) {
         if (s.clock.Now() - s.start >= kAbortAfterMs) s.service.session.AbortFlag = 1;
       },
       {kAborted}, false, std::nullopt, Stored::kNoFile, true, kAbortAfterMs + 1000},
      {"SilenceHalfWay", [](Scene& s) { Sends(s, kHalfWay); }, nullptr, {kFinished}, true, kHalfWay,
       Stored::kCounted, false, kSilentEndMs + 1000},
      // "Прервать" once 400 bytes are out: the progress pump after 3 x 151 bytes sees it.
      {"AbortedHalfWay", whole,
       [](Scene& s) {
         if (s.terminal.dump().sent() >= 400) s.service.session.AbortFlag = 1;
       },
       {kAborted, kFinished}, true, kHalfWay, Stored::kCounted, true, 2000},
      // The echo of the byte after the third progress update fails.
      {"HungUpHalfWay", whole,
       [](Scene& s) {
         if (s.service.form.Label9.caption == cp1251("Выгружено: 453")) s.line.FailWrites(true);
       },
       {kPortError, kFinished}, true, kHalfWay, Stored::kCounted, false, 2000},
      // The file comes before the echo of the '9': nothing goes out.
      {"FolderMissing",
       [](Scene& s) {
         std::filesystem::remove(s.folder);
         Sends(s, 10);
       },
       nullptr, {kCannotCreate}, true, std::nullopt, Stored::kNoFile, false, 2000},
      // A link to itself stands for a folder without search permission.
      {"FolderCannotBeSearched",
       [](Scene& s) {
         std::filesystem::remove(s.folder);
         std::filesystem::create_directory_symlink("err_file", s.folder);
         Sends(s, 10);
       },
       nullptr, {kCannotCreate}, true, std::nullopt, Stored::kNoFile, false, 2000},
      // A full disk: never "Завершено" over a file that did not get the bytes.
      {"DiskFull",
       [](Scene& s) {
         std::filesystem::create_symlink("/dev/full", s.folder / "pzu.dmp");
         Sends(s, 300);
       },
       nullptr, {kCannotCreate}, true, 300, Stored::kNotRead, false, kSilentEndMs + 1000},
  };
}

INSTANTIATE_TEST_SUITE_P(Cells, DumpFaultTest, ::testing::ValuesIn(Cells()), CaseName<DumpCell>);

}  // namespace
}  // namespace lmk::test
