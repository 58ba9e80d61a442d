#pragma once

#include <exception>
#include <utility>

namespace lmk {

// Runs `work`; an exception it lets out (a file system refusing, memory running out) gives
// `failed` instead, so that the handler restores the window as after any other failure and
// reports "Внутренняя ошибка".
template <class Work, class Result>
Result UnlessThrown(Work&& work, Result failed) {
  try {
    return std::forward<Work>(work)();
  } catch (const std::exception&) {
    return failed;
  }
}

}  // namespace lmk
