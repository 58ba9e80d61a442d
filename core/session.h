#pragma once

#include <cstdint>

#include "conversation.h"
#include "event_pump.h"
#include "link.h"
#include "port.h"
#include "progress.h"
#include "serial_line.h"

namespace lmk {

// A mode that means no shift is known to be open: the identification has not answered.
inline constexpr std::uint8_t kNoShiftKnown = 123;

// One terminal on one port: what every operation of the terminal works through. The port is
// opened for an action and closed at its end; the front end raises AbortFlag ("Прервать",
// Ctrl-C) and the waits and long operations hear it.
class Session {
 public:
  Session(SerialLine& line, EventPump& pumpRef, Conversation& talkRef, Progress& progressRef)
      : pump(pumpRef), talk(talkRef), progress(progressRef), port(line, pumpRef),
        link(port, pumpRef, AbortFlag) {}
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  int AbortFlag = 0;
  // What the identification learned: the register's model (0: none known) and its mode.
  int RegisterModel = 0;
  std::uint8_t RegisterMode = 0;

  EventPump& pump;
  Conversation& talk;
  Progress& progress;
  Port port;
  Link link;
};

}  // namespace lmk
