/*
 * Registers read and write handlers for seven plain tables. Each table pairs a read command and a
 * write command with a member of TableContents and a value rule. Both handlers turn the leading
 * entry number into a zero-based index, bounded by the table's size, or by the model's count for
 * receipt lines. A read's data must be exactly 3 characters, and a write's value follows those
 * first 3.
 */
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "entry_request.h"
#include "table_contents.h"

namespace lmk::sim {
namespace {

constexpr std::size_t kLongestText = 40;

// Lengths in bytes, inclusive at both ends.
struct ValueRule {
  std::size_t shortest;
  std::size_t longest;
  bool digitsOnly;
};
// The program sends one blank for an empty text, so an empty one is a fault.
constexpr ValueRule kText{1, kLongestText, false};
constexpr ValueRule kRate{4, 4, true};
constexpr ValueRule kPassword{8, 8, true};

struct PlainTable {
  const char* readCommand;
  const char* writeCommand;
  // A pointer to member, so one Read and one Write serve every table.
  std::vector<std::string> TableContents::*entries;
  ValueRule rule;
};

constexpr PlainTable kPlainTables[] = {
    {"12", "02", &TableContents::operatorNames, kText},
    {"13", "03", &TableContents::departmentNames, kText},
    {"14", "04", &TableContents::taxNames, kText},
    {"15", "05", &TableContents::receiptLines, kText},
    {"16", "06", &TableContents::paymentTypeNames, kText},
    {"17", "07", &TableContents::taxRates, kRate},
    {"18", "08", &TableContents::passwords, kPassword},
};

bool Allowed(const ValueRule& rule, std::string_view value) {
  return value.size() >= rule.shortest && value.size() <= rule.longest &&
         (!rule.digitsOnly || AllDigits(value));
}

std::size_t EntryCount(const PlainTable& table, const TerminalState& state) {
  // All 26 receipt lines are stored, but only ReceiptLineCount of them can be addressed; model 250
  // allows entries 1..14.
  if (table.entries == &TableContents::receiptLines) {
    return ReceiptLineCount(state.identity.model);
  }
  return (state.tables.*table.entries).size();
}

// Reads and writes both number the entries from 1.
std::optional<std::size_t> EntryIndex(const PlainTable& table, std::string_view data,
                                      const TerminalState& state) {
  const auto number = EntryNumber(data);
  // A missing number, entry 0, or a number past the count are all refused.
  if (!number || *number < 1 || static_cast<std::size_t>(*number) > EntryCount(table, state)) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*number - 1);
}

Reply Read(const PlainTable& table, std::string_view data, TerminalState& state) {
  const auto index = EntryIndex(table, data, state);
  if (!index || data.size() != 3) return Refused();
  return EntryAnswer(static_cast<int>(*index + 1), (state.tables.*table.entries)[*index]);
}

Reply Write(const PlainTable& table, std::string_view data, TerminalState& state) {
  const auto index = EntryIndex(table, data, state);
  // A value of the wrong length, or a rate or password with a non-digit, leaves the table as it
  // was; a rate "125" is refused because rates need exactly 4 digits.
  if (!index || !Allowed(table.rule, data.substr(3))) return Refused();
  (state.tables.*table.entries)[*index] = std::string(data.substr(3));
  return Accepted();
}

}  // namespace

void AddPlainTables(CommandTable& table) {
  for (const auto& plain : kPlainTables) {
    // Captures an element of the namespace-scope kPlainTables array, which has static storage and
    // outlives the command table.
    table.emplace(plain.readCommand, [&plain](std::string_view data, TerminalState& state) {
      return Read(plain, data, state);
    });
    table.emplace(plain.writeCommand, [&plain](std::string_view data, TerminalState& state) {
      return Write(plain, data, state);
    });
  }
}

}  // namespace lmk::sim
