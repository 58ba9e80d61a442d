/*
 * On exit, saves the selected port and the rate's index only when a port is selected and the rate
 * is found in the list, then marks the form closed.
 */
#include "baud_rates.h"
#include "handlers.h"
#include "selected_port.h"
#include "settings_file.h"

namespace lmk {

void BitBtn1Click(Service& service) {
  const int port = SelectedPort(service.state);
  const auto baudCode = BaudIndex(service.state.BaudRate);
  if (port != 0 && baudCode) {
    WriteSettingsFile(service.state.WorkingFolder, SavedSettings{port, *baudCode});
  }
  service.form.closed = true;
}

}  // namespace lmk
