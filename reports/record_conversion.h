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
  LineText lastDepartment;     // as the last goods line wrote it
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
inline std::string_view RecordText(std::string_view line) {
  if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// False when a position that the record's type reads holds a ';' or a CR, which would end
// a report field or line early; positions the type never reads may hold anything. A type
// outside the table is checked whole.
bool FitsReportFields(std::string_view record);

// Converts one record (positions from 0, line end dropped) into report lines.
ConvertedKind ConvertRecord(std::string_view record, const ReceiptStamp& stamp, std::string_view terminal,
                            CarriedState& state, ConvertedLines& lines);

// Spare readable bytes behind a record that let it be read in whole words, as the
// conversion keeps its block of lines; the two functions above copy a record first.
inline constexpr std::size_t kRecordSlack = 32;

// What the lines of one receipt share, ready to be copied into each: fields 1 and 2, the
// terminal of field 4 and the operator of field 6, each with its ";". Each piece is cut to
// LineText::kSlack - 1 characters, far beyond what a journal holds.
struct ReceiptPieces {
  LineText dateAndTime;
  LineText terminal;
  LineText operatorNumber;
};
void PrepareReceiptPieces(const ReceiptStamp& stamp, std::string_view terminal, ReceiptPieces& pieces);
// The date, time and operator pieces straight from a receipt end, as ReadReceiptStamp reads
// them; the terminal piece stays. False when the record is too short to be a receipt end.
bool ReadReceiptPieces(std::string_view receiptEnd, ReceiptPieces& pieces);

// No ';' and no CR anywhere in `text`, whose storage holds kRecordSlack readable bytes past
// its end: then every record in it fits its fields, whatever its type reads.
bool SeparatorFree(std::string_view paddedText);
// The same two for a record whose storage holds kRecordSlack readable bytes past its end.
bool FitsReportFieldsInPlace(std::string_view paddedRecord);
ConvertedKind ConvertRecordInPlace(std::string_view paddedRecord, const ReceiptPieces& pieces,
                                   CarriedState& state, ConvertedLines& lines);

// Why the conversion refuses a record ("Bad"); kNone when it converts it.
enum class RecordFault {
  kNone,
  kNoType,           // shorter than 7 characters: no type letter
  kUnknownType,      // a type letter outside the table
  kTooShort,         // shorter than the positions its type reads
  kSeparator,        // a ';' or a CR where its type reads
  kAmountNotNumber,  // a receipt end whose amount (24-33) is not ten digits
  kRateNotNumber,    // a receipt end whose tax rate (88-91) is not four digits
};
RecordFault FindRecordFault(std::string_view record);
// The same for a record whose storage holds kRecordSlack readable bytes past its end.
RecordFault FindRecordFaultInPlace(std::string_view paddedRecord);

// What a record type stands for in a receipt, by the table of the conversion.
enum class RecordRole { kOutside, kGoods, kStorno, kAdjustment, kReceiptEnd, kClosing };
RecordRole RoleOfType(char type);
// How many characters a record of the type needs; 0 for a type outside the table.
std::size_t LengthOfType(char type);

// For a record that converts, in storage with kRecordSlack readable bytes past its end:
// the amount of a goods line as the report writes it, false when its price or quantity
// is not a number (the report leaves it out); the receipt amount of a receipt end.
bool GoodsLineAmountInPlace(std::string_view paddedRecord, std::uint64_t& amount);
bool ReceiptEndAmountInPlace(std::string_view paddedRecord, std::uint64_t& amount);

}  // namespace lmk
