#include <string>
#include <vector>

#include "console_fixture.h"
#include "cp1251.h"
#include "form_controls.h"
#include "port_status.h"

namespace lmk::test {
namespace {

struct ReasonCase {
  std::string name;
  PortFailure failure;
  std::string status;
};

class PortStatusTest : public ConsoleTest, public ::testing::WithParamInterface<ReasonCase> {
 protected:
  void SetUp() override {
    Start({1, 2});
    comChange(service, 1);  // Com 2
    dialogs.Clear();
  }

  const Control& status() const { return service.form.*kPortStatus; }
};

// The box keeps its one text; the line under it tells the failures apart.
TEST_P(PortStatusTest, EachActionNamesTheReasonBesideTheFixedMessage) {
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

TEST_F(ConsoleTest, WithNoPortInTheListTheStatusSaysNoneIsChosen) {
  Start({});
  BitBtn2Click(service);
  EXPECT_TRUE((service.form.*kPortStatus).visible);
  EXPECT_EQ((service.form.*kPortStatus).caption,
            cp1251("Порт не выбран: не найдено ни одного порта"));
}

// The reason stays until the next action opens the port, then goes.
TEST_F(ConsoleTest, APortThatOpensAgainClearsTheStatus) {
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
  Start({3});
  EXPECT_FALSE((service.form.*kPortStatus).visible);
}

}  // namespace
}  // namespace lmk::test
