#pragma once

#include <optional>
#include <string>

#include "entry_address.h"
#include "outcome.h"
#include "session.h"
#include "value_view.h"

namespace lmk {

// How a read of one entry ended.
struct EntryRead {
  // kOk; the wait's code; kInternalError for an answer of another entry or a value that
  // cannot be shown; kNotDone for a reserved register entry. Print and factory entries
  // have nothing to show: kOk, shown, so that nothing is said.
  Outcome outcome;
  bool answered = false;  // the terminal answered for this entry: raw and view hold its value
  std::string raw;        // as the terminal sent it, at most 40 characters
  ValueView view;         // how the window shows it
  // The value as the window shows it (the 20 characters of the weight barcodes); nullopt
  // when there is nothing to show, or a list shows no name for it.
  std::optional<std::string> text;
};

// On the open port: asks for the entry and waits for its value, as " Считать из ЛМК" does.
// A paper cut the register cannot make is said through session.talk.
EntryRead ReadEntry(Session& session, const EntryAddress& address);

// The read request of the entry: its group's read command and setting + 1. A group that has
// nothing to read sends nothing, as an unframeable request does.
SendOutcome SendReadRequest(Session& session, const EntryAddress& address);

// Waits for the answer to a read: kOk with the entry number (2 characters) and the value
// (at most 40 characters); otherwise the wait's code.
ResultCode ReadEntryReply(Session& session, std::string& entryNumber, std::string& value);

}  // namespace lmk
