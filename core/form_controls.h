#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "main_form.h"

namespace lmk {

using ControlRef = Control MainForm::*;

// What the numbered controls are for, beside their layout names.
inline constexpr ControlRef kExitButton = &MainForm::BitBtn1;     // "Выход"
inline constexpr ControlRef kConnectButton = &MainForm::BitBtn2;  // "Установить связь"
inline constexpr ControlRef kReadButton = &MainForm::BitBtn3;     // " Считать из ЛМК"
inline constexpr ControlRef kWriteButton = &MainForm::BitBtn4;    // "Записать в ЛМК"
inline constexpr ControlRef kRunButton = &MainForm::BitBtn5;      // "Выполнить"
inline constexpr ControlRef kAbortButton = &MainForm::BitBtn6;    // "Прервать"
inline constexpr ControlRef kFindButton = &MainForm::BitBtn7;     // "Найти"
inline constexpr ControlRef kViewButton = &MainForm::BitBtn8;     // "Просмотр"
inline constexpr ControlRef kEditButton = &MainForm::BitBtn9;     // "Редактиров."
inline constexpr ControlRef kStartButton = &MainForm::BitBtn10;   // "Начать"
inline constexpr ControlRef kValueField = &MainForm::Edit1;
inline constexpr ControlRef kValueList = &MainForm::nastr;
inline constexpr ControlRef kGroupList = &MainForm::typ_zag;
inline constexpr ControlRef kEntryList = &MainForm::ts_nom_kkm;
inline constexpr ControlRef kPortStatus = &MainForm::Label3;    // why the port did not open
inline constexpr ControlRef kRegisterLabel = &MainForm::Label4;   // the register's name
inline constexpr ControlRef kWaitLabel = &MainForm::Label5;       // "Подождите"
inline constexpr ControlRef kConnectHint1 = &MainForm::Label6;    // "Выполните"
inline constexpr ControlRef kConnectHint2 = &MainForm::Label7;    // " \"Установить связь\""
inline constexpr ControlRef kProgressLabel = &MainForm::Label8;   // what a long operation does
inline constexpr ControlRef kProgressCount = &MainForm::Label9;   // how far it has come
inline constexpr ControlRef kRulerLabel = &MainForm::Label10;

// Whether `control` takes the user's input: while an operation runs only "Прервать" does,
// whatever is shown.
inline bool TakesInput(const MainForm& form, ControlRef control) {
  return !form.busy || control == kAbortButton;
}

inline void Show(MainForm& form, std::initializer_list<ControlRef> controls) {
  for (const auto control : controls) (form.*control).visible = true;
}

inline void Hide(MainForm& form, std::initializer_list<ControlRef> controls) {
  for (const auto control : controls) (form.*control).visible = false;
}

// Fills a drop-down list and selects its first line, or nothing when it is empty.
inline void FillList(Control& list, std::vector<std::string> items) {
  list.items = std::move(items);
  list.selected = list.items.empty() ? -1 : 0;
}

}  // namespace lmk
