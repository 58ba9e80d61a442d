#pragma once

#include <cstdint>
#include <vector>

namespace lmk {

// The record numbers of a journal as they come, each with the line it was first seen on,
// in one table of every 6-digit number: the same memory for any journal.
class RecordNumbering {
 public:
  static constexpr std::uint32_t kLargest = 999999;

  enum class Verdict { kInOrder, kRepeated, kOutOfOrder };
  struct Taken {
    Verdict verdict = Verdict::kInOrder;
    std::uint64_t earlierLine = 0;  // kRepeated: where the number was first
    std::uint32_t previous = 0;     // kOutOfOrder: the number before it
  };
  // A number from 0 to kLargest on `line`; a number above the one before it is in order
  // whatever it skips (the gaps are told at the end).
  Taken Take(std::uint32_t number, std::uint64_t line);

  bool any() const { return any_; }
  std::uint32_t lowest() const { return lowest_; }

  // Each run of numbers never taken from `from` up to the highest taken, with the number
  // after it and that number's line.
  template <class Gap>
  void ForEachGap(std::uint32_t from, Gap&& gap) const {
    if (!any_) return;
    std::uint32_t number = from;
    while (number < highest_) {
      if (lines_[number] != 0) {
        ++number;
        continue;
      }
      const std::uint32_t first = number;
      while (lines_[number] == 0) ++number;  // the highest was taken, so this stops
      gap(first, number - 1, number, std::uint64_t{lines_[number]});
    }
  }

 private:
  std::vector<std::uint32_t> lines_ = std::vector<std::uint32_t>(kLargest + 1);  // 0: not taken
  bool any_ = false;
  std::uint32_t previous_ = 0;
  std::uint32_t lowest_ = 0;
  std::uint32_t highest_ = 0;
};

}  // namespace lmk
