#pragma once

#include "service.h"

namespace lmk {

// The weight-barcode window as the read handler opens it: Run shows the rows of the
// service's barcode texts and returns once BarcodeDone is no longer 0.
class BarcodeWindow {
 public:
  virtual ~BarcodeWindow() = default;
  virtual void Run(Service& service) = 0;
};

}  // namespace lmk
