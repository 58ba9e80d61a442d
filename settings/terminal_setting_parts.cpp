/*
 * Describes the layout of each terminal setting's value string: the position and width of every
 * part, the value names or digit rules, and the initial text. List parts are added before numeric
 * parts into one static vector. FindSettingPart, LayoutLength and InitialSettingValue all scan
 * this vector by setting number. For the paper-cut parts of setting 3, PartNames swaps in names
 * chosen by the register model's cut support.
 */
#include "terminal_setting_parts.h"

#include <algorithm>
#include <utility>

#include "cp1251.h"
#include "digits.h"
#include "register_models.h"

namespace lmk {

namespace {

using Names = std::vector<std::string>;

// Position 0 is "forbidden" and position 1 is "allowed", so digit '1' means allowed.
Names Allowed() { return {cp1251("Запрещено"), cp1251("Разрешено")}; }

// A list part occupies one character and has no explicit range, so the accepted digits run up to
// its last name.
SettingPart List(int setting, int field, std::size_t first, Names names, char initial) {
  return {.setting = setting,
          .field = field,
          .kind = PartKind::List,
          .first = first,
          .count = 1,
          .names = std::move(names),
          .namesByModel = false,
          .initial = std::string(1, initial),
          .range = std::nullopt};
}

SettingPart Digits(int setting, int field, PartKind kind, std::size_t first, std::size_t count,
                   std::string initial, std::optional<DigitRange> range = std::nullopt) {
  return {setting, field, kind, first, count, {}, false, std::move(initial), range};
}

SettingPart Number(int setting, int field, std::size_t first, std::size_t count,
                   std::string initial, std::optional<DigitRange> range = std::nullopt) {
  return Digits(setting, field, PartKind::Number, first, count, std::move(initial), range);
}

void AddListParts(std::vector<SettingPart>& parts) {
  parts.push_back(
      List(1, 1, 0,
           {cp1251("Не используется"), cp1251("Без авт.выгр.на SD(Внутр.)"),
            cp1251("С авт.выгруз.на SD(Внутр.)"), cp1251("Очистка при закр.смены(Внутр.)"),
            cp1251("Без авт.преобразования(SD)"), cp1251("С авт.преобразованием(SD)"),
            cp1251("Очистка при закр.смены(SD)")},
           '3'));
  parts.push_back(List(2, 1, 0, {cp1251("Без подчеркивания"), cp1251("С подчеркиванием")}, '0'));
  // The three cut parts sit at positions 0..2 of setting 3, and all start at '2'.
  for (int k = 1; k <= 3; ++k) {
    SettingPart cut = List(3, k, static_cast<std::size_t>(k - 1), {}, '2');
    // The names are left empty here; PartNames supplies them from the register model.
    cut.namesByModel = true;
    parts.push_back(std::move(cut));
  }
  parts.push_back(
      List(4, 1, 0, {cp1251("Свободная продажа"), cp1251("Штрихкод"), cp1251("Код")}, '0'));
  parts.push_back(List(5, 1, 0, Allowed(), '1'));
  parts.push_back(List(6, 1, 0, Allowed(), '1'));
  parts.push_back(List(7, 1, 0, Allowed(), '1'));
  parts.push_back(List(
      8, 1, 0,
      {cp1251("Запрещено"), cp1251("Ручной ввод"), cp1251("С весов"), cp1251("Ручной+с весов")},
      '1'));
  parts.push_back(List(9, 1, 0,
                       {cp1251("Весы отсутствуют"), cp1251("Вельта 5"), cp1251("Вельта 6"),
                        cp1251("Весовой модуль 1.2")},
                       '0'));
  parts.push_back(List(10, 1, 0, Allowed(), '0'));
  parts.push_back(List(11, 1, 0, Allowed(), '0'));
  parts.push_back(List(12, 1, 0, Allowed(), '0'));
  SettingPart discount = List(13, 1, 0, {cp1251("Запрещено")}, '0');
  discount.range = DigitRange{0, 1};  // the terminal may hold 1, which has no name here
  parts.push_back(std::move(discount));
  parts.push_back(
      List(14, 1, 0,
           {cp1251("Запрещено"), cp1251("Разрешено"), cp1251("Терминал HyperCom. Вер.1.00")}, '0'));
  parts.push_back(List(15, 1, 0, Allowed(), '0'));
  parts.push_back(List(16, 1, 0, Allowed(), '1'));
  parts.push_back(
      List(17, 1, 0, {cp1251("Отсутствует"), cp1251("Внутренняя"), cp1251("На SD карте")}, '1'));
  parts.push_back(List(18, 1, 0, {cp1251("Кассир"), cp1251("Администратор")}, '0'));
  parts.push_back(List(
      19, 1, 0,
      {cp1251("Запрещено"), cp1251("Разрешено с паролем"), cp1251("Разрешено без пароля")}, '2'));
  parts.push_back(List(21, 2, 2, {cp1251("По умолчанию"), cp1251("Последний введенный")}, '0'));
  parts.push_back(List(21, 3, 3, {cp1251("По номеру отдела"), cp1251("Наименование из ФР")}, '0'));
  // Department k sits at position k-1; departments 1..9 start allowed and 10..16 start forbidden.
  for (int k = 1; k <= 16; ++k) {
    parts.push_back(List(22, k, static_cast<std::size_t>(k - 1), Allowed(), k <= 9 ? '1' : '0'));
  }
  // "Отcутствует" carries a Latin c, as the terminal spells it.
  parts.push_back(List(
      23, 1, 0, {cp1251("Отcутствует"), cp1251("Частичный вывод"), cp1251("Полный вывод")}, '0'));
  parts.push_back(List(23, 2, 1, {"Firich", "DSP800"}, '0'));
  parts.push_back(List(23, 3, 2, {cp1251("Кодировка DOS"), cp1251("Кодировка WIN")}, '0'));
  parts.push_back(List(24, 1, 0, Allowed(), '1'));
  parts.push_back(List(25, 1, 0, Allowed(), '1'));
  parts.push_back(List(28, 1, 0, Allowed(), '1'));
  parts.push_back(List(32, 1, 0, Allowed(), '1'));
  parts.push_back(List(37, 1, 0, Allowed(), '0'));
}

void AddNumericParts(std::vector<SettingPart>& parts) {
  // Setting 14 has a list at position 0 and numbers at positions 1..3 and 4..6, so its layout
  // length is 7.
  parts.push_back(Number(14, 2, 1, 3, "060", DigitRange{10, 300}));
  parts.push_back(Number(14, 3, 4, 3, "020", DigitRange{1, 150}));
  parts.push_back(
      Digits(20, 1, PartKind::AmountWidth, 0, 1, "9", DigitRange{4, 10}));  // "9" shows as 10
  parts.push_back(Number(21, 1, 0, 2, "01", DigitRange{0, 16}));
  // Positions 1..8 follow the list part of setting 25 at position 0, which gives a length of 9.
  parts.push_back(Digits(25, 2, PartKind::Password, 1, 8, "0"));
  parts.push_back(Number(26, 1, 0, 3, "90"));
  parts.push_back(Number(27, 1, 0, 3, "50"));
  parts.push_back(Number(29, 1, 0, 3, "004", DigitRange{0, 200}));
  parts.push_back(Number(29, 2, 3, 4, "0880", DigitRange{0, 5000}));
  parts.push_back(Number(30, 1, 0, 4, "0001"));
  parts.push_back(Number(31, 1, 0, 2, "15"));
  parts.push_back(Number(31, 2, 2, 3, "255"));
  // Only position 2 is a part, so positions 0 and 1 keep the '0' fill of InitialSettingValue.
  parts.push_back(Digits(33, 1, PartKind::ReportType, 2, 1, "0", DigitRange{0, 2}));
  parts.push_back(Number(34, 1, 0, 2, "04"));
}

const std::vector<SettingPart>& Parts() {
  // Built once on the first call; a setting's parts may therefore be spread over both adders.
  static const std::vector<SettingPart> parts = [] {
    std::vector<SettingPart> all;
    AddListParts(all);
    AddNumericParts(all);
    return all;
  }();
  return parts;
}

// The lists are static because PartNames returns references into them.
const Names& CutNames(CutChoices choices) {
  static const Names partial{cp1251("Отрезка включена"), cp1251("Частичная отрезка"),
                             cp1251("Отрезка запрещена")};
  static const Names reserve{cp1251("Отрезка включена"), cp1251("Резерв"),
                             cp1251("Отрезка запрещена")};
  static const Names none;
  switch (choices) {
    case CutChoices::Partial: return partial;
    case CutChoices::Reserve: return reserve;
    case CutChoices::None:
    // Models without cut choices, and those that cannot cut, get an empty name list.
    case CutChoices::Unsupported: break;
  }
  return none;
}

}  // namespace

const SettingPart* FindSettingPart(int setting, int field) {
  const auto& parts = Parts();
  // A linear search in which the first matching setting and field wins.
  const auto found = std::find_if(parts.begin(), parts.end(), [&](const SettingPart& part) {
    return part.setting == setting && part.field == field;
  });
  return found == parts.end() ? nullptr : &*found;
}

std::size_t LayoutLength(int setting) {
  std::size_t length = 0;
  for (const auto& part : Parts()) {
    // The length is the furthest end of any part; a setting with no parts, such as 0, 35 or 36,
    // gives 0.
    if (part.setting == setting) length = std::max(length, part.first + part.count);
  }
  return length;
}

std::string InitialSettingValue(int setting) {
  // Filled with '0' first, so positions that no part covers stay '0'.
  std::string value(LayoutLength(setting), '0');
  for (const auto& part : Parts()) {
    if (part.setting == setting) {
      value.replace(part.first, part.count, DigitField(part.initial, part.count));
    }
  }
  return value;
}

const std::vector<std::string>& PartNames(const SettingPart& part, int registerModel) {
  if (!part.namesByModel) return part.names;
  const RegisterModelRow* row = FindRegisterModel(registerModel);
  // An unknown model falls to the empty list, as does a model without cut choices.
  return CutNames(row == nullptr ? CutChoices::None : row->cut);
}

bool CutUnsupported(int registerModel) {
  const RegisterModelRow* row = FindRegisterModel(registerModel);
  // An unknown model does not count as unable to cut.
  return row != nullptr && row->cut == CutChoices::Unsupported;
}

}  // namespace lmk
