/*
 * Fills the value editors, the name list nastr and the text field Edit1, from a ValueView. The
 * show functions first empty both editors, then put in either the names with their chosen row or
 * the field text. ShowSettingValue and ShowSettingDefault build the view from the terminal
 * settings for the session's register model and report a paper cut the register cannot make once
 * the view is shown.
 */
#include "table_value_view.h"

#include "setting_texts.h"
#include "terminal_settings.h"
#include "value_field.h"

namespace lmk {

namespace {

// Reserved counts as showing here, which only the register-setting path uses.
bool Showing(const ValueView& view) {
  return view.showing == ValueShowing::Shown || view.showing == ValueShowing::Reserved;
}

void PutNames(Control& nastr, const ValueView& view) {
  // With no names the list stays as the caller emptied it, with no selection.
  if (view.names.empty()) return;
  nastr.items = view.names;
  nastr.selected = view.chosen;
}

}  // namespace

ValueShowing ShowSettingView(Service& service, const ValueView& view) {
  service.form.nastr.items.clear();
  service.form.nastr.selected = -1;
  // Edit1 is emptied through its change handler, so a list view leaves the field blank.
  Edit1Change(service, "");
  // Any state but Shown, Reserved included, returns with both editors blank.
  if (view.showing != ValueShowing::Shown) return view.showing;
  if (view.list) {
    PutNames(service.form.nastr, view);
  } else {
    Edit1Change(service, view.field);
  }
  return view.showing;
}

ValueShowing ShowSettingValue(Service& service, int setting, int field, std::string_view value) {
  const ValueView view = TerminalSettingView(setting, field, service.session.RegisterModel, value);
  const ValueShowing shown = ShowSettingView(service, view);
  if (view.cutUnsupported) service.dialogs.ShowMessage(setting_texts::kCutUnsupported);
  return shown;
}

void ShowSettingDefault(Service& service, int setting, int field) {
  const ValueView view = TerminalSettingInitialView(setting, field, service.session.RegisterModel);
  // NothingToShow leaves the editors untouched, where ShowSettingView would have emptied them.
  if (view.showing == ValueShowing::NothingToShow) return;
  ShowSettingView(service, view);
  if (view.cutUnsupported) service.dialogs.ShowMessage(setting_texts::kCutUnsupported);
}

void ShowRegisterSettingView(Service& service, const ValueView& view) {
  auto& form = service.form;
  form.nastr.items.clear();
  form.nastr.selected = -1;
  if (Showing(view) && view.list) {
    PutNames(form.nastr, view);
    Edit1Change(service, "");
  } else {
    // When the view is not showing, Edit1 is emptied as well.
    Edit1Change(service, Showing(view) ? view.field : std::string());
  }
}

}  // namespace lmk
