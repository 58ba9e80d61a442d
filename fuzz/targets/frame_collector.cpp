// The frame collector fed any byte stream: what it accepts is a whole frame.
#include "frame.h"
#include "fuzz_support.h"
#include "link.h"
#include "port.h"

using namespace lmk;

namespace {

// Bytes 0..length-1 of an accepted frame: STX, its own length, the first ETX just before
// the check byte, and a check byte worked out here.
void RequireWholeFrame(std::span<const std::uint8_t> frame) {
  fuzz::Require(frame.size() >= 4);
  fuzz::Require(frame[0] == kStx);
  fuzz::Require(frame[1] == frame.size());
  const std::size_t etx = frame.size() - 2;
  std::uint8_t lrc = 0xFF;
  for (std::size_t i = 0; i <= etx; ++i) {
    fuzz::Require(i == etx || frame[i] != kEtx);
    lrc ^= frame[i];
  }
  fuzz::Require(frame[etx] == kEtx);
  fuzz::Require(frame[etx + 1] == lrc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  VirtualClock clock;
  fuzz::LeapPump pump(clock);
  fuzz::FuzzLine line(clock, std::span(data, size));
  Port port(line, pump);
  const int abortFlag = 0;
  Link link(port, pump, abortFlag);
  if (port.OpenPort(1, 9600) != kPortOpened) return 0;
  // Every call but one that drops an empty-length frame reads a byte while there are any,
  // so the stream is read to its end within a bounded number of calls.
  for (std::size_t calls = 0; calls <= 2 * size + 2; ++calls) {
    const FrameReceipt receipt = link.ReceiveFrame();
    if (receipt == FrameReceipt::kReady) RequireWholeFrame(link.LastFrame());
    if (receipt == FrameReceipt::kNothing && line.Exhausted()) return 0;
  }
  fuzz::Require(false);
  return 0;
}
