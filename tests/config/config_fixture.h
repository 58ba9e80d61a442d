#pragma once

#include <string>
#include <vector>

#include "check_byte.h"
#include "config_operations.h"
#include "window_fixture.h"
#include "cp1251.h"
#include "result_messages.h"
#include "selected_port.h"
#include "table_handlers.h"
#include "test_catalogue.h"
#include "value_field.h"
#include "variant_contents.h"

namespace lmk::test {

// Remembers the differences shown before a question.
class RecordingView : public DifferenceView {
 public:
  void ShowDifferences(const std::vector<ConfigDifference>& differences) override {
    shown.push_back(differences);
  }
  std::vector<std::vector<ConfigDifference>> shown;
};

// A request of the program: STX, its length byte, command, "0" and data, ETX, check byte.
inline std::vector<std::uint8_t> Request(int length, const std::string& commandAndData) {
  return WithCheckByte("\x02" + std::string(1, static_cast<char>(length)) + commandAndData +
                       "\x03");
}

inline const std::string kDate = "16.12.2026 10:00";

// The program connected to an in-process terminal holding variant `variant` of its tables.
class ConfigTest : public ConsoleTest {
 protected:
  void Connect(int model, int variant = 0) {
    Start();
    sim::Identity identity = terminal.identity();
    identity.model = model;
    terminal.state() = sim::VariantState(variant, identity);
    Edit1Change(service, "1234");
    BitBtn2Click(service);
    ASSERT_EQ(service.session.RegisterModel, model);
    dialogs.Clear();
  }

  // With the port open, as the dispatch runs an operation.
  template <class Work>
  CopyOutcome OnPort(Work work) {
    EXPECT_EQ(service.port.OpenPort(SelectedPort(service.state), service.state.BaudRate), 0);
    PortGuard guard(service.port);
    return work();
  }

  CopyOutcome Save(const std::filesystem::path& file) {
    return OnPort([&] { return SaveConfig(service.session, file, kDate); });
  }
  CopyOutcome Compare(const std::filesystem::path& file) {
    return OnPort([&] { return CompareConfig(service.session, file, view); });
  }
  CopyOutcome Restore(const std::filesystem::path& file) {
    return OnPort([&] { return RestoreConfig(service.session, file, view); });
  }

  // The write button on a factory entry, answered Yes.
  void FactoryReset(int group, int entry) {
    typ_zagChange(service, catalogue, group - 1);
    ts_nom_kkmChange(service, catalogue, entry);
    BitBtn4Click(service);
  }

  // Frames the terminal received with one of the write commands, from request `from` on.
  std::vector<std::vector<std::uint8_t>> Writes(std::size_t from = 0) const {
    static const std::vector<std::string> kWrites = {"02", "03", "04", "05", "06",
                                                     "07", "08", "41", "43", "52"};
    std::vector<std::vector<std::uint8_t>> writes;
    const auto& requests = terminal.requests();
    for (std::size_t i = from; i < requests.size(); ++i) {
      const auto& r = requests[i];
      if (r.size() < 4) continue;
      const std::string command(r.begin() + 2, r.begin() + 4);
      for (const auto& w : kWrites) {
        if (command == w) writes.push_back(r);
      }
    }
    return writes;
  }

  std::filesystem::path File(const std::string& name) const { return folder.path() / name; }

  RecordingView view;
  UnusedEditor editor;
  FixedJournalClock journalClock{{16, 12, 2026, 9, 5, 7}};
  // The program's catalogue, its copies dated kDate and their differences shown on `view`.
  ProgramCatalogue catalogue{editor, journalClock, view, [] { return kDate; }};
};

}  // namespace lmk::test
