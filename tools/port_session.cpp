/*
 * Builds one terminal's stack in declaration order: the system or device line, a trace recorder
 * over it when a trace file is given, then conversation, progress and session, with the pump tied
 * to the session's abort flag.
 */
#include "port_session.h"

#include "port.h"
#include "system_line.h"

namespace lmk::tools {

PortSession::PortSession(const PortPlace& place, ToolOutput& output, const PortSetup& setup)
    : place_(place),
      system_(place.port == 0 ? MakeDeviceLine(place.device) : MakeSystemLine()),
      talk_(output, setup.prefix, setup.answers),
      progress_(pump_, setup.bar),
      session_(Line(setup.trace), pump_, talk_, progress_) {
  pump_.Watch(session_.AbortFlag);
  if (recorder_) session_.link.SetWaitObserver(&*recorder_);
}

// Runs inside session_'s initializer; system_, recorder_ and traced_ are declared earlier, so they
// already exist when the optionals are emplaced here.
SerialLine& PortSession::Line(trace::TraceFile* trace) {
  if (trace == nullptr) return *system_;
  recorder_.emplace(*trace);
  traced_.emplace(*system_, *recorder_, [this](int) { return PlaceDevice(place_); });
  return *traced_;
}

PortOpening PortSession::Open(int baud) {
  // A device named on the command line opens as whatever port is asked for.
  return session_.port.OpenPort(place_.port == 0 ? kFirstPort : place_.port, baud);
}

}  // namespace lmk::tools
