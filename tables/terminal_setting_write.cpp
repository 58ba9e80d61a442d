#include <optional>

#include "cp1251.h"
#include "digits.h"
#include "frame.h"
#include "result_codes.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"

namespace lmk {

namespace {

constexpr std::size_t kPasswordWidth = 8;
constexpr std::size_t kAmountWidthDigits = 2;
constexpr std::size_t kReportTypeDigits = 1;

int Refuse(Service& service, const std::string& message) {
  service.dialogs.ShowMessage(message);
  return kSettingWriteRefused;
}

bool InRange(std::string_view digits, const std::optional<DigitRange>& range) {
  if (!range) return true;
  const auto value = DigitsValue(digits);
  return value && *value >= range->low && *value <= range->high;
}

int ListField(Service& service, std::string& field) {
  const Control& nastr = service.form.nastr;
  // With nothing chosen the old program sent the character below "0"; refuse instead.
  if (nastr.selected < 0 || nastr.selected >= static_cast<int>(nastr.items.size())) {
    return Refuse(service, cp1251("Недопустимое значение"));
  }
  field.assign(1, static_cast<char>('0' + nastr.selected));
  return kOk;
}

// Right-aligned digits of `width`, checked against the part's range.
int DigitsField(Service& service, const SettingPart& part, std::string_view text, std::size_t width,
                std::string& field) {
  if (text.size() > width) return Refuse(service, cp1251("Ошибка формата"));
  field = DigitField(text, width);
  if (!InRange(field, part.range)) return Refuse(service, cp1251("Недопустимое значение"));
  return kOk;
}

int PartField(Service& service, const SettingPart& part, std::string_view text,
              std::string& field) {
  switch (part.kind) {
    case PartKind::List:
      return ListField(service, field);
    case PartKind::Number:
      return DigitsField(service, part, text, part.count, field);
    case PartKind::AmountWidth: {
      const int code = DigitsField(service, part, text, kAmountWidthDigits, field);
      if (code == kOk) {
        field.assign(1, static_cast<char>(*DigitsValue(field) + kAmountWidthOffset));
      }
      return code;
    }
    case PartKind::ReportType: {
      const int code = DigitsField(service, part, text, kReportTypeDigits, field);
      if (code == kOk) field.insert(0, "00");
      return code;
    }
    case PartKind::Password:
      if (text.size() > kPasswordWidth) {
        return Refuse(service, cp1251("Длина пароля больше 8 символов"));
      }
      field = DigitField(text, kPasswordWidth);
      return kOk;
  }
  return kInternalError;
}

bool ConfirmFactorySettings(Service& service) {
  // The blanks centre the lines in the message box.
  static constexpr auto kQuestion = cp1251(
      "Выполнить установку параметров\r"
      "              Вельта-К-ЛМК \r"
      "          в 'по умолчанию'?");
  return service.dialogs.Ask(kQuestion, cp1251("Запрос выполнения"));
}

int ValueField(Service& service, std::string_view text, std::string& field) {
  const ServiceState& state = service.state;
  switch (state.SettingNumber) {
    case kPrintSetting:
      return kOk;
    case kFactorySetting:
      return ConfirmFactorySettings(service) ? kOk : kSettingWriteRefused;
    case kBarcodeSetting:
      field = state.BarcodePrefix1 + state.BarcodePrefix2;
      return kOk;
    default:
      break;
  }
  const SettingPart* part = FindSettingPart(state.SettingNumber, state.FieldNumber);
  if (part == nullptr) return kInternalError;
  return PartField(service, *part, text, field);
}

std::string TwoDigits(int number) { return DigitField(std::to_string(number), 2); }

}  // namespace

int TerminalSettingRequest(Service& service, std::string_view valueText,
                           std::vector<std::uint8_t>& request) {
  request.clear();
  std::string field;
  const int code = ValueField(service, valueText, field);
  if (code != kOk) return code;
  const ServiceState& state = service.state;
  request =
      MakeRequest("41", TwoDigits(state.SettingNumber) + TwoDigits(state.FieldNumber) + field);
  return kOk;
}

}  // namespace lmk
