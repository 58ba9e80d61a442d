#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "result_codes.h"
#include "session.h"

namespace lmk {

// An answer frame's data from position 5 up to its ETX; empty for a status frame or a
// frame too short to hold any.
std::string AnswerData(std::span<const std::uint8_t> frame);

// A journal record as the terminal sent it, from frame position 5: it must come in an
// answer frame and begin with 6 digits and a type letter, with no CR or LF anywhere.
std::optional<std::string> RecordOf(std::span<const std::uint8_t> frame);

// Record positions.
inline constexpr std::size_t kRecordTypePosition = 6;
inline constexpr std::size_t kReceiptPosition = 7;
inline constexpr std::size_t kReceiptWidth = 5;
inline constexpr char kEndRecordType = 'E';

// The record's line in the journal file: up to the first ETX or "E", at most 100 bytes.
std::string RecordLine(const std::string& record);

// The receipt number field when all 5 characters are digits.
std::optional<int> ReceiptNumberOf(const std::string& record);

// The wait a record request uses: AwaitFollowUp in an unload, AwaitAnswerAbortable in a search.
enum class RecordWait { kFollowUp, kAbortable };

// Sends "31" for `number`, pauses, waits, and takes the record. kInternalError when what
// came is not a record.
ResultCode RequestRecord(Session& session, int number, RecordWait wait, std::string& record);

}  // namespace lmk
