#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace lmk {

// Blanks among the first 50 characters become '0'.
void ZeroFill(std::string& text);
// 0 done; 1 the text has more than 50 characters (left alone). With keepZero '0' an
// all-zero text becomes "0", else empty.
int StripLeadingZeros(std::string& text, char keepZero);
// Kopecks to roubles.kopecks; 0 done, 1 refused (more than 21 characters).
int PriceToText(std::string_view digits, std::string& result);
// Thousandths to units.thousandths; 0 done, 1 refused with "0.000".
int QuantityToText(std::string_view digits, std::string& result);

// A digit field of `width`: right-aligned, blanks (padding included) turned into '0'.
// A longer text is kept whole, as "%0Ns" would.
std::string DigitField(std::string_view text, std::size_t width);

// True when every character is a decimal digit (so also for an empty text).
bool AllDigits(std::string_view text);

// The value of a text made only of decimal digits; nullopt when it is empty, holds anything
// else, or is too long for an int.
std::optional<int> DigitsValue(std::string_view text);

}  // namespace lmk
