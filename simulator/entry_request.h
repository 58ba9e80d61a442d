#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "reply.h"
#include "sim_codec.h"

namespace lmk::sim {

// Two decimal digits at `data[at]` and `data[at + 1]`; nullopt when they are missing or not digits.
std::optional<int> TwoDigitNumber(std::string_view data, std::size_t at);

// The entry number that follows the leading '0' of a table request.
std::optional<int> EntryNumber(std::string_view data);

std::string TwoDigits(int value);

bool AllWithin(std::string_view text, char low, char high);
inline bool AllDigits(std::string_view text) { return AllWithin(text, '0', '9'); }

// ACK, then the answer: '0', the entry number as two digits, the value.
Reply EntryAnswer(int entryNumber, std::string_view value);

// A write: taken, then carried out.
inline Reply Accepted() { return Reply::StatusThenFinal(kAck, kAck); }
inline Reply Refused() { return Reply::Status(kCan); }

}  // namespace lmk::sim
