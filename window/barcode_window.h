#pragma once

#include "barcode_form.h"
#include "service.h"

namespace lmk {

// The weight-barcode window as the read handler opens it: Run shows the rows of the
// service's barcode texts and returns once BarcodeDone is no longer 0.
class BarcodeWindow {
 public:
  virtual ~BarcodeWindow() = default;
  virtual void Run(Service& service) = 0;
};

// The barcode texts of the window's state as the barcode window's model takes them, and back.
inline BarcodeExchange BarcodeExchangeOf(const ServiceState& state) {
  return {state.BarcodePrefix1, state.BarcodePrefix2, state.BarcodeDone};
}

inline void KeepBarcodeExchange(ServiceState& state, const BarcodeExchange& exchange) {
  state.BarcodePrefix1 = exchange.BarcodePrefix1;
  state.BarcodePrefix2 = exchange.BarcodePrefix2;
  state.BarcodeDone = exchange.BarcodeDone;
}

}  // namespace lmk
