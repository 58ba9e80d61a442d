#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "service.h"

namespace lmk {

// The last number of a full load: the file's own end (or the terminal's refusal) ends it.
inline constexpr std::uint64_t kToEndOfFile = UINT64_MAX;

// Lets the user choose a ".tov" or ".spr" file in bd_tovar and loads records (".tov") or
// lines (".spr") first..last of it: a check pass, an optional clear, a load pass and the
// end-of-load record. Returns a ResultCode.
int LoadGoodsFile(Service& service, std::uint64_t first, std::uint64_t last);
int LoadTovFile(Service& service, const std::filesystem::path& path, std::uint64_t first,
                std::uint64_t last);
int LoadSprFile(Service& service, const std::filesystem::path& path, std::uint64_t first,
                std::uint64_t last);
// The same loads over a file's content already in memory; `shownAs` names it in messages.
int LoadTovBytes(Service& service, std::string_view content, const std::filesystem::path& shownAs,
                 std::uint64_t first, std::uint64_t last);
int LoadSprBytes(Service& service, std::string_view content, const std::filesystem::path& shownAs,
                 std::uint64_t first, std::uint64_t last);

}  // namespace lmk
