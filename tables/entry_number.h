#pragma once

#include <string>
#include <string_view>

#include "digits.h"

namespace lmk {

// An entry or setting number as requests carry it: two digits, leading zero ("%02u").
inline std::string EntryNumberText(int number) { return DigitField(std::to_string(number), 2); }

// The number of an answer's entry-number text: leading blanks skipped, decimal digits up to
// the first other character; 0 without digits.
inline int EntryNumberValue(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  int value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace lmk
