#pragma once

#include "dialogs.h"
#include "event_pump.h"
#include "link.h"
#include "main_form.h"
#include "port.h"
#include "serial_line.h"
#include "service_state.h"

namespace lmk {

// Everything a handler works on: the state, the window model, the boxes, the port and
// the framed link over it.
struct Service {
  Service(SerialLine& line, EventPump& pumpRef, Dialogs& dialogsRef)
      : pump(pumpRef), dialogs(dialogsRef), port(line, pumpRef), link(port, pumpRef, state.AbortFlag) {}

  ServiceState state;
  MainForm form;
  EventPump& pump;
  Dialogs& dialogs;
  Port port;
  Link link;
};

}  // namespace lmk
