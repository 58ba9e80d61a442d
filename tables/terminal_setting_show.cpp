/*
 * Shows a terminal setting's value, as the terminal returns it, in the window's editors. The part
 * of the value to show comes from FindSettingPart. A list part puts its names in nastr and selects
 * the one given by the digit at part.first. A number part puts its characters into Edit1, except
 * the amount width, which is decoded from a single offset character. ShowSettingDefault runs the
 * same path on InitialSettingValue, then replaces a number's text with the part's initial text.
 */
#include "cp1251.h"
#include "terminal_setting_parts.h"
#include "terminal_settings.h"
#include "value_field.h"

namespace lmk {

namespace {

int LastAcceptedDigit(const SettingPart& part, const std::vector<std::string>& names) {
  // A ranged part accepts digits up to its range's high bound, even past the last name.
  if (part.range) return part.range->high;
  return static_cast<int>(names.size()) - 1;
}

SettingShowing ShowListPart(Service& service, const SettingPart& part, std::string_view value) {
  const int model = service.session.RegisterModel;
  const auto& names = PartNames(part, model);
  // A by-model list with no names for this model is reported as shown without its digit being
  // read; the message appears only when CutUnsupported holds.
  if (part.namesByModel && names.empty()) {
    if (CutUnsupported(model)) service.dialogs.ShowMessage(cp1251("Отрезка не поддерживается"));
    return kSettingShown;
  }
  // The value must be at least its layout's length before position part.first is indexed.
  if (value.size() < LayoutLength(part.setting)) return kSettingUnreadable;
  // The character '3' gives 3; a non-digit character gives a negative or too-large number and is
  // refused.
  const int digit = value[part.first] - '0';
  if (digit < 0 || digit > LastAcceptedDigit(part, names)) return kSettingUnreadable;
  service.form.nastr.items = names;
  // A digit without a name (13.Дисконт holding 1) is accepted but not selected.
  service.form.nastr.selected = digit < static_cast<int>(names.size()) ? digit : -1;
  return kSettingShown;
}

std::string NumberText(const SettingPart& part, std::string_view value) {
  if (part.kind == PartKind::AmountWidth) {
    // The width is held as one character offset by kAmountWidthOffset. It is read as unsigned so
    // that high bytes do not turn negative before the offset is taken off.
    return std::to_string(static_cast<unsigned char>(value[part.first]) - kAmountWidthOffset);
  }
  // Other number parts show their count characters as read, leading zeros kept.
  return std::string(value.substr(part.first, part.count));
}

SettingShowing ShowNumberPart(Service& service, const SettingPart& part, std::string_view value) {
  if (value.size() < LayoutLength(part.setting)) return kSettingUnreadable;
  Edit1Change(service, NumberText(part, value));
  return kSettingShown;
}

}  // namespace

bool IsEditFieldSetting(int setting, int field) {
  const SettingPart* part = FindSettingPart(setting, field);
  return part != nullptr && part->kind != PartKind::List;
}

SettingShowing ShowSettingValue(Service& service, int setting, int field, std::string_view value) {
  // Clearing both editors and the selection first means every return, including an unreadable one,
  // leaves nothing of the previous entry.
  service.form.nastr.items.clear();
  service.form.nastr.selected = -1;
  Edit1Change(service, "");
  if (setting == kPrintSetting || setting == kFactorySetting) return kSettingNothingToShow;
  // Nothing is shown for the barcode setting here; the read opens its own window for it.
  if (setting == kBarcodeSetting) return kSettingShown;
  const SettingPart* part = FindSettingPart(setting, field);
  if (part == nullptr) return kSettingUnreadable;
  if (part->kind == PartKind::List) return ShowListPart(service, *part, value);
  return ShowNumberPart(service, *part, value);
}

void ShowSettingDefault(Service& service, int setting, int field) {
  if (setting == kPrintSetting || setting == kFactorySetting) return;
  const int shown = ShowSettingValue(service, setting, field, InitialSettingValue(setting));
  // A number's initial text is shown as it stands ("90", a one-digit password), not padded
  // to its width as a read would bring it.
  const SettingPart* part = FindSettingPart(setting, field);
  // List parts and the amount width keep what was derived from InitialSettingValue.
  if (shown == kSettingShown && part != nullptr && part->kind != PartKind::List &&
      part->kind != PartKind::AmountWidth) {
    Edit1Change(service, part->initial);
  }
}

}  // namespace lmk
