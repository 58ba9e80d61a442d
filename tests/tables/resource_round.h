#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "baud_rates.h"
#include "cp1251.h"
#include "handlers.h"
#include "process_resources.h"
#include "scripted_dialogs.h"
#include "table_handlers.h"
#include "test_catalogue.h"

namespace lmk::test {

// Leaves the barcode window shut: the reads here never open it.
class ClosedBarcodeWindow : public BarcodeWindow {
 public:
  void Run(Service& service) override { service.state.BarcodeDone = 2; }
};

// Actions the engineer repeats all day: connect, write the operator's name, read it back.
// Counts the actions run and those that ended "Успешно выполнено".
class ResourceRound {
 public:
  ResourceRound(Service& service, ScriptedDialogs& dialogs) : service_(service), dialogs_(dialogs) {}

  void Run(std::size_t count) {
    const std::string done = cp1251("Успешно выполнено");
    for (std::size_t i = 0; i < count; ++i) {
      dialogs_.Clear();
      RunAction(actions_++ % 3);
      if (dialogs_.messages().size() == 1 && dialogs_.messages().front() == done) ++succeeded_;
    }
  }

  std::size_t actions() const { return actions_; }
  std::size_t succeeded() const { return succeeded_; }

 private:
  void RunAction(std::size_t step) {
    switch (step) {
      case 0:
        Edit1Change(service_, "1234");
        BitBtn2Click(service_);
        typ_zagChange(service_, catalogue_, 0);
        ts_nom_kkmChange(service_, catalogue_, 2);  // the operator's name
        break;
      case 1:
        Edit1Change(service_, cp1251("Петрова А.И."));
        BitBtn4Click(service_);
        break;
      default:
        Edit1Change(service_, "");
        BitBtn3Click(service_, barcodeWindow_);
        break;
    }
  }

  Service& service_;
  ScriptedDialogs& dialogs_;
  ClosedBarcodeWindow barcodeWindow_;
  TestCatalogue catalogue_;
  std::size_t actions_ = 0;
  std::size_t succeeded_ = 0;
};

// Resident memory may move a little with the allocator's bookkeeping; a leak of a few
// dozen bytes an action over thousands of actions does not fit in this.
inline constexpr std::size_t kResidentNoiseKb = 256;

// AddressSanitizer keeps freed memory aside for a while, so resident memory grows under it
// by design; its leak check covers what this comparison would.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kResidentMemoryComparable = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kResidentMemoryComparable = false;
#else
inline constexpr bool kResidentMemoryComparable = true;
#endif
#else
inline constexpr bool kResidentMemoryComparable = true;
#endif

// The descriptors held and the resident memory at one moment, for a later moment to match.
struct ResourceMark {
  std::size_t descriptors = OpenDescriptorCount();
  std::size_t residentKb = ResidentKb();

  void ExpectNoGrowth() const {
    EXPECT_EQ(OpenDescriptorCount(), descriptors);
    if (kResidentMemoryComparable) {
      EXPECT_LE(ResidentKb(), residentKb + kResidentNoiseKb);
    }
  }
};

}  // namespace lmk::test
