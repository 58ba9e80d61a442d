/*
 * Drives the goods editor model through Open, Type and Click to check how the save button BitBtn1
 * validates and stores the six typed fields. Each SaveCase changes a baseline Typed set through
 * its function pointer. The parameterized test then types all six texts into Edit1..Edit6, clicks
 * BitBtn1 and expects one of two results: exactly one refusal message, a redo outcome and the
 * texts kept, or a save outcome with the checked record field converted. Two further tests call
 * EditorPriceValue directly and show that fields checked before a refused one are already written
 * to the record.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cp1251.h"
#include "editor_fields.h"
#include "editor_model.h"
#include "scripted_dialogs.h"

namespace lmk {
namespace {

// The six texts typed into Edit1..Edit6.
struct Typed {
  // Baseline texts every case starts from. Accepted cases change only one of them and still save,
  // so the baseline passes on its own and any refusal comes from the case's change.
  std::string name = cp1251("Молоко");
  std::string price = "12.50";
  std::string code = "123";
  std::string barcode = "4600000000017";
  std::string department = "3";
  // Four tax digits, each 0..4 by the cases below. A repeated non-zero digit, as in 1201, is
  // refused as a duplicate, while the zeros in 0000 or 1200 may repeat.
  std::string taxes = "1200";
};

struct SaveCase {
  // The last two parameters default so refusal cases can leave them out. field then stays null,
  // and the test dereferences it only when refusal is empty.
  SaveCase(std::string caseName, void (*change)(Typed&), std::string refused,
           std::string GoodsRecord::*checked = nullptr, std::string value = {})
      : name(std::move(caseName)),
        type(change),
        refusal(std::move(refused)),
        field(checked),
        stored(std::move(value)) {}

  std::string name;
  // Changes one or more baseline texts. The captureless lambdas in the table convert to this plain
  // function pointer.
  void (*type)(Typed&);
  std::string refusal;              // empty: the save is accepted
  // Member pointer into GoodsRecord, read as record.*field and compared with stored.
  std::string GoodsRecord::*field;  // checked when accepted
  std::string stored;
};

// gtest finds this overload and prints a failing case by its name instead of its raw bytes.
void PrintTo(const SaveCase& c, std::ostream* out) { *out << c.name; }

const std::vector<SaveCase>& SaveCases() {
  // Built once on the first call, and ValuesIn reads it at instantiation. Prices are stored as
  // kopecks zero-padded to ten digits: "12,50" gives 1250 as "0000001250", "12." gives
  // "0000001200" and ".50" gives "0000000050". Eight whole digits plus kopecks fill all ten
  // places. Nine whole digits are accepted and stored as eleven characters. Ten whole digits, or
  // twelve characters in all, are refused.
  static const std::vector<SaveCase> cases = {
      // Price: ',' is a point, exactly two kopeck digits or none.
      {"PriceCommaOneDigit", [](Typed& t) { t.price = "12,5"; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PriceCommaTwoDigits", [](Typed& t) { t.price = "12,50"; }, "", &GoodsRecord::price,
       "0000001250"},
      {"PricePointNoKopecks", [](Typed& t) { t.price = "12."; }, "", &GoodsRecord::price,
       "0000001200"},
      {"PriceWhole", [](Typed& t) { t.price = "7"; }, "", &GoodsRecord::price, "0000000700"},
      {"PriceNineWholeDigitsOverflowTheField", [](Typed& t) { t.price = "123456789"; }, "",
       &GoodsRecord::price, "12345678900"},
      {"PriceTenWholeDigits", [](Typed& t) { t.price = "1234567890"; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PriceEightDigitsAndKopecks", [](Typed& t) { t.price = "12345678.90"; }, "",
       &GoodsRecord::price, "1234567890"},
      {"PriceTwelveCharacters", [](Typed& t) { t.price = "123456789.00"; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PriceKopecksOnly", [](Typed& t) { t.price = ".50"; }, "", &GoodsRecord::price,
       "0000000050"},
      {"PriceThreeKopeckDigits", [](Typed& t) { t.price = "12.345"; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PriceTwoPoints", [](Typed& t) { t.price = "1.2.34"; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PricePointAlone", [](Typed& t) { t.price = "."; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PriceCommaAlone", [](Typed& t) { t.price = ","; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PriceEmpty", [](Typed& t) { t.price = ""; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"PriceBlank", [](Typed& t) { t.price = "1 5"; },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      // Name: cut or padded to 40, never refused.
      {"NameOf45Characters", [](Typed& t) { t.name = std::string(40, 'A') + "BCDEF"; }, "",
       &GoodsRecord::name, std::string(40, 'A')},
      {"NamePadded", [](Typed& t) { t.name = "ab"; }, "", &GoodsRecord::name,
       "ab" + std::string(38, ' ')},
      // Code.
      {"CodeZero", [](Typed& t) { t.code = "0"; }, cp1251("Нулевое значение в поле 'Код'")},
      {"CodeEightZeros", [](Typed& t) { t.code = "00000000"; },
       cp1251("Нулевое значение в поле 'Код'")},
      {"CodeLeadingZeros", [](Typed& t) { t.code = "000001"; }, "", &GoodsRecord::code, "000001"},
      {"CodeNineDigits", [](Typed& t) { t.code = "123456789"; },
       cp1251("Неверный формат в поле 'Код'")},
      {"CodeEmpty", [](Typed& t) { t.code = ""; }, cp1251("Неверный формат в поле 'Код'")},
      {"CodeNotDigits", [](Typed& t) { t.code = "12a"; }, cp1251("Неверное значение в поле 'Код'")},
      // Barcode.
      {"BarcodeAllZeros", [](Typed& t) { t.barcode = "0000000000000"; },
       cp1251("Нулевое значение в поле 'Штрих-код'")},
      {"BarcodeFourteenDigits", [](Typed& t) { t.barcode = "12345678901234"; },
       cp1251("Неверный формат в поле 'Штрих-код'")},
      {"BarcodeEmpty", [](Typed& t) { t.barcode = ""; },
       cp1251("Неверный формат в поле 'Штрих-код'")},
      {"BarcodeNotDigits", [](Typed& t) { t.barcode = "46-1"; },
       cp1251("Неверное значение в поле 'Штрих-код'")},
      {"BarcodeShort", [](Typed& t) { t.barcode = "0017"; }, "", &GoodsRecord::barcode, "0017"},
      // Department.
      {"Department16", [](Typed& t) { t.department = "16"; }, "", &GoodsRecord::department, "16"},
      {"Department0", [](Typed& t) { t.department = "0"; }, "", &GoodsRecord::department, "0"},
      {"Department17", [](Typed& t) { t.department = "17"; },
       cp1251("Неверное значение в поле 'Отдел'")},
      {"DepartmentThreeDigits", [](Typed& t) { t.department = "001"; },
       cp1251("Неверный формат в поле 'Отдел'")},
      {"DepartmentEmpty", [](Typed& t) { t.department = ""; },
       cp1251("Неверный формат в поле 'Отдел'")},
      {"DepartmentNotDigits", [](Typed& t) { t.department = "1+"; },
       cp1251("Неверное значение в поле 'Отдел'")},
      // Taxes.
      {"Taxes1203", [](Typed& t) { t.taxes = "1203"; }, "", &GoodsRecord::taxes, "1203"},
      {"Taxes0000", [](Typed& t) { t.taxes = "0000"; }, "", &GoodsRecord::taxes, "0000"},
      {"Taxes1201", [](Typed& t) { t.taxes = "1201"; }, cp1251("Дублирующиеся налоги")},
      {"TaxesThree", [](Typed& t) { t.taxes = "123"; }, cp1251("Неверный формат в поле 'Налоги'")},
      {"TaxesFive", [](Typed& t) { t.taxes = "12340"; }, cp1251("Неверный формат в поле 'Налоги'")},
      {"TaxesOutsideZeroToFour", [](Typed& t) { t.taxes = "1250"; },
       cp1251("Неверное значение в поле 'Налоги'")},
      // Order: the price is checked first, then the code before the taxes.
      {"PriceBeforeCode",
       [](Typed& t) {
         // Both price and code are invalid, but only the price message is expected. So validation
         // stops at the first refusal, and the price comes first.
         t.price = "";
         t.code = "";
       },
       cp1251("Неверный формат или значение в поле 'Цена'")},
      {"CodeBeforeBarcodeAndTaxes",
       [](Typed& t) {
         // Each of these three changes would be refused on its own. Only the code message appears,
         // so the code is checked before the barcode and the taxes.
         t.code = "0";
         t.barcode = "x";
         t.taxes = "";
       },
       cp1251("Нулевое значение в поле 'Код'")},
  };
  return cases;
}

// The record, kept texts and dialogs are fixture members, so the model built in the test body
// writes into objects that stay inspectable after the click.
class EditorSaveChecks : public testing::TestWithParam<SaveCase> {
 protected:
  // Types all six edits, unchanged baseline ones included, so every field holds a known text
  // before the save runs.
  void TypeAll(GoodsEditorModel& model, const Typed& typed) {
    model.Type("Edit1", typed.name);
    model.Type("Edit2", typed.price);
    model.Type("Edit3", typed.code);
    model.Type("Edit4", typed.barcode);
    model.Type("Edit5", typed.department);
    model.Type("Edit6", typed.taxes);
  }

  // These members are default-constructed for each case. Expecting mark to be empty after a
  // refusal relies on this fresh record.
  GoodsRecord record;
  EditorKeptTexts kept;
  test::ScriptedDialogs dialogs;
};

TEST_P(EditorSaveChecks, RefusesWithItsMessageOrStoresTheField) {
  const SaveCase& c = GetParam();
  GoodsEditorModel model(record, kept, dialogs);
  // In Add mode the fields are enabled and BitBtn1 is visible, so the Type and Click calls below
  // take effect.
  model.Open(EditorMode::kAdd);
  Typed typed;
  c.type(typed);
  TypeAll(model, typed);

  // Runs the field checks in the order the order cases establish: price first, then code before
  // barcode and taxes.
  model.Click("BitBtn1");

  // An empty refusal means acceptance. In that case there must be no message, the outcome is save,
  // the converted field is stored, and mark is set to "7".
  if (c.refusal.empty()) {
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(model.outcome(), kOutcomeSave);
    EXPECT_EQ(record.*c.field, c.stored);
    EXPECT_EQ(record.mark, "7");
  } else {
    // Exactly one message is expected, so a single click never reports more than the first failing
    // field.
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{c.refusal});
    EXPECT_EQ(model.outcome(), kOutcomeRedo);
    // Kept receives the texts as typed, not as converted. Opening again in Add mode shows these
    // texts, as the form tests check.
    EXPECT_EQ(kept, (EditorKeptTexts{typed.name, typed.price, typed.code, typed.barcode,
                                     typed.department, typed.taxes}));
    EXPECT_EQ(record.mark, "") << "a refused record is not marked live";
  }
}

// The name lambda turns each case's name into its test name. gtest needs these to be unique and
// made of letters, digits and underscores, which the table's names satisfy.
INSTANTIATE_TEST_SUITE_P(Fields, EditorSaveChecks, testing::ValuesIn(SaveCases()),
                         [](const auto& c) { return c.param.name; });

// Calls the price converter without the model. nullopt means refused; otherwise the result is the
// ten-digit kopeck string. Leading zeros are dropped and the value re-padded, so "00012,34" gives
// "0000001234". A minus sign is refused in either part, and one kopeck digit is refused.
TEST(EditorPriceField, SeparatorsAndDigitCountsGiveTheKopeckField) {
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"0", "0000000000"},    {"0.05", "0000000005"},  {"00012,34", "0000001234"},
      {"12.5", std::nullopt}, {"1,2,3", std::nullopt}, {"-1", std::nullopt},
      {"1.-2", std::nullopt}, {"12.", "0000001200"},   {"", std::nullopt},
  };
  for (const auto& [typed, value] : cases) {
    EXPECT_EQ(EditorPriceValue(typed), value) << typed;
  }
}

// Edit mode starts from the record. Price and name are retyped, and code "0" is then refused. Yet
// price and name already hold their new values, because each field is stored as soon as it passes,
// not after all of them pass.
TEST(EditorSaveStoresAsItGoes, FieldsBeforeARefusalAreAlreadyInTheRecord) {
  // Positional fields in the order mark, barcode, code, name, price, department, taxes, as the
  // expectations below read them back.
  GoodsRecord record{"7",  "0000000000017", "00000042", std::string(40, 'x'), "0000000100",
                     "01", "0000"};
  EditorKeptTexts kept;
  test::ScriptedDialogs dialogs;
  GoodsEditorModel model(record, kept, dialogs);
  model.Open(EditorMode::kEdit);
  model.Type("Edit2", "3,99");
  model.Type("Edit1", "Hleb");
  model.Type("Edit3", "0");

  model.Click("BitBtn1");

  EXPECT_EQ(record.price, "0000000399");
  EXPECT_EQ(record.name, "Hleb" + std::string(36, ' '));
  // Code and barcode keep the record's values: the code was refused, and the barcode is checked
  // after it.
  EXPECT_EQ(record.code, "00000042");
  EXPECT_EQ(record.barcode, "0000000000017");
  EXPECT_EQ(model.outcome(), kOutcomeRedo);
}

}  // namespace
}  // namespace lmk
