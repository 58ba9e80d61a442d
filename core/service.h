#pragma once

#include "dialogs.h"
#include "event_pump.h"
#include "link.h"
#include "main_form.h"
#include "port.h"
#include "serial_line.h"
#include "service_state.h"
#include "session.h"
#include "window_progress.h"

namespace lmk {

// Everything a handler of the main window works on: the window's state and model, its
// boxes, and the session on the terminal it talks to (port and link are the session's).
struct Service {
  Service(SerialLine& line, EventPump& pumpRef, Dialogs& dialogsRef)
      : pump(pumpRef), dialogs(dialogsRef), progress(form, pumpRef),
        session(line, pumpRef, dialogsRef, progress), port(session.port), link(session.link) {}
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  ServiceState state;
  MainForm form;
  EventPump& pump;
  Dialogs& dialogs;
  WindowProgress progress;
  Session session;
  Port& port;
  Link& link;
};

}  // namespace lmk
