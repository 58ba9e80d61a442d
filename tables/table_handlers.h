#pragma once

#include <string>

#include "barcode_window.h"
#include "service.h"

namespace lmk {

// Change events of the group list typ_zag and the entry list ts_nom_kkm: the entry list,
// the selection in ServiceState, the value editor and the buttons of the choice.
void typ_zagChange(Service& service, int index);
void ts_nom_kkmChange(Service& service, int index);
// Change event of the value list nastr: the position a list write sends.
void nastrChange(Service& service, int index);

// " Считать из ЛМК": reads the chosen entry into its editor. `barcodeWindow` edits the
// weight-barcode layouts when that setting is read.
void BitBtn3Click(Service& service, BarcodeWindow& barcodeWindow);
// "Записать в ЛМК": writes the value of the chosen entry.
void BitBtn4Click(Service& service);

// The read request of the chosen entry (entry number SettingNumber + 1). A group that has
// nothing to read sends nothing, as an unframeable request does.
SendOutcome SendReadRequest(Service& service);

// Waits for the answer to a read: 0 with the entry number (2 characters) and the value
// (at most 40 characters); otherwise the wait's ResultCode.
ResultCode ReadEntryReply(Service& service, std::string& entryNumber, std::string& value);

// How SendWriteRequest ends.
enum WriteSending : int {
  kWriteSent = 0,
  // Nothing sent, and nothing more to say: a refused value (its message shown), a declined
  // terminal reset, a group without a write, or a value that cannot be framed.
  kWriteRefused,
  kWriteNoRequest,  // no request for the entry: reported as an internal error
  kWriteNotDone,    // a declined register reset or a reserved register entry
};

// Checks and sends the value of the chosen entry without waiting for the answer.
WriteSending SendWriteRequest(Service& service);

}  // namespace lmk
