/*
 * Builds the terminal-settings write request for one part of a setting from what the window shows.
 * TerminalSettingRequest passes the text to ValueField, which handles the print, factory and
 * barcode settings itself and sends other parts to PartField. PartField encodes the text by the
 * part's kind and refuses bad input with a message through `talk`. Only a built field is put into
 * the group's write command, after the two-digit setting and field numbers.
 */
#include <algorithm>
#include <optional>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "setting_texts.h"
#include "table_groups.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"
#include "texts.h"

namespace lmk {

namespace {

constexpr std::size_t kAmountWidthDigits = 2;
constexpr std::size_t kReportTypeDigits = 1;

SettingRequestBuild Refuse(Conversation& talk, const std::string& message) {
  talk.ShowMessage(message);
  return kSettingWriteRefused;
}

// No range lets any digits pass; digits that DigitsValue gives no value for count as out of range.
bool InRange(std::string_view digits, const std::optional<DigitRange>& range) {
  if (!range) return true;
  const auto value = DigitsValue(digits);
  return value && *value >= range->low && *value <= range->high;
}

// The position of the name chosen in the part's list. Without one (nothing chosen, or a
// paper cut the register lacks) the old program sent the character below "0"; refuse instead.
SettingRequestBuild ListField(Conversation& talk, const SettingPart& part, int model,
                              std::string_view name, std::string& field) {
  const auto& names = PartNames(part, model);
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return Refuse(talk, texts::kBadValue);
  // One character holds the position: the third name (position 2) gives '2'.
  field.assign(1, static_cast<char>('0' + (found - names.begin())));
  return kSettingRequestBuilt;
}

// Right-aligned digits of `width`, checked against the part's range.
SettingRequestBuild DigitsField(Conversation& talk, const SettingPart& part, std::string_view text,
                                std::size_t width, std::string& field) {
  // Text longer than the width is a format error; it is never cut to fit.
  if (text.size() > width) return Refuse(talk, setting_texts::kBadFormat);
  field = DigitField(text, width);
  if (!InRange(field, part.range)) return Refuse(talk, texts::kBadValue);
  return kSettingRequestBuilt;
}

SettingRequestBuild PartField(Conversation& talk, const SettingPart& part, int model,
                              std::string_view text, std::string& field) {
  switch (part.kind) {
    case PartKind::List:
      return ListField(talk, part, model, text, field);
    case PartKind::Number:
      return DigitsField(talk, part, text, part.count, field);
    case PartKind::AmountWidth: {
      // The amount width is checked as up to two digits and then replaced by one byte, the number
      // plus kAmountWidthOffset, which is the encoding TerminalSettingView decodes.
      const SettingRequestBuild code = DigitsField(talk, part, text, kAmountWidthDigits, field);
      if (code == kSettingRequestBuilt) {
        field.assign(1, static_cast<char>(*DigitsValue(field) + kAmountWidthOffset));
      }
      return code;
    }
    case PartKind::ReportType: {
      const SettingRequestBuild code = DigitsField(talk, part, text, kReportTypeDigits, field);
      // A report type is one digit sent as three: "2" becomes "002".
      if (code == kSettingRequestBuilt) field.insert(0, "00");
      return code;
    }
    case PartKind::Password:
      // A password has no range check, only a limit on its width.
      if (text.size() > kPasswordWidth) return Refuse(talk, setting_texts::kPasswordTooLong);
      field = DigitField(text, kPasswordWidth);
      return kSettingRequestBuilt;
  }
  // Reached for a kind that the switch does not name.
  return kSettingUnknown;
}

bool ConfirmFactorySettings(Conversation& talk) {
  // The blanks centre the lines in the message box.
  static constexpr auto kQuestion = cp1251(
      "Выполнить установку параметров\r"
      "              Вельта-К-ЛМК \r"
      "          в 'по умолчанию'?");
  return talk.Ask(kQuestion, texts::kQuestionTitle);
}

SettingRequestBuild ValueField(Conversation& talk, int model, int setting, int field,
                               std::string_view text, std::string& value) {
  switch (setting) {
    // Print sends only the setting and field numbers, with no data.
    case kPrintSetting: return kSettingRequestBuilt;
    case kFactorySetting:
      return ConfirmFactorySettings(talk) ? kSettingRequestBuilt : kSettingWriteRefused;
    case kBarcodeSetting:
      // The barcode text goes out unchanged, with no check of its length or digits.
      value = std::string(text);
      return kSettingRequestBuilt;
    default:
      break;
  }
  const SettingPart* part = FindSettingPart(setting, field);
  if (part == nullptr) return kSettingUnknown;
  return PartField(talk, *part, model, text, value);
}

// Setting and field numbers take two characters each; setting 13 gives "13".
std::string TwoDigits(int number) { return DigitField(std::to_string(number), 2); }

}  // namespace

SettingRequestBuild TerminalSettingRequest(Conversation& talk, int model, int setting, int field,
                                           std::string_view value,
                                           std::vector<std::uint8_t>& request) {
  // Cleared first, so every return other than kSettingRequestBuilt leaves it empty.
  request.clear();
  std::string data;
  const SettingRequestBuild code = ValueField(talk, model, setting, field, value, data);
  if (code != kSettingRequestBuilt) return code;
  // The data follows the numbers: setting 13, field 12 and data "002" give "1312002".
  request = MakeRequest(FindTableGroup(kTerminalSettings)->writeCommand,
                        TwoDigits(setting) + TwoDigits(field) + data);
  return kSettingRequestBuilt;
}

}  // namespace lmk
