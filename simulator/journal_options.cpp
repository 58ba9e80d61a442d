/*
 * Parses the journal, ROM-dump and reply-timing options into JournalOptions, then applies them to
 * a Terminal once. ParseJournalOption validates each value as it is read. ApplyJournalOptions
 * fills the journal from a file or the generator, applies any explicit overrides on top, sets
 * reply timings and arms the dump.
 */
#include "journal_options.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "journal_generator.h"

namespace lmk::sim {
namespace {

// Parses unsigned, so a leading '-' fails. The whole text must be consumed.
std::uint64_t Number(const std::string& option, const std::string& text, std::uint64_t high) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value > high) {
    throw std::invalid_argument(option + " needs a number from 0 to " + std::to_string(high));
  }
  return value;
}

// The value is kept as text, so leading zeros survive, as in "0012".
std::string Digits(const std::string& option, const std::string& text, std::size_t width) {
  const bool digits =
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits || text.size() != width) {
    throw std::invalid_argument(option + " needs " + std::to_string(width) + " digits");
  }
  return text;
}

std::vector<std::uint8_t> ReadImage(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

bool ParseJournalOption(const std::string& option, const std::string& value,
                        JournalOptions& options) {
  if (option == "--journal-file") {
    options.journalFile = value;
  } else if (option == "--journal-seed") {
    options.journalSeed = static_cast<std::uint32_t>(Number(option, value, UINT32_MAX));
  } else if (option == "--journal-records") {
    // At most 999997 records keeps the end record's number, at most 999998, below 999999, which
    // ends a reading.
    options.journalRecords = static_cast<int>(Number(option, value, 999997));
  } else if (option == "--terminal") {
    options.terminal = Digits(option, value, 4);
  } else if (option == "--shift") {
    options.shift = Digits(option, value, 4);
  } else if (option == "--journal-state") {
    options.journalState = Digits(option, value, 1)[0];
  } else if (option == "--dump-image") {
    options.dumpImage = value;
  } else if (option == "--dump-size") {
    // At most 16 MiB (16777216 bytes).
    options.dumpSize = Number(option, value, 16u << 20);
  } else if (option == "--dump-seed") {
    options.dumpSeed = static_cast<std::uint32_t>(Number(option, value, UINT32_MAX));
  } else if (option == "--dump-delay-ms") {
    options.dumpDelayMs = static_cast<std::uint32_t>(Number(option, value, 3'600'000));
  } else if (option == "--reply-ms") {
    options.replyMs = static_cast<std::uint32_t>(Number(option, value, 60'000));
  } else {
    return false;
  }
  return true;
}

void ApplyJournalOptions(const JournalOptions& options, Terminal& terminal, std::uint32_t nowMs) {
  JournalState& journal = terminal.state().journal;
  if (!options.journalFile.empty()) {
    // A journal file replaces the whole JournalState, including terminal, shift and state. The
    // generator replaces only the records and keeps the rest.
    journal = LoadJournalFile(options.journalFile);
  } else {
    journal.records = GenerateJournalRecords(options.journalSeed, options.journalRecords);
  }
  // Explicit overrides are applied after the journal is filled, so they win over a loaded file's
  // header.
  if (options.terminal) journal.terminal = *options.terminal;
  if (options.shift) journal.shift = *options.shift;
  if (options.journalState) journal.state = *options.journalState;
  if (options.replyMs) {
    terminal.timing().statusMs = *options.replyMs;
    terminal.timing().answerMs = *options.replyMs;
  }
  // A dump image file takes precedence over --dump-size. With neither, no dump is armed.
  if (!options.dumpImage.empty()) {
    terminal.ArmDump(ReadImage(options.dumpImage), nowMs, options.dumpDelayMs);
  } else if (options.dumpSize > 0) {
    terminal.ArmDump(GenerateDumpImage(options.dumpSeed, options.dumpSize), nowMs,
                     options.dumpDelayMs);
  }
}

}  // namespace lmk::sim
