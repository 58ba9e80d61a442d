/*
 * Tests the port status line shown beside the fixed port-initialisation message. The reason the
 * fake line gives for an absent port must appear as "Com N: reason", a port that later opens must
 * clear it, and the start-up scan must leave it hidden. RealPortStatusTest repeats the check with
 * a TermiosLine over a pseudo-terminal reached through a ports/com1 symlink in a folder. After
 * start-up it spoils that link or holds the device, then checks that the click leaves no
 * descriptor open and takes no virtual time.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "window_fixture.h"
#include "cp1251.h"
#include "form_controls.h"
#include "port_status.h"
#include "process_resources.h"
#include "pseudo_terminal.h"
#include "termios_line.h"

namespace lmk::test {
namespace {

struct ReasonCase {
  std::string name;
  PortFailure failure;
  std::string status;
};

// Ports 1 and 2 are present at start, then list index 1 chooses Com 2, so every reason below names
// Com 2.
class PortStatusTest : public ConsoleTest, public ::testing::WithParamInterface<ReasonCase> {
 protected:
  void SetUp() override {
    Start({1, 2});
    comChange(service, 1);  // Com 2
    dialogs.Clear();
  }

  // The status control is reached through the member pointer kPortStatus.
  const Control& status() const { return service.form.*kPortStatus; }
};

// The box keeps its one text; the line under it tells the failures apart.
TEST_P(PortStatusTest, EachActionNamesTheReasonBesideTheFixedMessage) {
  // Only port 1 stays present, so opening the chosen Com 2 fails with the reason set for absent
  // ports.
  line.SetPresentPorts({1});
  line.SetAbsentFailure(GetParam().failure);

  Edit1Change(service, "1234");
  BitBtn2Click(service);

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Ошибка инициализации порта")});
  EXPECT_TRUE(status().visible);
  EXPECT_EQ(status().caption, GetParam().status);
  EXPECT_FALSE(line.IsOpen());
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, PortStatusTest,
    ::testing::Values(
        ReasonCase{"NoDevice", PortFailure::kNoDevice, cp1251("Com 2: нет такого устройства")},
        ReasonCase{"NoPermission", PortFailure::kNoPermission,
                   cp1251("Com 2: нет прав доступа к устройству, включите пользователя в группу "
                          "dialout")},
        ReasonCase{"Busy", PortFailure::kBusy, cp1251("Com 2: порт занят другой программой")},
        ReasonCase{"NotSerial", PortFailure::kNotSerial,
                   cp1251("Com 2: устройство не является последовательным портом")},
        ReasonCase{"UnsupportedSpeed", PortFailure::kUnsupportedSpeed,
                   cp1251("Com 2: порт не поддерживает скорость 9600")},
        ReasonCase{"SetupFailed", PortFailure::kSetupFailed,
                   cp1251("Com 2: не удалось настроить порт")},
        // A line that gives no reason still shows which port failed.
        ReasonCase{"NoReasonGiven", PortFailure::kNone,
                   cp1251("Com 2: устройство не открывается")}),
    CaseName<ReasonCase>);

// With an empty port list at start no port is chosen, and the status says so in place of a device
// reason.
TEST_F(ConsoleTest, WithNoPortInTheListTheStatusSaysNoneIsChosen) {
  Start({});
  BitBtn2Click(service);
  EXPECT_TRUE((service.form.*kPortStatus).visible);
  EXPECT_EQ((service.form.*kPortStatus).caption,
            cp1251("Порт не выбран: не найдено ни одного порта"));
}

// The reason stays until the next action opens the port, then goes.
TEST_F(ConsoleTest, APortThatOpensAgainClearsTheStatus) {
  // The first click finds no port and shows a reason. Making port 1 present and clicking again
  // must hide the status and empty its caption.
  Start({1});
  line.SetPresentPorts({});
  BitBtn2Click(service);
  ASSERT_TRUE((service.form.*kPortStatus).visible);

  line.SetPresentPorts({1});
  Edit1Change(service, "1234");
  BitBtn2Click(service);
  EXPECT_FALSE((service.form.*kPortStatus).visible);
  EXPECT_TRUE((service.form.*kPortStatus).caption.empty());
}

// The start-up scan tries every port: the ports it passes over are no failure to show.
TEST_F(ConsoleTest, TheStartUpScanLeavesTheStatusEmpty) {
  // Only port 3 is present, so the scan passes over others without leaving a reason shown.
  Start({3});
  EXPECT_FALSE((service.form.*kPortStatus).visible);
}

// The real line: Com 1 is found at start-up, then its device turns into something else.
struct DeviceCase {
  std::string name;
  // Points ports/com1 elsewhere, or holds its device; returns what must outlive the click.
  std::function<std::shared_ptr<void>(const std::filesystem::path& folder,
                                      const std::filesystem::path& device)>
      spoil;
  std::string status;
};

void PrintTo(const DeviceCase& c, std::ostream* os) { *os << c.name; }

// Members are built in declaration order: folder comes before the TermiosLine that uses its path,
// and clock, pump and dialogs come before the service that takes them.
class RealPortStatusTest : public ::testing::TestWithParam<DeviceCase> {
 protected:
  TempDir folder;
  PseudoTerminal pty;
  TermiosLine line{folder.path()};
  VirtualClock clock;
  VirtualPump pump{clock};
  ScriptedDialogs dialogs;
  Service service{line, pump, dialogs};
};

// create_symlink fails if the name already exists, so the old link is removed first; removing an
// absent name is not an error.
void Relink(const std::filesystem::path& folder, const std::filesystem::path& target) {
  std::filesystem::remove(folder / "ports" / "com1");
  std::filesystem::create_symlink(target, folder / "ports" / "com1");
}

// Each failure ends in the one message at once, names its reason and leaves nothing open.
TEST_P(RealPortStatusTest, TheWindowNamesWhyTheDeviceFailed) {
  std::filesystem::create_directories(folder.path() / "ports");
  Relink(folder.path(), pty.slave());
  // com1 first links to the pseudo-terminal's slave, so the start-up scan lists Com 1.
  BuildMainWindow(service, {folder.path(), folder.path() / "no_probe_folder"});
  FormCreate(service);
  ASSERT_EQ(service.form.com.items.front(), "Com 1");
  dialogs.Clear();
  // The spoil runs after start-up, so only the click meets the changed device; its result is kept
  // alive to the end of the test.
  const auto kept = GetParam().spoil(folder.path(), pty.slave());
  // Counted after the spoil, so a descriptor the spoil holds is part of the baseline and any
  // change means the click left one open.
  const std::size_t descriptors = OpenDescriptorCount();
  const std::uint32_t start = clock.Now();

  Edit1Change(service, "1234");
  BitBtn2Click(service);

  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{cp1251("Ошибка инициализации порта")});
  EXPECT_EQ((service.form.*kPortStatus).caption, GetParam().status);
  EXPECT_TRUE((service.form.*kPortStatus).visible);
  EXPECT_FALSE(line.IsOpen());
  EXPECT_EQ(OpenDescriptorCount(), descriptors);
  EXPECT_EQ(clock.Now(), start) << "no wait before the message";
}

// Opens the device and takes an exclusive non-blocking flock on it. A failure to open or lock is
// reported, but the holder is still returned. The deleter closes the descriptor only when the open
// succeeded.
std::shared_ptr<void> HeldElsewhere(const std::filesystem::path&,
                                    const std::filesystem::path& device) {
  // A second open of the device is a holder of its own, as another program's would be.
  auto fd = std::shared_ptr<int>(new int(::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK)),
                                 [](int* held) {
                                   if (*held >= 0) ::close(*held);
                                   delete held;
                                 });
  if (*fd < 0 || ::flock(*fd, LOCK_EX | LOCK_NB) != 0) ADD_FAILURE() << "cannot hold the device";
  return fd;
}

// A link to a missing path, a link to a plain file and a device held by another descriptor each
// give their own reason for Com 1; each case is named from its name field.
INSTANTIATE_TEST_SUITE_P(
    Devices, RealPortStatusTest,
    ::testing::Values(
        DeviceCase{"LinkToNothing",
                   [](const std::filesystem::path& dir, const std::filesystem::path&) {
                     Relink(dir, dir / "unplugged");
                     return std::shared_ptr<void>();
                   },
                   cp1251("Com 1: нет такого устройства")},
        DeviceCase{"PlainFile",
                   [](const std::filesystem::path& dir, const std::filesystem::path&) {
                     std::ofstream(dir / "plain") << "x";
                     Relink(dir, dir / "plain");
                     return std::shared_ptr<void>();
                   },
                   cp1251("Com 1: устройство не является последовательным портом")},
        DeviceCase{"HeldByAnother", HeldElsewhere,
                   cp1251("Com 1: порт занят другой программой")}),
    [](const ::testing::TestParamInfo<DeviceCase>& param) { return param.param.name; });

}  // namespace
}  // namespace lmk::test
