#pragma once

#include <string_view>

namespace lmk::trace {

// What a request carries after the '0' at position 4.
enum class RequestData {
  kNone,
  kPassword,          // 8 characters
  kEntry,             // 2 digits
  kEntryValue,        // 2 digits, then the value up to ETX
  kSettingPartValue,  // setting and part, 2 digits each, then the value up to ETX
  kSlot,              // 6 digits
  kGoodsCode,         // 8 digits
  kGoodsImage,        // the 78-character goods record
  kJournalRecord,     // 6 digits
  kReceipt,           // 5 digits
};

// How the answer frame of a request is laid out from position 5.
enum class AnswerData {
  kNone,  // the terminal answers with status frames only
  kIdentification,
  kEntryValue,
  kSlot,
  kGoodsImage,
  kJournalRecord,
  kFirstRecord,
  kJournalInfo,
};

struct Command {
  std::string_view code;  // the two command characters
  std::string_view name;
  RequestData request;
  AnswerData answer;
  // From this position up to ETX the frame carries a secret (a password): in the request,
  // and in an answer to it. 0 where nothing is secret.
  int secretInRequest;
  int secretInAnswer;
};

// The request of the program with these command characters; nullptr for any other.
const Command* FindCommand(std::string_view code);

}  // namespace lmk::trace
