#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "record_conversion.h"

// What the journal check says, in UTF-8: each finding's message (without its line and
// record, which the renderings put in front) and the read error. Bytes quoted from the
// journal are Windows-1251 and pass through Shown.
namespace lmk::check_texts {

// A record number as the journal writes it: six digits.
std::string Six(std::uint64_t number);
// Windows-1251 bytes as UTF-8, each control character as <0D>.
std::string Shown(std::string_view cp1251Bytes);

// The header.
std::string ShortHeader(std::size_t index, bool beforeLine);
std::string LongHeaderLine();
std::string NotTitle(std::string_view line);
// Lines 2 and 3 by their index.
std::string HeaderNumberNotDigits(std::size_t index, std::string_view line);
std::string NotHeaderLine(std::size_t index, std::string_view line);
std::string NotUnloadDate(std::string_view line);
std::string NotUnloadTime(std::string_view line);
std::string NameAgainstHeader(std::string_view file, std::string_view terminal, std::string_view shift);

// The end of the journal.
std::string NoEndLine(bool insideLine);
std::string LinesAfterEnd(std::uint64_t count);

// Record numbers.
std::string Gap(std::uint32_t first, std::uint32_t last);
std::string Repeated(std::uint64_t earlierLine);
std::string OutOfOrder(std::uint32_t previous);
std::string UnreadableNumber(std::string_view digits);
std::string UnreadableEndNumber(std::string_view digits);

// Receipts; `receipt` is already shown.
std::string ReceiptEndedByNext(std::string_view receipt, std::string_view next);
std::string ReceiptEndedByJournalEnd(std::string_view receipt);
std::string ReceiptEndedByFileEnd(std::string_view receipt);
std::string TotalAgainstGoods(std::string_view receipt, std::uint64_t total, std::uint64_t goods);
std::string GoodsLineWithoutAmount();

// Shifts: `moment` is positions 12-21 of a receipt end, HHMMDDMMYY.
std::string NoShiftClosed();
std::string ImpossibleMoment(std::string_view receipt, std::string_view moment);
std::string ClosedBeforePrevious(std::string_view receipt, std::string_view moment, std::string_view previous);

// What the conversion refuses.
std::string Damaged(RecordFault fault, std::string_view record);
std::string LongRecordLine();
std::string LongBlock(std::size_t lines);

std::string CannotRead(std::string_view file, std::string_view reason, bool whileReading);

}  // namespace lmk::check_texts
