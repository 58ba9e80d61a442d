/*
 * Lists the entries of the terminal settings in display order. Each entry pairs a caption with a
 * setting number, a field within that setting, an editor and two flags. Most entries come from
 * ListEntry or EditEntry with both flags set. The print, reserve, block-number, barcode and
 * factory entries spell out their own flags. The vector is built once and shared by reference.
 */
#include <string>
#include <utility>

#include "cp1251.h"
#include "terminal_settings.h"

namespace lmk {

namespace {

// The field defaults to 1 for settings with a single part.
TerminalSettingEntry ListEntry(std::string name, int setting, int field = 1) {
  return {std::move(name), setting, field, SettingEditor::List, true, true};
}

TerminalSettingEntry EditEntry(std::string name, int setting, int field = 1) {
  return {std::move(name), setting, field, SettingEditor::Edit, true, true};
}

std::vector<TerminalSettingEntry> BuildEntries() {
  // Vector order is display order; settings 3, 14, 21 and others span several consecutive entries,
  // one per field.
  std::vector<TerminalSettingEntry> entries = {
      {cp1251("Печать параметров"), 0, 1, SettingEditor::None, false, true},
      ListEntry(cp1251("1.Электронный журнал"), 1),
      ListEntry(cp1251("2.Ввод данных"), 2),
      ListEntry(cp1251("3.1.Заверш.документа(Форм.в ЛМК)"), 3, 1),
      ListEntry(cp1251("3.2.Заверш.документа(Отчеты ФР)"), 3, 2),
      ListEntry(cp1251("3.3.Заверш.документа(Чеки ФР)"), 3, 3),
      ListEntry(cp1251("4.Приоритет ввода"), 4),
      ListEntry(cp1251("5.Свободная продажа"), 5),
      ListEntry(cp1251("6.Штрих-код"), 6),
      ListEntry(cp1251("7.Код"), 7),
      ListEntry(cp1251("8.Вес/количество"), 8),
      ListEntry(cp1251("9.Тип весов"), 9),
      ListEntry(cp1251("10.Налоги"), 10),
      ListEntry(cp1251("11.Скидки"), 11),
      ListEntry(cp1251("12.Надбавки"), 12),
      ListEntry(cp1251("13.Дисконт"), 13),
      ListEntry(cp1251("14.1.Оплата картой"), 14, 1),
      EditEntry(cp1251("14.2.Время ожид.ответа от терминала"), 14, 2),
      {cp1251("14.3.Резерв"), 14, 3, SettingEditor::None, false, false},
      ListEntry(cp1251("15.Оплата кредитом"), 15),
      ListEntry(cp1251("16.Оплата наличными"), 16),
      ListEntry(cp1251("17.Режим БД товаров"), 17),
      ListEntry(cp1251("18.Сторно и возвраты"), 18),
      ListEntry(cp1251("19.Торговая сеть"), 19),
      EditEntry(cp1251("20.Разрядность суммы запроса"), 20),
      EditEntry(cp1251("21.1.Отдел по умолчанию"), 21, 1),
      ListEntry(cp1251("21.2.Отдел в след.продаже в чеке"), 21, 2),
      ListEntry(cp1251("21.3.Отображение наимен.отдела"), 21, 3),
  };
  // Adds the sixteen department entries, setting 22 with fields 1..16; for example, k = 3 gives
  // the caption starting "22.3." for field 3.
  for (int k = 1; k <= 16; ++k) {
    const std::string number = std::to_string(k);
    entries.push_back(ListEntry("22." + number + cp1251(".Разрешенние отдела ") + number, 22, k));
  }
  // From here the caption numbers and setting numbers diverge: caption 35 edits setting 36 and
  // caption 36 edits setting 37, while the factory reset, setting 35, is listed last.
  std::vector<TerminalSettingEntry> rest = {
      ListEntry(cp1251("23.1.Внеш.индикатор(Режим отобр.)"), 23, 1),
      ListEntry(cp1251("23.2.Внеш.индикатор(Тип индикат.)"), 23, 2),
      ListEntry(cp1251("23.3.Внеш.индикатор(Кодировка)"), 23, 3),
      ListEntry(cp1251("24.Контроль суммы итога в ФР и ЭЖ"), 24),
      ListEntry(cp1251("25.1.Автоматическ.вход в продажи"), 25, 1),
      EditEntry(cp1251("25.2.Авт.вход в продажи (Пароль)"), 25, 2),
      EditEntry(cp1251("26.Звук готовности новой продажи"), 26),
      EditEntry(cp1251("27.Звук при входе в итог"), 27),
      ListEntry(cp1251("28.Звук при ошибке"), 28),
      EditEntry(cp1251("29.1.Звук наж.клав.(Длительность)"), 29, 1),
      EditEntry(cp1251("29.2.Звук наж.клав.(Частота)"), 29, 2),
      EditEntry(cp1251("30.Идентификатор ЛМК"), 30),
      EditEntry(cp1251("31.1.Яркость подсветки экрана"), 31, 1),
      EditEntry(cp1251("31.2.Контрастность экрана"), 31, 2),
      ListEntry(cp1251("32.Контроль КС ШК"), 32),
      EditEntry(cp1251("33.Тип расширенного отчета ЭЖ"), 33),
      {cp1251("34.Номер конечного блока ЭЖ(в ПЗУ)"), 34, 1, SettingEditor::Edit, true, false},
      // The barcode layouts are edited in their own window; their setting number is 36.
      {cp1251("35.Локальные (весовые) штрих-коды"), 36, 1, SettingEditor::None, true, false},
      ListEntry(cp1251("36.Автомат.вход в 'Сквозной канал'"), 37),
      {cp1251("Заводские установки"), 35, 1, SettingEditor::None, false, true},
  };
  // Appended after the departments so that the display order follows the caption numbers.
  for (auto& entry : rest) entries.push_back(std::move(entry));
  return entries;
}

}  // namespace

const std::vector<TerminalSettingEntry>& TerminalSettingEntries() {
  // Built on the first call; later calls return the same vector.
  static const std::vector<TerminalSettingEntry> entries = BuildEntries();
  return entries;
}

}  // namespace lmk
