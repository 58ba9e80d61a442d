#include "group_entries.h"

#include "config_entries.h"
#include "cp1251.h"
#include "table_entries.h"
#include "table_groups.h"

namespace lmk {

namespace {

std::vector<std::string> TableCaptions(int group, int model) {
  std::vector<std::string> captions;
  for (auto& entry : TableEntries(group, model)) captions.push_back(std::move(entry.caption));
  return captions;
}

std::vector<std::string> CopyCaptions() {
  std::vector<std::string> captions;
  for (const auto& entry : ConfigCopyEntries()) captions.push_back(entry.caption);
  return captions;
}

}  // namespace

std::vector<std::string> GroupEntries(int group, int registerModel) {
  switch (group) {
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
    case kFileOperations:
      return {cp1251("1.Преобразовать ЭЖ в формат Стелла"),
              cp1251("2.Сформир.общий отчет в формате Стелла")};
    case kConfigCopy:
      return CopyCaptions();
    default:
      return TableCaptions(group, registerModel);
  }
}

}  // namespace lmk
