/*
 * Builds the "41" write request for the chosen terminal setting. ValueField chooses the field by
 * setting: an empty field for print, an empty field after a confirmed question for factory, and
 * the two held prefixes for barcodes. Any other setting goes to PartField, which shapes the field
 * by the part's kind. Each refusal shows its reason before returning. The request is the group's
 * write command followed by two-digit setting and field numbers and then the field.
 */
#include <optional>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "table_groups.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"
#include "texts.h"

namespace lmk {

namespace {

constexpr std::size_t kAmountWidthDigits = 2;
constexpr std::size_t kReportTypeDigits = 1;

// The message is shown before the refusal code is returned, so callers add no message of their
// own.
SettingRequestBuild Refuse(Service& service, const std::string& message) {
  service.dialogs.ShowMessage(message);
  return kSettingWriteRefused;
}

bool InRange(std::string_view digits, const std::optional<DigitRange>& range) {
  // A part without a range accepts any text; with a range, a text DigitsValue cannot read is
  // refused.
  if (!range) return true;
  const auto value = DigitsValue(digits);
  return value && *value >= range->low && *value <= range->high;
}

SettingRequestBuild ListField(Service& service, std::string& field) {
  const Control& nastr = service.form.nastr;
  // With nothing chosen the old program sent the character below "0"; refuse instead.
  if (nastr.selected < 0 || nastr.selected >= static_cast<int>(nastr.items.size())) {
    return Refuse(service, cp1251("Недопустимое значение"));
  }
  // The selected index becomes one character: selection 2 is sent as "2".
  field.assign(1, static_cast<char>('0' + nastr.selected));
  return kSettingRequestBuilt;
}

// Right-aligned digits of `width`, checked against the part's range.
SettingRequestBuild DigitsField(Service& service, const SettingPart& part, std::string_view text,
                                std::size_t width, std::string& field) {
  // Text longer than the width is refused before padding; a shorter text is right-aligned, so "7"
  // at width 2 becomes "07".
  if (text.size() > width) return Refuse(service, cp1251("Ошибка формата"));
  field = DigitField(text, width);
  if (!InRange(field, part.range)) return Refuse(service, cp1251("Недопустимое значение"));
  return kSettingRequestBuilt;
}

SettingRequestBuild PartField(Service& service, const SettingPart& part, std::string_view text,
                              std::string& field) {
  switch (part.kind) {
    case PartKind::List:
      return ListField(service, field);
    case PartKind::Number:
      return DigitsField(service, part, text, part.count, field);
    case PartKind::AmountWidth: {
      const SettingRequestBuild code = DigitsField(service, part, text, kAmountWidthDigits, field);
      if (code == kSettingRequestBuilt) {
        // Two digits such as "12" become a single character with code 12 + kAmountWidthOffset, the
        // reverse of how the show decodes it.
        field.assign(1, static_cast<char>(*DigitsValue(field) + kAmountWidthOffset));
      }
      return code;
    }
    case PartKind::ReportType: {
      const SettingRequestBuild code = DigitsField(service, part, text, kReportTypeDigits, field);
      // A report type is one digit sent as three characters: 3 goes out as "003".
      if (code == kSettingRequestBuilt) field.insert(0, "00");
      return code;
    }
    case PartKind::Password:
      // A password has no range check; it is only limited in length and then padded to
      // kPasswordWidth.
      if (text.size() > kPasswordWidth) {
        return Refuse(service, cp1251("Длина пароля больше 8 символов"));
      }
      field = DigitField(text, kPasswordWidth);
      return kSettingRequestBuilt;
  }
  // Reached only for a part kind the switch does not list.
  return kSettingUnknown;
}

bool ConfirmFactorySettings(Service& service) {
  // The blanks centre the lines in the message box.
  static constexpr auto kQuestion = cp1251(
      "Выполнить установку параметров\r"
      "              Вельта-К-ЛМК \r"
      "          в 'по умолчанию'?");
  return service.dialogs.Ask(kQuestion, cp1251("Запрос выполнения"));
}

SettingRequestBuild ValueField(Service& service, std::string_view text, std::string& field) {
  const ServiceState& state = service.state;
  switch (state.SettingNumber) {
    // Print goes out with an empty field.
    case kPrintSetting: return kSettingRequestBuilt;
    case kFactorySetting:
      // Answering No gives kSettingWriteRefused with no message, since the question itself was the
      // dialog.
      return ConfirmFactorySettings(service) ? kSettingRequestBuilt : kSettingWriteRefused;
    case kBarcodeSetting:
      // The barcode field comes from the two prefixes held in the state, not from the edited text.
      field = state.BarcodePrefix1 + state.BarcodePrefix2;
      return kSettingRequestBuilt;
    default:
      break;
  }
  const SettingPart* part = FindSettingPart(state.SettingNumber, state.FieldNumber);
  if (part == nullptr) return kSettingUnknown;
  return PartField(service, *part, text, field);
}

// A number is sent as two digits: 5 becomes "05".
std::string TwoDigits(int number) { return DigitField(std::to_string(number), 2); }

}  // namespace

SettingRequestBuild TerminalSettingRequest(Service& service, std::string_view valueText,
                                           std::vector<std::uint8_t>& request) {
  // The request is cleared first, so it stays empty on every return except a built one.
  request.clear();
  std::string field;
  const SettingRequestBuild code = ValueField(service, valueText, field);
  if (code != kSettingRequestBuilt) return code;
  const ServiceState& state = service.state;
  // The row of group 8 is dereferenced unchecked. Setting 3, field 1 with field "07" gives the
  // data "0301" + "07" after the write command.
  request = MakeRequest(FindTableGroup(kTerminalSettings)->writeCommand,
                        TwoDigits(state.SettingNumber) + TwoDigits(state.FieldNumber) + field);
  return kSettingRequestBuilt;
}

}  // namespace lmk
