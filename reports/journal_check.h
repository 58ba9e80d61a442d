#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lmk {

// What a journal check finds. Its name in the JSON follows each.
enum class JournalFindingKind {
  kHeader,            // "header": the five header lines, and the file name against them
  kEnd,               // "end": no end line (a partial or interrupted unload), lines after it
  kNumberGap,         // "gap": record numbers missing
  kNumberRepeated,    // "repeat": a record number seen before
  kNumberOrder,       // "order": a record number lower than the one before it
  kNumberUnreadable,  // "number": positions 0-5 are not a record number
  kReceiptEnd,        // "receipt_end": a receipt without its receipt end ("Z")
  kReceiptTotal,      // "receipt_total": the total against its goods lines
  kShift,             // "shift": the closure number, the dates the receipts were closed
  kDamaged,           // "damaged": what the conversion refuses ("Bad")
};
inline constexpr std::size_t kJournalFindingKinds = 10;

std::string_view JournalFindingKindName(JournalFindingKind kind);

// Texts are UTF-8; what they quote from the journal is shown from Windows-1251, control
// characters as <0D>.
struct JournalFinding {
  JournalFindingKind kind = JournalFindingKind::kHeader;
  std::uint64_t line = 0;               // in the file, from 1
  std::optional<std::uint32_t> record;  // the number of the record on that line, if readable
  std::string message;
  std::string receipt;  // the receipt's number (positions 7-11) where the finding is about one
  std::optional<std::uint32_t> missingFrom;  // a gap: the first and last numbers missing
  std::optional<std::uint32_t> missingTo;
  std::optional<std::uint64_t> receiptTotal;  // a total that does not match, in kopecks,
  std::optional<std::uint64_t> goodsSum;      // and the sum of its goods lines
};

inline constexpr std::size_t kJournalFindingsKept = 1000;

struct JournalCheck {
  std::string journal;  // the file as named
  // Not empty: the file could not be read (UTF-8, with the system's reason), and nothing
  // below holds.
  std::string readError;

  std::uint64_t records = 0;   // record lines between the header and the end line
  std::uint64_t receipts = 0;  // runs of records of one receipt number
  // Receipts of goods lines only (sales or returns), whose total was set against them.
  std::uint64_t totalsCompared = 0;
  std::uint64_t shifts = 0;    // runs of receipts closed on one date
  std::string terminal;        // header lines 2 and 3, positions 16-19, as shown
  std::string shift;
  bool endLine = false;      // the journal ends with its end line, as a full unload does
  bool convertible = false;  // the conversion would end without "Bad"

  std::uint64_t found = 0;  // findings of every kind, kept or not
  std::array<std::uint64_t, kJournalFindingKinds> foundOfKind{};
  std::vector<JournalFinding> findings;  // the first ones found, at most the kept number, in line order

  bool readable() const { return readError.empty(); }
  bool consistent() const { return readable() && found == 0; }
};

// Reads a journal file (as the unload writes it) through a fixed amount of memory, writing
// nothing, and tells what in it is not consistent.
JournalCheck CheckJournalFile(const std::filesystem::path& journal, std::size_t kept = kJournalFindingsKept);
// The same for a journal's content in memory; `name` stands for its file.
JournalCheck CheckJournalText(std::string_view content, const std::filesystem::path& name,
                              std::size_t kept = kJournalFindingsKept);

// One line per finding, "строка 1234, запись 001230: ...", then a summary line; or the
// read error alone. Every line ends with "\n".
std::string JournalCheckText(const JournalCheck& check);
// One JSON object and "\n".
std::string JournalCheckJson(const JournalCheck& check);

}  // namespace lmk
