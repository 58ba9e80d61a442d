#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lmk {

// The "61" line that closes a shift in the summary, built from the shift's last converted
// line (without its line end). nullopt when that line lacks the fields it needs.
std::optional<std::string> ShiftClosingLine(std::string_view lastLine, std::uint64_t number,
                                            std::string_view shiftText,
                                            std::string_view summaryTerminal);

}  // namespace lmk
