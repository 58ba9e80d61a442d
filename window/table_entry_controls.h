#pragma once

#include "dialogs.h"
#include "service.h"

namespace lmk {

// Hides the buttons that could start another exchange or close the program and shows
// "Подождите", while a read or write runs.
void ShowEntryWaiting(MainForm& form);

// After a read or write: the buttons and the value editor of the chosen entry again.
// "Установить связь" and "Выход" stay to the caller, which shows them after the message.
void RestoreEntryControls(Service& service);

// The outcome of a read or write: codes 0..6 as every action reports them, 7 the short
// "Не выполнено", nothing above.
void ShowTableResult(Dialogs& dialogs, ResultCode code);

// Ends a read or write once its outcome has been reported.
void ShowConnectionButtons(MainForm& form);

}  // namespace lmk
