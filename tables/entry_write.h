#pragma once

#include <string_view>

#include "entry_address.h"
#include "outcome.h"
#include "session.h"

namespace lmk {

// How a write of one entry ended.
struct EntryWrite {
  // The terminal's answer, once the request went out. Before that: a refused value (its
  // message said through session.talk), a declined reset, a value that cannot be framed:
  // shown, nothing more to say; a declined register reset or a reserved register entry:
  // "Не выполнено" said, shown kNotDone; an entry that has no request: kInternalError.
  Outcome outcome;
  bool sent = false;  // the request went out: the outcome is its answer
};

// On the open port: checks and sends `value` for the entry at `address`, as "Записать в ЛМК"
// does, and waits for the answer. `value` is what the window shows: the text of the field,
// the name chosen in the list (empty: none chosen), the 20 characters of the weight
// barcodes. Print and factory entries take no value; the factory entries ask first.
EntryWrite WriteEntry(Session& session, const EntryAddress& address, std::string_view value);

}  // namespace lmk
