/*
 * Builds the factory contents of the terminal's plain tables, with every text converted to
 * Windows-1251 by cp1251. DefaultTableContents fills each table from small generators and takes
 * the password count from the operator names, so the two tables have the same length.
 * ReceiptLineCount maps a register model to its number of usable receipt lines and falls back to
 * 20 for a model it does not list.
 */
#include "table_contents.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "cp1251.h"

namespace lmk::sim {
namespace {

constexpr int kCashiers = 28;
constexpr int kDepartments = 16;
constexpr int kMostReceiptLines = 26;

struct ReceiptLinesOfModel {
  int model;
  std::size_t lines;
};
// No count here exceeds kMostReceiptLines, the number of lines actually stored.
constexpr ReceiptLinesOfModel kReceiptLines[] = {
    {4, 16}, {6, 16}, {7, 26}, {249, 14}, {250, 14}, {252, 14},
};
// Without an identified register the terminal offers this many.
constexpr std::size_t kReceiptLinesOtherwise = 20;

// Texts word1..wordN; Numbered("x", 3) gives x1, x2, x3.
std::vector<std::string> Numbered(const std::string& word, int count) {
  std::vector<std::string> texts;
  for (int n = 1; n <= count; ++n) texts.push_back(word + std::to_string(n));
  return texts;
}

// Zero-padded to `width`; the buffer holds up to 15 characters.
std::string Digits(int value, int width) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

// 30 names, 28 cashiers and then the two administrators, so Passwords later makes 30 entries.
std::vector<std::string> OperatorNames() {
  auto names = Numbered(cp1251("Кассир "), kCashiers);
  names.push_back(cp1251("Администратор"));
  names.push_back(cp1251("Сист.администратор"));
  return names;
}

std::vector<std::string> ReceiptLines() {
  std::vector<std::string> lines = {
      cp1251("СПАСИБО ЗА ПОКУПКУ!"),      cp1251("ПРИХОДИТЕ ЕЩЕ"),
      cp1251("Ждем вас с 9:00 до 21:00"), cp1251("ООО \"Учебный магазин\""),
      cp1251("г.Город, ул.Главная, 1"),   cp1251("ИНН 000000000000"),
  };
  // Adds numbered lines after the six fixed ones, starting at 7, until there are 26.
  for (int n = static_cast<int>(lines.size()) + 1; n <= kMostReceiptLines; ++n) {
    lines.push_back(cp1251("Строка ") + std::to_string(n));
  }
  return lines;
}

// Operator n has the password n.
std::vector<std::string> Passwords(std::size_t operators) {
  std::vector<std::string> passwords;
  for (std::size_t n = 1; n <= operators; ++n) passwords.push_back(Digits(static_cast<int>(n), 8));
  return passwords;
}

}  // namespace

std::vector<std::string> DefaultKeyCodes() {
  std::vector<std::string> codes;
  // Digits gets the character's code, not its face value, so '0' becomes "048" and '9' becomes
  // "057".
  for (char digit = '0'; digit <= '9'; ++digit) codes.push_back(Digits(digit, 3));
  codes.push_back("100");  // '00'
  codes.push_back(Digits('.', 3));
  // 12 codes exist at this point, so 20 more follow, 128 through 147.
  for (int code = 128; codes.size() < 32; ++code) codes.push_back(Digits(code, 3));
  return codes;
}

TableContents DefaultTableContents() {
  TableContents t;
  t.operatorNames = OperatorNames();
  t.departmentNames = Numbered(cp1251("Отдел "), kDepartments);
  t.taxNames = {cp1251("НДС 20%"), cp1251("НДС 10%"), cp1251("НДС 0%"), cp1251("Без НДС")};
  t.receiptLines = ReceiptLines();
  t.paymentTypeNames = {cp1251("Наличными"), cp1251("Кредитом"), cp1251("Картой"),
                        cp1251("Сертификатом")};
  t.taxRates = {"2000", "1000", "0000", "0000"};
  t.passwords = Passwords(t.operatorNames.size());
  t.keyCodes = DefaultKeyCodes();
  return t;
}

std::size_t ReceiptLineCount(int model) {
  const auto* found = std::find_if(std::begin(kReceiptLines), std::end(kReceiptLines),
                                   [model](const auto& m) { return m.model == model; });
  return found == std::end(kReceiptLines) ? kReceiptLinesOtherwise : found->lines;
}

}  // namespace lmk::sim
