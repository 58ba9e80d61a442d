#pragma once

#include <cstdint>
#include <vector>

#include "result_codes.h"
#include "session.h"

namespace lmk {

// The journal's requests, up to their ETX (the check byte is BuildFrame's).
std::vector<std::uint8_t> JournalInfoRequest();          // "33"
std::vector<std::uint8_t> ReadRecordRequest(int record);  // "31", 6 digits
std::vector<std::uint8_t> EndOfReadingRequest();          // "31" "999999"
std::vector<std::uint8_t> FindReceiptRequest(int receipt);  // "32", 5 digits
std::vector<std::uint8_t> ClearJournalRequest();         // "30"

// The record number that ends a reading; never a record of its own.
inline constexpr int kEndOfReading = 999999;
inline constexpr int kLastRecordNumber = kEndOfReading - 1;

// Sends a request; kOk, kInternalError when it does not build, kNoAnswer when the line
// takes nothing.
ResultCode SendJournalRequest(Session& session, std::vector<std::uint8_t> request);

// Ends a reading: 10 ms pause, then "999999", which the terminal does not answer.
void SendEndOfReading(Session& session);

// "30": the terminal accepts, erases, then confirms. Asks nothing.
ResultCode EraseJournal(Session& session);

}  // namespace lmk
