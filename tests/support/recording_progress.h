/*
 * Records every Progress call except KeepAlive as one text line in calls, so tests can compare the
 * whole sequence.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress.h"

namespace lmk::test {

// Progress that remembers every call, in order, as one line each.
class RecordingProgress : public Progress {
 public:
  void Doing(std::string_view what) override { calls.push_back("Doing " + std::string(what)); }
  void Reached(std::string_view howFar, std::uint64_t done, std::uint64_t total) override {
    // Reached("write", 3, 10) records "Reached write 3/10".
    calls.push_back("Reached " + std::string(howFar) + " " + std::to_string(done) + "/" +
                    std::to_string(total));
  }
  void OfferAbort(bool offered) override { calls.push_back(offered ? "OfferAbort" : "NoAbort"); }
  void Waiting(bool waiting) override { calls.push_back(waiting ? "Waiting" : "NotWaiting"); }
  void Clear() override { calls.push_back("Clear"); }
  // KeepAlive leaves no entry, so recorded sequences do not depend on how often it is called.
  void KeepAlive() override {}

  std::vector<std::string> calls;
};

}  // namespace lmk::test
