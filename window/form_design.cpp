/*
 * Lays out the main window's captions and initial visibility, and supplies the lines for the group
 * and rate lists and the no-register label. All Cyrillic texts pass through cp1251, while the
 * ASCII ones (Label1, Label8, Label9, Label10) are set as they are. DesignMainForm starts from a
 * default MainForm and then shows only the connect-stage controls, so the action buttons stay
 * hidden until a connection succeeds.
 */
#include "form_design.h"

#include "baud_rates.h"
#include "cp1251.h"
#include "form_controls.h"
#include "table_groups.h"

namespace lmk {

namespace {

void SetCaptions(MainForm& form) {
  form.caption = cp1251("Арнис ЛМК. 1.04. 27.04.09");
  form.applicationTitle = cp1251("Арнис");
  form.Label1.caption = "   ";
  form.Label2.caption = cp1251("Вельта-К-ЛМК");
  form.Label5.caption = cp1251("Подождите");
  form.Label6.caption = cp1251("Выполните");
  form.Label7.caption = cp1251(" \"Установить связь\"");
  form.Label8.caption = "Label8";
  form.Label9.caption = "0";
  // The ruler of character positions up to 40 for the value field; ShowRulerForFirstGroups decides
  // when it is visible.
  form.Label10.caption = "1    |    |10  |    |20  |    |30  |    |40";
  form.BitBtn1.caption = cp1251("Выход");
  form.BitBtn2.caption = cp1251("Установить связь");
  form.BitBtn3.caption = cp1251(" Считать из ЛМК");
  form.BitBtn4.caption = cp1251("Записать в ЛМК");
  form.BitBtn5.caption = cp1251("Выполнить");
  form.BitBtn6.caption = cp1251("Прервать");
  form.BitBtn7.caption = cp1251("Найти");
  form.BitBtn8.caption = cp1251("Просмотр");
  form.BitBtn9.caption = cp1251("Редактиров.");
  form.BitBtn10.caption = cp1251("Начать");
}

}  // namespace

void DesignMainForm(MainForm& form) {
  // Assigning a default MainForm discards every caption and visibility set before this call.
  form = MainForm{};
  SetCaptions(form);
  Show(form, {kValueField, &MainForm::Label1, &MainForm::Label2, kRegisterLabel, kConnectHint1,
              kConnectHint2, kExitButton, kConnectButton, &MainForm::com, &MainForm::speed});
}

std::vector<std::string> TableGroupNames() {
  std::vector<std::string> names;
  // The names keep TableGroups order, which is the order typ_zag lists them in.
  for (const auto& group : TableGroups()) names.push_back(group.name);
  return names;
}

std::vector<std::string> BaudRateLines() {
  std::vector<std::string> lines;
  // The lines keep kBaudRates order, so a selected line's index is that rate's position in
  // kBaudRates.
  for (const int rate : kBaudRates) lines.push_back(std::to_string(rate));
  return lines;
}

std::string NoRegisterCaption() { return cp1251("  ФР не определен"); }

}  // namespace lmk
