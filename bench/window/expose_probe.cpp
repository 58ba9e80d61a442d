// Loaded into the real lmk-service with LD_PRELOAD: at the first expose of a window it
// writes the monotonic time in nanoseconds to the descriptor LMK_EXPOSE_FD names, and
// ends the process.
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace {

class ExposeProbe : public QObject {
 public:
  explicit ExposeProbe(int fd) : fd_(fd) {}

  bool eventFilter(QObject* target, QEvent* event) override {
    if (event->type() != QEvent::Expose || !target->isWindowType()) return false;
    if (!static_cast<QWindow*>(target)->isExposed()) return false;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    dprintf(fd_, "%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec);
    _exit(0);
  }

 private:
  int fd_;
};

void Install() {
  const char* fd = std::getenv("LMK_EXPOSE_FD");
  if (fd == nullptr) return;
  QCoreApplication::instance()->installEventFilter(new ExposeProbe(std::atoi(fd)));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
