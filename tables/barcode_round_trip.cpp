/*
 * Lets the user edit the weight-barcode layouts just read and sends them back. RunBarcodeWindow
 * splits the value into two 10-character prefixes in the shared state and hides the main window
 * while the barcode window runs. WriteBack then sends the write and waits for the answer, but only
 * when BarcodeDone shows the layouts were saved.
 */
#include "barcode_round_trip.h"

#include "form_controls.h"
#include "table_handlers.h"

namespace lmk {

namespace {

constexpr std::size_t kPrefixTextLength = 10;
constexpr int kBarcodesSaved = 1;

std::string PrefixText(std::string_view value, std::size_t first) {
  // A value of 10 characters or fewer gives an empty second prefix instead of calling substr past
  // the end.
  if (first >= value.size()) return {};
  return std::string(value.substr(first, kPrefixTextLength));
}

void RunBarcodeWindow(Service& service, BarcodeWindow& window, std::string_view value) {
  auto& state = service.state;
  service.form.windowVisible = false;
  state.BarcodePrefix1 = PrefixText(value, 0);
  state.BarcodePrefix2 = PrefixText(value, kPrefixTextLength);
  // Cleared before the window runs, so a window closed without saving leaves it unequal to
  // kBarcodesSaved.
  state.BarcodeDone = 0;
  window.Run(service);
  service.form.windowVisible = true;
  Hide(service.form, {kValueList, kValueField});
}

ReadOutcome WriteBack(Service& service) {
  switch (SendWriteRequest(service)) {
    case kWriteSent: break;
    case kWriteRefused: return QuietEnding();
    case kWriteNoRequest: return {kInternalError};
    case kWriteNotDone: return {kNotDone};
  }
  PumpWait(service.pump, 100);
  const ResultCode answer = service.link.AwaitAnswer();
  // No answer also ends without a message; any other code, kOk included, becomes the outcome.
  if (answer == kNoAnswer) return QuietEnding();
  return {answer};
}

}  // namespace

ReadOutcome EditBarcodeLayouts(Service& service, BarcodeWindow& window, std::string_view value) {
  RunBarcodeWindow(service, window, value);
  if (service.state.BarcodeDone != kBarcodesSaved) return QuietEnding();
  return WriteBack(service);
}

}  // namespace lmk
