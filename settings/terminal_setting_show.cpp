/*
 * Turns a setting's raw value, as the terminal returns it, into what the settings window shows for
 * one part of it. TerminalSettingView finds the part and sends list parts to ListPart, which reads
 * one digit as a position in the part's names. It sends other parts to NumberPart, which copies or
 * decodes the part's characters. TerminalSettingInitialView runs the setting's initial value
 * through the same path.
 */
#include "terminal_setting_parts.h"
#include "terminal_settings.h"

namespace lmk {

namespace {

// The highest digit a list part accepts: the top of its range when it has one, else the last
// name's position, so three names and no range give 2.
int LastAcceptedDigit(const SettingPart& part, const std::vector<std::string>& names) {
  if (part.range) return part.range->high;
  return static_cast<int>(names.size()) - 1;
}

ValueView Unreadable(bool list) {
  ValueView view;
  view.showing = ValueShowing::Unreadable;
  view.list = list;
  return view;
}

ValueView ListPart(const SettingPart& part, int model, std::string_view value) {
  const auto& names = PartNames(part, model);
  ValueView view;
  view.list = true;
  // A part whose names depend on the register, and which has none for `model`, is shown as an
  // unsupported cut instead of being read.
  if (part.namesByModel && names.empty()) {
    view.cutUnsupported = CutUnsupported(model);
    return view;
  }
  // A value shorter than the setting's layout cannot hold the digit at part.first.
  if (value.size() < LayoutLength(part.setting)) return Unreadable(true);
  const int digit = value[part.first] - '0';
  if (digit < 0 || digit > LastAcceptedDigit(part, names)) return Unreadable(true);
  view.names = names;
  // A digit without a name (13.Дисконт holding 1) is accepted but not chosen.
  view.chosen = digit < static_cast<int>(names.size()) ? digit : -1;
  return view;
}

std::string NumberText(const SettingPart& part, std::string_view value) {
  if (part.kind == PartKind::AmountWidth) {
    // An amount width is one byte holding the number plus kAmountWidthOffset; it is read as
    // unsigned char so that a byte above 0x7F stays positive.
    return std::to_string(static_cast<unsigned char>(value[part.first]) - kAmountWidthOffset);
  }
  return std::string(value.substr(part.first, part.count));
}

ValueView NumberPart(const SettingPart& part, std::string_view value) {
  if (value.size() < LayoutLength(part.setting)) return Unreadable(false);
  ValueView view;
  view.field = NumberText(part, value);
  return view;
}

}  // namespace

// False for an unknown part as well as for list parts.
bool IsEditFieldSetting(int setting, int field) {
  const SettingPart* part = FindSettingPart(setting, field);
  return part != nullptr && part->kind != PartKind::List;
}

ValueView TerminalSettingView(int setting, int field, int model, std::string_view value) {
  if (setting == kPrintSetting || setting == kFactorySetting) {
    ValueView view;
    view.showing = ValueShowing::NothingToShow;
    return view;
  }
  // The weight barcodes are shown in their own window.
  if (setting == kBarcodeSetting) return {};
  const SettingPart* part = FindSettingPart(setting, field);
  // An unknown part reads as unreadable in the edit field, not in the list.
  if (part == nullptr) return Unreadable(false);
  if (part->kind == PartKind::List) return ListPart(*part, model, value);
  return NumberPart(*part, value);
}

ValueView TerminalSettingInitialView(int setting, int field, int model) {
  ValueView view = TerminalSettingView(setting, field, model, InitialSettingValue(setting));
  // A number's initial text is shown as it stands ("90", a one-digit password), not padded
  // to its width as a read would bring it.
  const SettingPart* part = FindSettingPart(setting, field);
  // Amount widths keep the number decoded from the initial value; a list view or an unreadable
  // view is left as it is.
  if (view.showing == ValueShowing::Shown && part != nullptr && part->kind != PartKind::List &&
      part->kind != PartKind::AmountWidth) {
    view.field = part->initial;
  }
  return view;
}

}  // namespace lmk
