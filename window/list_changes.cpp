/*
 * Handlers for the port and rate lists, storing the chosen index and its value.
 */
#include "baud_rates.h"
#include "handlers.h"

namespace lmk {

void comChange(Service& service, int index) {
  service.form.com.selected = index;
  // One-based: list index 0 is position 1, matching PortTable's slots.
  service.state.PortPosition = index + 1;
}

void speedChange(Service& service, int index) {
  if (index < 0 || index >= static_cast<int>(kBaudRates.size())) return;
  service.form.speed.selected = index;
  service.state.BaudRate = kBaudRates[static_cast<std::size_t>(index)];
}

}  // namespace lmk
