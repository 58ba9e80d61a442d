#pragma once

#include <optional>
#include <string>
#include <vector>

#include "result_codes.h"
#include "service.h"

namespace lmk {

// The exchanges and codings behind " Считать из ЛМК" and "Записать в ЛМК", for callers
// that go through many entries without the window's buttons: the chosen entry is the
// one named by TableGroup, EntryIndex, SettingNumber and FieldNumber of the state.

// On the open port: asks for the chosen entry and waits for its value; an answer for
// another entry is kInternalError.
ResultCode ReadEntryValue(Service& service, std::string& value);

// The text the window shows for a value read of the chosen entry: Edit1's text, or the
// name chosen in nastr, or for the weight barcodes the 20 characters themselves. nullopt
// when the value cannot be shown (a digit outside the list, too short), or when a list
// digit has no name to show. Changes nastr, Edit1 and ValueText as a read does.
std::optional<std::string> ShownEntryText(Service& service, const std::string& value);

// Puts a text as ShownEntryText gives it where the write of the chosen entry takes it:
// ValueText, the position in nastr, or the barcode prefixes. False for a list entry whose
// name is not in its list.
bool PutEntryText(Service& service, const std::string& text);

// The value names a list entry offers under the register `model`, as the read fills nastr;
// nullopt for an entry edited in Edit1 (or the weight barcodes).
std::optional<std::vector<std::string>> EntryValueNames(const ServiceState& state, int model);

// On the open port: checks and sends the chosen entry as SendWriteRequest does, then
// waits for the answer. A refused value has its message shown and gives kAlreadyReported;
// a reserved or declined entry gives kNotDone.
ResultCode WriteEntryValue(Service& service);

}  // namespace lmk
