#pragma once

#include <filesystem>
#include <string_view>

#include "ack_line.h"
#include "form_controls.h"
#include "fuzz_support.h"
#include "goods_loader.h"
#include "service.h"

namespace lmk::fuzz {

using GoodsLoad = LoadResult (*)(Session&, std::string_view, const std::filesystem::path&, std::uint64_t,
                                 std::uint64_t);

// Loads the input as a goods file into a terminal that takes everything. Whatever the file
// holds, the load ends with a known code, its abort button hidden, and every record it sent
// a whole "25" frame of 78 bytes: live records ('7'), and the end-of-load record ('4') only
// as the last frame.
inline void LoadAndCheck(GoodsLoad load, const char* name, std::span<const std::uint8_t> bytes) {
  VirtualClock clock;
  LeapPump pump(clock);
  AckLine line(clock);
  YesDialogs dialogs;
  Service service(line, pump, dialogs);
  if (service.port.OpenPort(1, 9600) != kPortOpened) return;
  const std::string_view content(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const ResultCode code =
      load(service.session, content, std::filesystem::path("bd_tovar") / name, 1, UINT64_MAX).outcome.code;
  Require(IsKnownResult(code));
  Require(!(service.form.*kAbortButton).visible);
  const auto frames = WrittenFrames(line.written);
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto frame = frames[i];
    Require(frame.size() >= 4);
    if (frame[2] != '2' || frame[3] != '5') continue;
    Require(frame.size() == 5 + 78 + 2);
    Require(frame[5] == '7' || (frame[5] == '4' && i + 1 == frames.size()));
  }
  if (code == kOk) Require(!frames.empty() && frames.back().size() > 5 && frames.back()[5] == '4');
}

}  // namespace lmk::fuzz
