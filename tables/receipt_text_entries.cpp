#include "cp1251.h"
#include "table_entries.h"
#include "register_models.h"

namespace lmk {

namespace {

// Lines of a register that was not identified.
constexpr int kPlainLines = 20;

std::string AdvertisingLine(int n) {
  return std::to_string(n) + cp1251(".Рекламный текст ") + std::to_string(n);
}

// The line number is followed by a blank only while it has one digit.
std::string ClicheLine(int n, int k) {
  return std::to_string(n) + cp1251(".Строка клише ") + std::to_string(k) + (k < 10 ? " " : "") +
         "(" + std::to_string(n) + ")";
}

std::string PlainLine(int n) { return std::to_string(n) + cp1251(".Строка ") + std::to_string(n); }

}  // namespace

std::vector<std::string> ReceiptTextEntries(int registerModel) {
  std::vector<std::string> entries;
  const RegisterModelRow* row = FindRegisterModel(registerModel);
  if (row == nullptr) {
    for (int n = 1; n <= kPlainLines; ++n) entries.push_back(PlainLine(n));
    return entries;
  }
  const int advertising = row->advertisingLines;
  for (int n = 1; n <= advertising; ++n) entries.push_back(AdvertisingLine(n));
  for (int k = 1; k <= row->clicheLines; ++k) entries.push_back(ClicheLine(advertising + k, k));
  return entries;
}

}  // namespace lmk
