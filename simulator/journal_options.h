#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "terminal.h"

namespace lmk::sim {

// The journal, the ROM dump and the line pacing of the simulator process.
struct JournalOptions {
  std::filesystem::path journalFile;  // a journal file to serve; else a generated journal
  std::uint32_t journalSeed = 1;
  int journalRecords = 300;
  std::optional<std::string> terminal;  // 4 digits
  std::optional<std::string> shift;     // 4 digits
  std::optional<char> journalState;
  std::filesystem::path dumpImage;  // a file to send as the ROM
  std::size_t dumpSize = 0;         // else a generated ROM of this size (0: no dump)
  std::uint32_t dumpSeed = 1;
  std::uint32_t dumpDelayMs = 1000;  // quiet line before the '9'
  int paceBaud = 0;                  // 0: output as fast as the line takes it
  std::optional<std::uint32_t> replyMs;  // until each reply frame
};

// True when `option` is one of the above (then `value` is taken); throws
// std::invalid_argument for a bad value.
bool ParseJournalOption(const std::string& option, const std::string& value,
                        JournalOptions& options);

// Fills the terminal's journal and arms the dump (its '9' after a quiet line). Throws
// std::runtime_error for an unreadable file.
void ApplyJournalOptions(const JournalOptions& options, Terminal& terminal, std::uint32_t nowMs);

}  // namespace lmk::sim
