#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "report_line.h"

namespace lmk {

// What every line of a receipt takes from its receipt-end record.
struct ReceiptStamp {
  std::string date;            // DD.MM.20YY
  std::string time;            // HH:MM:00
  std::string operatorNumber;  // without leading zeros
  std::string dateAndTime;     // fields 1 and 2 as a line carries them: "date;time;"
};

// The length a receipt-end record needs: its tax rate ends at position 91.
inline constexpr std::size_t kReceiptEndLength = 92;

// False when the record is too short to be a receipt end.
bool ReadReceiptStamp(std::string_view record, ReceiptStamp& stamp);

// Carried from line to line through one journal file.
struct CarriedState {
  bool returnReceipt = false;  // the last goods line of type R or V, not S or K
  std::string lastDepartment;  // as the last goods line wrote it
  std::uint64_t lineNumber = 0;  // never wraps, so numbers stay unique in any file
  CounterText lineNumberText;
};

// Up to four report lines, without their line ends.
struct ConvertedLines {
  LineText main;
  LineText second;
  LineText tax1;  // "37"
  LineText tax2;  // "71"
};

// What ConvertRecord filled, and so what to write.
enum ConvertedKind : int {
  kMainLine = 0,           // main
  kReceiptEndLines = 1,    // tax1 and tax2 when not empty, main, second; the receipt ends
  kMainAndSecondLine = 2,  // main, second
  kUnknownRecord = 3,      // a type outside the table, or a line too short for its type
};

// The record text of a journal line: its LF and one CR before it dropped.
std::string_view RecordText(std::string_view line);

// False when a position that the record's type reads holds a ';' or a CR, which would end
// a report field or line early; positions the type never reads may hold anything. A type
// outside the table is checked whole.
bool FitsReportFields(std::string_view record);

// Converts one record (positions from 0, line end dropped) into report lines.
int ConvertRecord(std::string_view record, const ReceiptStamp& stamp, std::string_view terminal,
                  CarriedState& state, ConvertedLines& lines);

}  // namespace lmk
