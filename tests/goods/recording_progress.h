#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "progress.h"

namespace lmk::test {

// Progress that keeps what it was told: what is shown now, and every "how far" with its count.
class RecordingProgress : public Progress {
 public:
  struct Step {
    std::string text;
    std::uint64_t done;
    std::uint64_t total;
  };

  void Doing(std::string_view what) override {
    doing = std::string(what);
    doings.push_back(doing);
  }
  void Reached(std::string_view howFar, std::uint64_t done, std::uint64_t total) override {
    steps.push_back({std::string(howFar), done, total});
  }
  void OfferAbort(bool offered) override { abortOffered = offered; }
  void Waiting(bool on) override {
    waiting = on;
    waits += on ? 1 : 0;
  }
  void Clear() override {
    doing.clear();
    abortOffered = false;
    ++clears;
  }
  void KeepAlive() override { ++keptAlive; }

  std::string doing;  // empty once cleared
  std::vector<std::string> doings;
  std::vector<Step> steps;
  bool abortOffered = false;
  bool waiting = false;
  int waits = 0;
  int clears = 0;
  int keptAlive = 0;
};

}  // namespace lmk::test
