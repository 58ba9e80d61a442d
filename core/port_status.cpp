/*
 * Turns a PortFailure into the status line's text and opens the port chosen in the window.
 * OpenSelectedPort reads the port and rate from the state, asks the session's port to open it,
 * then shows kPortStatus with the failure's text, or hides and empties it on success. The text is
 * "Com <n>: <reason>", except when no port was chosen, which has a whole text of its own.
 */
#include "port_status.h"

#include "cp1251.h"
#include "form_controls.h"
#include "selected_port.h"

namespace lmk {
namespace {

std::string Reason(PortFailure failure, int baud) {
  switch (failure) {
    case PortFailure::kNone:
    // kNone shares the generic text, so a failure with no recorded reason still gets words.
    case PortFailure::kOpenFailed: return cp1251("устройство не открывается");
    case PortFailure::kNoPortChosen: return {};  // no port to name: the whole text differs
    case PortFailure::kNoDevice: return cp1251("нет такого устройства");
    case PortFailure::kNoPermission:
      return cp1251("нет прав доступа к устройству, включите пользователя в группу dialout");
    case PortFailure::kBusy: return cp1251("порт занят другой программой");
    case PortFailure::kNotSerial: return cp1251("устройство не является последовательным портом");
    case PortFailure::kUnsupportedSpeed:
      return cp1251("порт не поддерживает скорость ") + std::to_string(baud);
    case PortFailure::kSetupFailed: return cp1251("не удалось настроить порт");
  }
  // Reached only for a value that is none of the listed enumerators.
  return cp1251("устройство не открывается");
}

}  // namespace

std::string PortFailureText(PortFailure failure, int port, int baud) {
  if (failure == PortFailure::kNoPortChosen) {
    return cp1251("Порт не выбран: не найдено ни одного порта");
  }
  // Example: kBusy on port 3 gives "Com 3: " followed by the busy reason.
  return "Com " + std::to_string(port) + ": " + Reason(failure, baud);
}

PortOpening OpenSelectedPort(Service& service) {
  // SelectedPort gives 0 for a position outside the table, and that 0 still goes to OpenPort.
  const int port = SelectedPort(service.state);
  const PortOpening opening = service.port.OpenPort(port, service.state.BaudRate);
  Control& status = service.form.*kPortStatus;
  status.visible = opening != kPortOpened;
  // The text comes from LastFailure read after OpenPort, so it describes this attempt.
  status.caption = status.visible
                       ? PortFailureText(service.port.LastFailure(), port, service.state.BaudRate)
                       : std::string();
  return opening;
}

}  // namespace lmk
