#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lmk::sim {

// The plain tables of the terminal, each entry as it travels on the wire: texts in
// Windows-1251, rates as 4 digits in hundredths of a percent, passwords as 8 digits,
// key codes as 3 digits.
struct TableContents {
  std::vector<std::string> operatorNames;     // 28 cashiers, the administrators
  std::vector<std::string> departmentNames;   // 16
  std::vector<std::string> taxNames;          // 4
  std::vector<std::string> receiptLines;      // as many as the register model with the most shows
  std::vector<std::string> paymentTypeNames;  // 4
  std::vector<std::string> taxRates;          // 4
  std::vector<std::string> passwords;         // one per operator
  std::vector<std::string> keyCodes;          // the 32 keys in the order of the layout
};

TableContents DefaultTableContents();
std::vector<std::string> DefaultKeyCodes();

// How many receipt lines the terminal keeps for the attached register model.
std::size_t ReceiptLineCount(int model);

}  // namespace lmk::sim
