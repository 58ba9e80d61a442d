/*
 * Builds the main form's starting state. Every control is reset to its default and given its
 * caption, and only the controls needed before a connection are shown. TableGroupNames and
 * BaudRateLines give the lines of the group list and the rate list. The group names follow
 * TableGroupNumber order, so a line's position plus 1 is its group number.
 */
#include "form_design.h"

#include "baud_rates.h"
#include "cp1251.h"
#include "form_controls.h"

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
  // The ruler shown over the texts of groups 1 to 5, marking positions in tens up to 40.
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
  // The form is reset first, so designing it again keeps no visibility, selection or list from
  // before.
  form = MainForm{};
  SetCaptions(form);
  Show(form, {&MainForm::Edit1, &MainForm::Label1, &MainForm::Label2, &MainForm::Label4,
              &MainForm::Label6, &MainForm::Label7, &MainForm::BitBtn1, &MainForm::BitBtn2,
              &MainForm::com, &MainForm::speed});
}

std::vector<std::string> TableGroupNames() {
  return {cp1251("1.Реквизиты операторов"),
          cp1251("2.Наименование отделов"),
          cp1251("3.Наименование налогов"),
          cp1251("4.Текст в чеке"),
          cp1251("5.Наименование типов оплат"),
          cp1251("6.Ставки налогов"),
          cp1251("7.Пароли операторов"),
          cp1251("8.Настройка ЛМК"),
          cp1251("9.Раскладка клавиатуры"),
          cp1251("10.БД товаров"),
          cp1251("11.Электронный журнал"),
          cp1251("12.Выгрузка дампа ПЗУ встроенного"),
          cp1251("13.Настройка ФР"),
          cp1251("14.Дополнительные операции")};
}

std::vector<std::string> BaudRateLines() {
  std::vector<std::string> lines;
  // Built from kBaudRates, so a line's index equals the code BaudIndex gives for that rate.
  for (const int rate : kBaudRates) lines.push_back(std::to_string(rate));
  return lines;
}

std::string NoRegisterCaption() { return cp1251("  ФР не определен"); }

}  // namespace lmk
