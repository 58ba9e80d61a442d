/*
 * Builds the entry lists offered for each table group, in the window's code page. Operators,
 * departments, taxes, payments, rates and passwords get generated numbered names. The goods,
 * journal, ROM, file and copy groups get fixed command lists. Receipt texts, terminal settings,
 * keyboard and register settings take lists built elsewhere. IsCommandEntry rebuilds a group's
 * list to find its last entry, so it follows the register model just as GroupEntries does.
 */
#include "entry_lists.h"

#include <initializer_list>

#include "cp1251.h"
#include "register_settings.h"
#include "table_groups.h"
#include "terminal_settings.h"

namespace lmk {

namespace {

// "1.Кассир 1" .. "n.Кассир n": the number, a full stop, the word, the number again.
std::vector<std::string> Numbered(int count, const std::string& word) {
  std::vector<std::string> entries;
  for (int n = 1; n <= count; ++n) {
    // For count 2 and the word "Налог " this gives "1.Налог 1" and "2.Налог 2"; the blank between
    // word and number must be part of the word.
    entries.push_back(std::to_string(n) + "." + word + std::to_string(n));
  }
  return entries;
}

std::vector<std::string> FollowedBy(std::vector<std::string> entries,
                                    std::initializer_list<std::string> more) {
  // The extra entries go after the numbered ones, so the fixed names carry on the numbering from
  // 29.
  entries.insert(entries.end(), more);
  return entries;
}

std::vector<std::string> TerminalSettingNames() {
  std::vector<std::string> names;
  for (const auto& entry : TerminalSettingEntries()) names.push_back(entry.name);
  return names;
}

}  // namespace

bool IsCommandEntry(int group, int registerModel, int entryIndex) {
  const TableGroupRow* row = FindTableGroup(group);
  if (row == nullptr || !row->commandEnds) return false;
  // For an empty list last is -1, so only entry 0 counts; for a one-entry list entry 0 is both
  // first and last.
  const auto last = static_cast<int>(GroupEntries(group, registerModel).size()) - 1;
  return entryIndex == 0 || entryIndex == last;
}

std::vector<std::string> GroupEntries(int group, int registerModel) {
  switch (group) {
    case kOperatorNames:
      return FollowedBy(Numbered(28, cp1251("Кассир ")),
                        {cp1251("29.Администратор"), cp1251("30.Системный администратор")});
    case kDepartmentNames:
      return Numbered(16, cp1251("Отдел "));
    case kTaxNames:
      return Numbered(4, cp1251("Налог "));
    case kReceiptTexts:
      return ReceiptTextEntries(registerModel);
    case kPaymentNames:
      return Numbered(4, cp1251("Тип оплаты "));
    case kTaxRates:
      return Numbered(4, cp1251("Ставка налога "));
    case kPasswords:
      return FollowedBy(
          Numbered(28, cp1251("Пароль кассира ")),
          {cp1251("29.Пароль администратора"), cp1251("30.Пароль сист.администрат.")});
    case kTerminalSettings:
      return TerminalSettingNames();
    case kKeyboardLayout:
      return KeyboardEntries();
    case kGoodsOperations:
      return {cp1251("1.Загрузить БД товаров полностью"),
              cp1251("2.Загрузить БД частично (по ном.зап.)"),
              cp1251("3.Добавить одну запись"),
              cp1251("4.Запись по коду"),
              cp1251("5.Запись по номеру"),
              cp1251("6.Выгрузить БД товаров"),
              cp1251("7.Очистить БД товаров")};
    case kJournalOperations:
      return {cp1251("1.Выгрузить ЭЖ полностью"), cp1251("2.Выгрузить ЭЖ частично (по ном.зап.)"),
              cp1251("3.Найти чек по его номеру"), cp1251("4.Выгрузить чек по его номеру"),
              cp1251("5.Очистить ЭЖ")};
    case kRomDump:
      return {cp1251("Считывание")};
    case kRegisterSettings:
      return RegisterSettingEntries(registerModel);
    case kFileOperations:
      return {cp1251("1.Преобразовать ЭЖ в формат Стелла"),
              cp1251("2.Сформир.общий отчет в формате Стелла")};
    case kConfigCopy:
      return {cp1251("1.Сохранить настройки в файл"), cp1251("2.Сравнить с файлом"),
              cp1251("3.Восстановить из файла")};
    // Any group not listed above gets an empty list, and typ_zagChange then fills ts_nom_kkm with
    // nothing.
    default:
      return {};
  }
}

}  // namespace lmk
