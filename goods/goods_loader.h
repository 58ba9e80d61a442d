#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "outcome.h"
#include "session.h"

namespace lmk {

// The last number of a full load: the file's own end (or the terminal's refusal) ends it.
inline constexpr std::uint64_t kToEndOfFile = UINT64_MAX;

// What a load did.
struct LoadResult {
  // Its code; a load that left faulty records out ends kOk with a message of its own that
  // counts them.
  Outcome outcome;
  std::uint64_t sent = 0;    // records the terminal took
  std::uint64_t faulty = 0;  // live records left out because their fields are not valid
  bool cleared = false;      // the terminal's base was cleared first, as the file asked
  bool fileFault = false;    // it ended because the file did not read or is not a goods file
};

// Whether the loader takes `path` by its name: ".tov" or ".spr", in any case (files from
// older systems are PRICE.TOV).
bool IsGoodsFile(const std::filesystem::path& path);

// Loads records (".tov") or lines (".spr") first..last of the file at `path`: a check pass,
// the question "Продолжить?", the clear the file may ask for (with its question; refused
// while a shift is open), a load pass and the end-of-load record. A name without either
// extension is refused with its message. Messages and questions go through session.talk,
// what it does through session.progress; session.AbortFlag stops it.
LoadResult LoadGoodsFile(Session& session, const std::filesystem::path& path, std::uint64_t first,
                         std::uint64_t last);
LoadResult LoadTovFile(Session& session, const std::filesystem::path& path, std::uint64_t first,
                       std::uint64_t last);
LoadResult LoadSprFile(Session& session, const std::filesystem::path& path, std::uint64_t first,
                       std::uint64_t last);
// The same loads over a file's content already in memory; `shownAs` names it in messages.
LoadResult LoadTovBytes(Session& session, std::string_view content, const std::filesystem::path& shownAs,
                        std::uint64_t first, std::uint64_t last);
LoadResult LoadSprBytes(Session& session, std::string_view content, const std::filesystem::path& shownAs,
                        std::uint64_t first, std::uint64_t last);

}  // namespace lmk
