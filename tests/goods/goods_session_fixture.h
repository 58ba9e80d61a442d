#pragma once

#include "goods_terminal.h"
#include "recording_progress.h"
#include "session.h"

namespace lmk::test {

// The goods library on a session of its own, no window, its port open to the in-process
// terminal.
class GoodsSessionTest : public GoodsTerminalTest {
 protected:
  GoodsSessionTest() { session.port.OpenPort(1, 9600); }

  RecordingProgress progress;
  Session session{line, pump, dialogs, progress};
};

}  // namespace lmk::test
