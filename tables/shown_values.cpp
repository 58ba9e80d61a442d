/*
 * Turns a value read in a plain group into the text Edit1 shows.
 */
#include "shown_values.h"

#include "digits.h"
#include "table_groups.h"

namespace lmk {

namespace {

constexpr std::size_t kRateDecimals = 2;

std::string RateText(std::string value) {
  StripLeadingZeros(value, '0');
  // Padding to three digits keeps one digit before the point: "0005" becomes "5", then "005", then
  // "0.05".
  value = DigitField(value, kRateDecimals + 1);
  value.insert(value.size() - kRateDecimals, 1, '.');
  return value;
}

}  // namespace

std::string ShownValue(int group, std::string value) {
  if (group == kTaxRates) return RateText(std::move(value));
  if (group == kPasswords) StripLeadingZeros(value, '0');
  return value;
}

}  // namespace lmk
