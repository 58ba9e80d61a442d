/*
 * Holds the 15 rows of typ_zag, built once on first use, and looks them up by group number. The
 * builders fill the common shapes: text groups with commands and widths, plain value groups, and
 * operation groups with no commands. Groups 8, 9 and 13 are written out in full as write-only
 * groups with command ends. FindTableGroup relies on the vector's order matching the numbers, so
 * element i holds group i + 1.
 */
#include "table_groups.h"

#include "cp1251.h"

namespace lmk {

namespace {

// Button sets in GroupButtons order: read, write, run, start.
constexpr GroupButtons kReadWrite{true, true, false, false};
constexpr GroupButtons kWriteOnly{false, true, false, false};
constexpr GroupButtons kRunOnly{false, false, true, false};
constexpr GroupButtons kStartOnly{false, false, false, true};

TableGroupRow Text(TableGroupNumber number, std::string name, std::string_view read,
                   std::string_view write, std::size_t width, std::size_t narrowWidth) {
  // A text group reads and writes, holds one plain value counted on the ruler, and has a width and
  // a narrow width; it has no command ends and does not keep the progress labels.
  return {number, std::move(name), read, write, kReadWrite, true, true, width, narrowWidth,
          false, false};
}

TableGroupRow Value(TableGroupNumber number, std::string name, std::string_view read,
                    std::string_view write) {
  // Widths 0 mark a value that is not a text, and no ruler.
  return {number, std::move(name), read, write, kReadWrite, true, false, 0, 0, false, false};
}

TableGroupRow Operations(TableGroupNumber number, std::string name, GroupButtons buttons) {
  // Operation groups have no read or write command, no plain value and no ruler, and keep Label8
  // and Label9 as they are when chosen.
  return {number, std::move(name), {}, {}, buttons, false, false, 0, 0, false, true};
}

std::vector<TableGroupRow> AllGroups() {
  // Example: group 1 reads with "12", writes with "02", and holds 21 characters, or 18 under a
  // register with narrow texts.
  return {
      Text(kOperatorNames, cp1251("1.Реквизиты операторов"), "12", "02", 21, 18),
      Text(kDepartmentNames, cp1251("2.Наименование отделов"), "13", "03", 40, 38),
      Text(kTaxNames, cp1251("3.Наименование налогов"), "14", "04", 40, 38),
      Text(kReceiptTexts, cp1251("4.Текст в чеке"), "15", "05", 40, 38),
      Text(kPaymentNames, cp1251("5.Наименование типов оплат"), "16", "06", 40, 40),
      Value(kTaxRates, cp1251("6.Ставки налогов"), "17", "07"),
      Value(kPasswords, cp1251("7.Пароли операторов"), "18", "08"),
      {kTerminalSettings, cp1251("8.Настройка ЛМК"), "40", "41", kWriteOnly, false, false, 0, 0,
       true, false},
      {kKeyboardLayout, cp1251("9.Раскладка клавиатуры"), "42", "43", kWriteOnly, true, false, 0,
       0, true, false},
      Operations(kGoodsOperations, cp1251("10.БД товаров"), kRunOnly),
      Operations(kJournalOperations, cp1251("11.Электронный журнал"), kRunOnly),
      Operations(kRomDump, cp1251("12.Выгрузка дампа ПЗУ встроенного"), kStartOnly),
      {kRegisterSettings, cp1251("13.Настройка ФР"), "51", "52", kWriteOnly, false, false, 0, 0,
       true, false},
      Operations(kFileOperations, cp1251("14.Дополнительные операции"), kRunOnly),
      Operations(kConfigCopy, cp1251("15.Копия настроек"), kRunOnly),
  };
}

}  // namespace

const std::vector<TableGroupRow>& TableGroups() {
  // A function-local static is built on the first call only; every later call returns the same
  // vector.
  static const std::vector<TableGroupRow> groups = AllGroups();
  return groups;
}

const TableGroupRow* FindTableGroup(int group) {
  const auto& groups = TableGroups();
  // Example: group 0 or 16 gives nullptr, and group 10 gives element 9.
  if (group < 1 || group > static_cast<int>(groups.size())) return nullptr;
  return &groups[static_cast<std::size_t>(group - 1)];
}

bool IsRulerGroup(int group) {
  const TableGroupRow* row = FindTableGroup(group);
  // An unknown number counts as neither a ruler group nor a plain value group.
  return row != nullptr && row->ruler;
}

bool IsPlainValueGroup(int group) {
  const TableGroupRow* row = FindTableGroup(group);
  return row != nullptr && row->plainValue;
}

}  // namespace lmk
