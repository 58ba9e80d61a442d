#pragma once

#include <cstdint>
#include <string_view>

#include "service.h"

namespace lmk {

// CheckResultName's results.
inline constexpr int kNameWithExtension = 0;
inline constexpr int kNameInvalid = 1;
inline constexpr int kNameWithoutExtension = 2;

// The rules for a result file's full name ('/' separates folders; lengths in characters):
// not directly in "/", a base name of at most 28 characters, or 4 to 28 without an
// extension; an extension (0 to 3 characters) only in the last component.
int CheckResultName(std::string_view fullName);

// Copies slots first..last into a ".tov" file the user names. Returns a ResultCode.
int UnloadGoods(Service& service, std::uint32_t first, std::uint32_t last);

}  // namespace lmk
