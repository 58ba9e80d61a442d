// The waits every request collects its reply through, over any byte stream: each ends
// with a known code within its tries.
#include "frame.h"
#include "fuzz_support.h"
#include "link.h"
#include "port.h"

using namespace lmk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  VirtualClock clock;
  fuzz::LeapPump pump(clock);
  fuzz::FuzzLine line(clock, std::span(data + 1, size - 1));
  Port port(line, pump);
  const int abortFlag = 0;
  Link link(port, pump, abortFlag);
  if (port.OpenPort(1, 9600) != kPortOpened) return 0;
  ResultCode code = kOk;
  switch (data[0] % 5) {
    case 0: code = link.AwaitAnswer(); break;
    case 1: code = link.AwaitStatus(); break;
    case 2: code = link.AwaitConfirmation(); break;
    case 3: code = link.AwaitAnswerAbortable(); break;
    default: code = link.AwaitFollowUp(); break;
  }
  fuzz::Require(fuzz::IsKnownResult(code));
  if (code == kOk) fuzz::Require(link.LastFrame().size() >= 4 && link.LastFrame()[0] == kStx);
  return 0;
}
