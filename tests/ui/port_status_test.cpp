/*
 * Tests how the main window reports a port that another program holds. A DeviceHolder opens Com
 * 1's device in the working folder and takes an exclusive flock on it, then Connect is pressed.
 * The status label must then name the port, lie inside the window and overlap no other visible
 * direct child. Once the holder leaves its scope the lock is released, a second Connect succeeds
 * and the label hides. A second test checks a port's list text and tooltip.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QString>

#include "cp1251.h"
#include "ui_program.h"

namespace lmk::test {
namespace {

// Holds the simulator's device locked, as another program on the same port would.
class DeviceHolder {
 public:
  // Opening non-blocking keeps open from waiting on the device; a failed open leaves fd_ negative,
  // which Lock then reports as false.
  explicit DeviceHolder(const std::string& device)
      : fd_(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) {}
  ~DeviceHolder() {
    if (fd_ >= 0) ::close(fd_);
  }
  DeviceHolder(const DeviceHolder&) = delete;
  DeviceHolder& operator=(const DeviceHolder&) = delete;

  // LOCK_NB makes the attempt fail at once if the lock is already held, instead of blocking the
  // test.
  bool Lock() const { return fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0; }

 private:
  int fd_;
};

// Only visible direct children of the window count, and the widget itself is skipped so it never
// overlaps itself.
bool Overlaps(UiProgram& program, const QWidget& widget) {
  for (const QWidget* other : program.window().findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (other != &widget && other->isVisible() && other->geometry().intersects(widget.geometry())) {
      return true;
    }
  }
  return false;
}

TEST(PortStatusWindowTest, ABusyPortIsNamedUnderTheMessageAndGoesOnceItOpens) {
  UiProgram program;
  auto* status = program.Find<QLabel>("Label3");
  ASSERT_NE(status, nullptr);
  EXPECT_FALSE(status->isVisible());
  {
    // The inner scope closes the descriptor before the second Connect, which releases the lock.
    const DeviceHolder other((program.folder() / "ports" / "com1").string());
    ASSERT_TRUE(other.Lock());
    program.Connect(kPassword);

    ASSERT_FALSE(program.dialogs().shown().empty());
    EXPECT_EQ(program.dialogs().shown().back(), cp1251("Ошибка инициализации порта"));
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->text(), QString("Com 1: порт занят другой программой"));
    EXPECT_TRUE(program.window().rect().contains(status->geometry()));
    EXPECT_FALSE(Overlaps(program, *status));
  }
  // The same program connects again, now to a free port.
  program.Connect(kPassword);
  EXPECT_EQ(program.dialogs().shown().back(), cp1251("Успешно выполнено"));
  EXPECT_FALSE(status->isVisible());
}

// The list keeps its "Com N" texts; each names its device when hovered.
TEST(PortStatusWindowTest, EachPortOfTheListNamesItsDevice) {
  UiProgram program;
  auto* ports = program.Find<QComboBox>("com");
  ASSERT_NE(ports, nullptr);
  ASSERT_GT(ports->count(), 0);
  EXPECT_EQ(ports->itemText(0), QString("Com 1"));
  EXPECT_EQ(ports->itemData(0, Qt::ToolTipRole).toString().toStdString(),
            (program.folder() / "ports" / "com1").string());
}

}  // namespace
}  // namespace lmk::test
