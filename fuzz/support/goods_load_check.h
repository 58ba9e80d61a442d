#pragma once

#include <filesystem>

#include "ack_line.h"
#include "form_controls.h"
#include "fuzz_support.h"
#include "service.h"

namespace lmk::fuzz {

using GoodsLoad = int (*)(Service&, const std::filesystem::path&, std::uint64_t, std::uint64_t);

// Loads the input as a goods file into a terminal that takes everything. Whatever the file
// holds, the load ends with a known code, its abort button hidden, and every record it sent
// a whole "25" frame of 78 bytes.
inline void LoadAndCheck(GoodsLoad load, const char* name, std::span<const std::uint8_t> bytes) {
  const auto file = ScratchFolder() / name;
  WriteFileBytes(file, bytes);
  VirtualClock clock;
  VirtualPump pump(clock);
  AckLine line(clock);
  YesDialogs dialogs;
  Service service(line, pump, dialogs);
  if (service.port.OpenPort(1, 9600) != kPortOpened) return;
  const int code = load(service, file, 1, UINT64_MAX);
  Require(IsKnownResult(code));
  Require(!(service.form.*kAbortButton).visible);
  for (const auto frame : WrittenFrames(line.written)) {
    Require(frame.size() >= 4);
    if (frame[2] == '2' && frame[3] == '5') Require(frame.size() == 5 + 78 + 2);
  }
}

}  // namespace lmk::fuzz
