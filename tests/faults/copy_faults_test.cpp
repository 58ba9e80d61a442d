#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "config_fixture.h"
#include "config_handlers.h"

namespace lmk::test {
namespace {

// The saving of every entry, one read after another, with the line or the terminal failing
// after entry k: the entry named with the code's message, no copy file, the window back.
struct CopyCell {
  std::string name;
  int afterEntries;
  std::function<void(sim::Faults&, InProcessLine&)> fail;
  ResultCode code;
  // What the fault may add to the reads before it. A read waits out its tries even when
  // its request could not be written, as the read of one entry does.
  std::uint32_t triesMs;
  int requests;           // that reached the terminal
};

void PrintTo(const CopyCell& c, std::ostream* os) { *os << c.name; }

// Exit, connect and "Выполнить" of group 15, "Прервать" gone again.
const std::set<std::string> kButtonsOfTheGroup{"BitBtn1", "BitBtn2", "BitBtn5"};

// The first phase of the read's wait: 30 x (40 + 15) ms, and the 100 ms before it.
constexpr std::uint32_t kTriesMs = 2000;

class CopyFaultTest : public ConfigTest, public ::testing::WithParamInterface<CopyCell> {};

TEST_P(CopyFaultTest, StopsAtTheEntryAndWritesNoCopy) {
  const CopyCell& c = GetParam();
  Connect(250);
  typ_zagChange(service, catalogue, 14);
  ts_nom_kkmChange(service, catalogue, 0);  // "1.Сохранить настройки в файл"
  const auto file = service.state.WorkingFolder / "config" / "a.cfg";
  dialogs.ChooseNextFile(file);
  const std::size_t before = terminal.requests().size();
  bool failed = false;
  pump.OnPump([&](std::uint64_t) {
    if (!failed && terminal.requests().size() - before >= static_cast<std::size_t>(c.afterEntries)) {
      failed = true;
      c.fail(terminal.faults(), line);
    }
  });
  const std::uint32_t start = clock.Now();
  BitBtn5Click(service, catalogue);
  const std::uint32_t took = clock.Now() - start;
  RecordProperty("virtual_ms", static_cast<int>(took));

  ASSERT_EQ(dialogs.messages().size(), 1u);
  const std::string& shown = dialogs.messages()[0];
  EXPECT_EQ(shown.find(cp1251("Не считано: ")), 0u);
  const std::string tail = "\r" + *ResultMessage(c.code);
  EXPECT_EQ(shown.substr(shown.size() - std::min(shown.size(), tail.size())), tail);
  EXPECT_EQ(terminal.requests().size() - before, static_cast<std::size_t>(c.requests));
  // Each read before the fault is its request, the 100 ms pause and the reply.
  EXPECT_LE(took, static_cast<std::uint32_t>(c.afterEntries) * 150 + c.triesMs);
  EXPECT_FALSE(ReadBytes(file));
  EXPECT_FALSE(service.port.IsOpen());
  std::set<std::string> buttons;
  for (const auto& name : VisibleControls(service.form)) {
    if (name.rfind("BitBtn", 0) == 0) buttons.insert(name);
  }
  EXPECT_EQ(buttons, kButtonsOfTheGroup);
  EXPECT_EQ(service.session.AbortFlag, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CopyFaultTest,
    ::testing::Values(
        CopyCell{"HungUpAfterEntry1", 1, [](sim::Faults&, InProcessLine& l) { l.FailWrites(true); }, kNoAnswer, kTriesMs,
                 1},
        CopyCell{"HungUpAfterEntry40", 40, [](sim::Faults&, InProcessLine& l) { l.FailWrites(true); }, kNoAnswer,
                 kTriesMs, 40},
        CopyCell{"SilentAfterEntry40", 40, [](sim::Faults& f, InProcessLine&) { f.silent = true; }, kNoAnswer,
                 kTriesMs, 41},
        CopyCell{"CanAtEntry41", 40, [](sim::Faults& f, InProcessLine&) { f.refuseNext = sim::kCan; },
                 kRefusedCan, 100, 41}),
    CaseName<CopyCell>);

}  // namespace
}  // namespace lmk::test
