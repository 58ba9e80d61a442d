#pragma once

#include <string>
#include <string_view>

namespace lmk {

// The value field of a write, or the message that refuses the text.
struct CheckedField {
  std::string field;
  std::string refusal;  // empty when accepted
};

// Groups 1..5: the text cut to what the group holds for the register model, without a
// message; an empty text goes as one blank.
std::string TextField(int group, int registerModel, std::string_view text);

// Group 6: the rate in hundredths of a percent as 4 digits ("18" and "18.00" give 1800).
CheckedField TaxRateField(std::string_view text);

// Group 7: up to 8 digits, right-aligned with zeros.
CheckedField PasswordField(std::string_view text);

// Group 9: a key code 0..255 as 3 digits.
CheckedField KeyCodeField(std::string_view text);

}  // namespace lmk
