/*
 * Hands layouts just read to the barcode window and writes them back. The value is split into two
 * ten-character prefixes in the state, and the window runs with the main window hidden. The
 * state's pair is written back to the same entry only when the window reports the layouts saved.
 */
#include "table_barcode_round_trip.h"

#include "entry_write.h"
#include "form_controls.h"

namespace lmk {

namespace {

constexpr std::size_t kPrefixTextLength = 10;
constexpr int kBarcodesSaved = 1;

std::string PrefixText(std::string_view value, std::size_t first) {
  // A value of ten characters or fewer gives an empty second prefix, and a shorter one gives a
  // short first prefix.
  if (first >= value.size()) return {};
  return std::string(value.substr(first, kPrefixTextLength));
}

void RunBarcodeWindow(Service& service, BarcodeWindow& window, std::string_view value) {
  auto& state = service.state;
  service.form.windowVisible = false;
  state.BarcodePrefix1 = PrefixText(value, 0);
  state.BarcodePrefix2 = PrefixText(value, kPrefixTextLength);
  state.BarcodeDone = 0;
  window.Run(service);
  service.form.windowVisible = true;
  Hide(service.form, {kValueList, kValueField});
}

// A write-back refused before it went out, or not answered, ends without a message.
Outcome WriteBack(Service& service, const EntryAddress& address) {
  const auto& state = service.state;
  const EntryWrite write =
      WriteEntry(service.session, address, state.BarcodePrefix1 + state.BarcodePrefix2);
  // A refused write that already showed its message becomes kNoAnswer marked shown, so the caller
  // adds no second message.
  if (!write.sent) return write.outcome.shown ? Outcome::Shown(kNoAnswer) : write.outcome;
  if (write.outcome.code == kNoAnswer) return Outcome::Shown(kNoAnswer);
  return write.outcome;
}

}  // namespace

Outcome EditBarcodeLayouts(Service& service, BarcodeWindow& window, const EntryAddress& address,
                           std::string_view value) {
  RunBarcodeWindow(service, window, value);
  if (service.state.BarcodeDone != kBarcodesSaved) return Outcome::Shown(kNoAnswer);
  return WriteBack(service, address);
}

}  // namespace lmk
