#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "journal_state.h"

namespace lmk::sim {

// `count` records of realistic receipts, the same for the same seed: sales and returns
// with several goods-line types, storno lines, discounts and markups, annulled receipts,
// each receipt closed by its "Z" record (tax groups and rates), over several shifts.
std::vector<std::string> GenerateJournalRecords(std::uint32_t seed, int count);

// The records of a journal file as the program writes it (its end line dropped), with
// the terminal and shift of header lines 2 and 3. Throws std::runtime_error when the
// file cannot be read or is not a journal file.
JournalState LoadJournalFile(const std::filesystem::path& file);

// A ROM image of `size` bytes, the same for the same seed.
std::vector<std::uint8_t> GenerateDumpImage(std::uint32_t seed, std::size_t size);

}  // namespace lmk::sim
