#pragma once

#include <string_view>

#include "service.h"
#include "value_view.h"

namespace lmk {

// A value of the terminal's settings (group 8) in the window's editors: nastr and Edit1 are
// emptied, then hold what `view` shows. Nothing is said.
ValueShowing ShowSettingView(Service& service, const ValueView& view);

// Part `field` of the setting's value as the terminal returns it, shown as ShowSettingView
// does; a paper cut the register cannot make is said.
ValueShowing ShowSettingValue(Service& service, int setting, int field, std::string_view value);

// Shows the setting's value before anything is read; nothing for print and factory.
void ShowSettingDefault(Service& service, int setting, int field);

// A value of the register's settings (group 13) in the window's editors, after emptying them:
// the number shown is what a write of the entry takes next.
void ShowRegisterSettingView(Service& service, const ValueView& view);

}  // namespace lmk
