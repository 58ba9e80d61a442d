/*
 * Builds the captions of keyboard group 9. The list is a print entry, then one numbered caption
 * for each of the kKeyCount keys, then the factory-layout entry.
 */
#include "cp1251.h"
#include "table_entries.h"

namespace lmk {

std::vector<std::string> KeyboardEntries() {
  // Key names in single quotes, padded with blanks to 11 characters.
  const std::string keyTexts[kKeyCount] = {
      cp1251("'0'        "), cp1251("'1'        "), cp1251("'2'        "), cp1251("'3'        "),
      cp1251("'4'        "), cp1251("'5'        "), cp1251("'6'        "), cp1251("'7'        "),
      cp1251("'8'        "), cp1251("'9'        "), cp1251("'00'       "), cp1251("'.'        "),
      cp1251("'Код'      "), cp1251("'ШК'       "), cp1251("'Цена'     "), cp1251("'Надбавка' "),
      cp1251("'Скидка'   "), cp1251("'Налог'    "), cp1251("'Дисконт'  "), cp1251("'Стр.вверх'"),
      cp1251("'Стр.вниз' "), cp1251("'Стр.влево'"), cp1251("'Ввод'     "), cp1251("'Итог'     "),
      cp1251("'Отмена'   "), cp1251("'Меню'     "), cp1251("'Кредит'   "), cp1251("'Карта'    "),
      cp1251("'Отдел'    "), cp1251("'Колич.'   "), cp1251("'Дубл.'    "), cp1251("'Весы'     "),
  };
  std::vector<std::string> entries{cp1251("Печать раскладки")};
  // Numbering starts at 1 because the print entry holds index 0, so each key's number equals its
  // list index: key '0' becomes "1.Клавиша '0'        ", and the factory entry lands at index 33,
  // kKeyboardFactoryEntry.
  int n = 1;
  for (const auto& text : keyTexts) {
    // The key text keeps its padding, which is why captions are matched through SameCaption rather
    // than compared directly.
    entries.push_back(std::to_string(n++) + cp1251(".Клавиша ") + text);
  }
  entries.push_back(cp1251("Заводские установки"));
  return entries;
}

}  // namespace lmk
