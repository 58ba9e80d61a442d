/*
 * Holds the fixed Windows-1251 texts of the weight-barcode window: its title, the captions of its
 * labels and buttons keyed by control name, and the five layout names that every row's list
 * offers. Each text goes through cp1251 except the plain ASCII prefix numbers.
 */
#include "barcode_captions.h"

#include "cp1251.h"

namespace lmk {

std::string BarcodeFormTitle() { return cp1251("Локальный (весовой) штрих-код"); }

const std::vector<BarcodeFormCaption>& BarcodeFormCaptions() {
  // Built on the first call only, so the returned reference stays valid for the whole run and
  // every caller shares one vector.
  static const std::vector<BarcodeFormCaption> captions = {
      {"Label4", cp1251("Префикс")},
      {"Label1", cp1251("Тип ШК")},
      {"Label2", cp1251("Знаков в первом поле")},
      {"Label3", "20"},
      {"Label5", "21"},
      {"Label6", "22"},
      {"Label7", "23"},
      {"Label8", "24"},
      {"Label9", "25"},
      {"Label10", "26"},
      {"Label11", "27"},
      {"Label12", "28"},
      {"Label13", "29"},
      {"BitBtn1", cp1251("Сохранить")},
      {"BitBtn2", cp1251("Не сохранять")},
      {"BitBtn3", cp1251("Сбросить")},
  };
  return captions;
}

const std::vector<std::string>& BarcodeLayoutItems() {
  // A row's list position equals its stored layout digit, so item 3 is chosen by digit '3'.
  static const std::vector<std::string> items = {
      cp1251("0.Обычный ШК"), cp1251("1.Код+вес   "), cp1251("2.Код+цена  "),
      cp1251("3.Вес+код   "), cp1251("4.Цена+код  "),
  };
  return items;
}

}  // namespace lmk
