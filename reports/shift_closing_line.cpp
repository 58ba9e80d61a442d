/*
 * Builds a shift's closing "61" line from its last converted line. The first seven ";"-ended
 * fields are split out, the running number replaces field 0, fields 1 and 2 are kept, 61 goes in
 * field 3, and then come terminal, next receipt and operator, with the shift and summary terminal.
 */
#include "shift_closing_line.h"

#include <array>

#include "exact_amounts.h"

namespace lmk {

namespace {

constexpr std::size_t kFieldsNeeded = 7;  // number .. operator
constexpr std::size_t kLongField = 9;

// The first fields of a line, each ended by ";"; false when there are fewer.
bool SplitFields(std::string_view line, std::array<std::string_view, kFieldsNeeded>& fields) {
  for (auto& field : fields) {
    const auto end = line.find(';');
    if (end == std::string_view::npos) return false;
    field = line.substr(0, end);
    line.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace

std::optional<std::string> ShiftClosingLine(std::string_view lastLine, std::uint64_t number,
                                            std::string_view shiftText,
                                            std::string_view summaryTerminal) {
  std::array<std::string_view, kFieldsNeeded> fields;
  if (!SplitFields(lastLine, fields)) return std::nullopt;
  const auto terminal = fields[4];
  const auto receipt = fields[5];
  const auto operatorNumber = fields[6];
  std::string nextReceipt(receipt);
  // Only when all three fields fit in 9 characters is the receipt read as a number and advanced: a
  // receipt of 41 is written as the digits of 42. A longer field keeps the receipt as it was.
  if (terminal.size() <= kLongField && receipt.size() <= kLongField &&
      operatorNumber.size() <= kLongField) {
    const auto value = DigitsNumber(receipt);
    if (!value) return std::nullopt;
    nextReceipt = NumberDigits(*value + 1);
  }
  std::string line = NumberDigits(number);
  line.append(";").append(fields[1]).append(";").append(fields[2]).append(";61;");
  line.append(terminal).append(";").append(nextReceipt).append(";").append(operatorNumber).append(";");
  line.append(Unpadded(shiftText)).append(";").append(Unpadded(summaryTerminal));
  line.append(";0.00;0.000;0.00;");
  return line;
}

}  // namespace lmk
