/*
 * Tests how the action buttons BitBtn5, BitBtn7, BitBtn8 and BitBtn9 dispatch the chosen catalogue
 * entry. The checks cover which operation runs and in which mode, whether the port is open around
 * it, and what the window shows during and after it. They also cover when the abort flag is
 * cleared and which result message follows. StandInCatalogue copies the program's catalogue and
 * swaps the operations of groups 10, 11 and 14 for recorders that snapshot the service while they
 * run. DispatchTest passes it to each click after Choose has set the group and entry in both the
 * state and the list.
 */
#include <functional>
#include <stdexcept>

#include "window_fixture.h"
#include "cp1251.h"
#include "test_catalogue.h"

namespace lmk::test {
namespace {

// The program's catalogue with the operations of groups 10, 11 and 14 replaced: each records
// what the dispatch asked for and what it saw while it ran.
class StandInCatalogue {
 public:
  // program_ is declared before catalogue_, so it is built first and catalogue_ can copy its
  // catalogue. Only group 10 recorders report the mode they are given. Group 14 uses at(), which
  // throws if the group has fewer than two entries.
  StandInCatalogue() : catalogue_(program_.catalogue()) {
    for (auto& entry : catalogue_.Group(10)->entries) entry.operation = Recorder("goods", true);
    for (auto& entry : catalogue_.Group(11)->entries) entry.operation = Recorder("journal");
    auto& files = catalogue_.Group(14)->entries;
    files.at(0).operation = Recorder("convert");
    files.at(1).operation = Recorder("summary");
  }
  // Lets the object be passed wherever the click functions take a const Catalogue&.
  operator const Catalogue&() const { return catalogue_; }

  // Returned by every recorder, so a test decides the result an operation ends with.
  ResultCode result = kOk;
  // Runs inside the operation after the snapshot, so a test can click or throw mid-operation.
  std::function<void(Service&)> during;
  // Names of the operations run, in order, one per call.
  std::vector<std::string> calls;
  // This field and those after it are overwritten on each call and describe the last one; modeSeen
  // is −1 for recorders not asked for the mode.
  int modeSeen = -1;
  int abortFlagSeen = -1;
  bool portOpenSeen = false;
  std::set<std::string> visibleSeen;

 private:
  // The lambda captures this, so every recorder points at this object; it must not be copied or
  // moved once built.
  EntryOperation Recorder(const char* name, bool modeAsked = false) {
    return [this, name, modeAsked](Service& service, ActionMode mode) {
      calls.push_back(name);
      modeSeen = modeAsked ? static_cast<int>(mode) : -1;
      abortFlagSeen = service.session.AbortFlag;
      portOpenSeen = service.port.IsOpen();
      visibleSeen = VisibleControls(service.form);
      if (during) during(service);
      return result;
    };
  }

  TestCatalogue program_;
  Catalogue catalogue_;
};

class DispatchTest : public ConsoleTest {
 protected:
  // Port 1 is present and group 10 entry 0 is chosen, whose operation is a goods recorder.
  void SetUp() override {
    Start({1});
    dialogs.Clear();
    Choose(10, 0);
  }

  // Sets the entry in both the state and the list selection, keeping the two in step as a user's
  // choice would.
  void Choose(int group, int entry) {
    service.state.TableGroup = group;
    service.state.EntryIndex = entry;
    service.form.ts_nom_kkm.selected = entry;
  }

  std::vector<std::string> Shown() const { return dialogs.messages(); }

  StandInCatalogue operations;
};

struct MessageCase {
  int code;  // as numbered: the codes are also exit statuses
  std::optional<std::string> message;
};

void PrintTo(const MessageCase& c, std::ostream* os) { *os << "code " << c.code; }

class MessageTest : public DispatchTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(MessageTest, ShowsTheMessageOfTheOperationsResult) {
  operations.result = static_cast<ResultCode>(GetParam().code);
  BitBtn5Click(service, operations);
  if (GetParam().message) {
    EXPECT_EQ(Shown(), std::vector<std::string>{*GetParam().message});
  } else {
    EXPECT_TRUE(Shown().empty());
  }
}

// Codes 11, 12, 20 and −1 show no message; each other listed code has one fixed text.
INSTANTIATE_TEST_SUITE_P(
    Codes, MessageTest,
    ::testing::Values(
        MessageCase{0, cp1251("Успешно выполнено")}, MessageCase{1, cp1251("Нет ответа от ЛМК")},
        MessageCase{2, cp1251("Не выполнено (ошибка КС)")},
        MessageCase{3, cp1251("Не выполнено (неверные данные, недопустимое состояние ЛМК \r"
                              "или нет запрошенных данных)")},
        MessageCase{4, cp1251("Не выполнено (недопустимое состояние ФР,\r"
                              "ошибка системы данных ЛМК или неверный пароль)")},
        MessageCase{5, cp1251("Не выполнено (режим в ЛМК 'без сети')")},
        MessageCase{6, cp1251("Внутренняя ошибка")},
        MessageCase{7, cp1251("Операция не выполнена")},
        MessageCase{8, cp1251("Операция прервана")},
        MessageCase{9, cp1251("Данная запись в ЛМК удалена")},
        MessageCase{10, cp1251("Данная запись в ЛМК сбойная")},
        MessageCase{11, std::nullopt}, MessageCase{12, std::nullopt},
        MessageCase{13, cp1251("Операция прервана \rВозможно исчерпано место для БД в ЛМК")},
        MessageCase{20, std::nullopt}, MessageCase{-1, std::nullopt}));

// Each click reruns group 10 entry 0, with mode numbers 0 to 3 following the buttons' order.
// During the operation the port must be open and BitBtn1 and BitBtn2 hidden; afterwards the port
// is closed again.
TEST_F(DispatchTest, EachButtonRunsItsModeOnAnOpenPortWithExitAndConnectHidden) {
  const std::pair<void (*)(Service&, const Catalogue&), int> buttons[] = {
      {BitBtn5Click, 0}, {BitBtn7Click, 1}, {BitBtn8Click, 2}, {BitBtn9Click, 3}};
  for (const auto& [click, mode] : buttons) {
    click(service, operations);
    EXPECT_EQ(operations.modeSeen, mode);
    EXPECT_TRUE(operations.portOpenSeen);
    EXPECT_FALSE(operations.visibleSeen.contains("BitBtn1"));
    EXPECT_FALSE(operations.visibleSeen.contains("BitBtn2"));
    EXPECT_FALSE(line.IsOpen());
  }
  EXPECT_EQ(operations.calls, std::vector<std::string>(4, "goods"));
}

// Group 11 has its own recorder; a kAborted result shows the aborted message.
TEST_F(DispatchTest, TheJournalGroupRunsTheJournalOperation) {
  Choose(11, 0);
  operations.result = kAborted;
  BitBtn5Click(service, operations);
  EXPECT_EQ(operations.calls, std::vector<std::string>{"journal"});
  EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Операция прервана")});
}

TEST_F(DispatchTest, AnotherGroupOpensAndClosesThePortAndSucceeds) {
  Choose(12, 0);
  const int opensBefore = line.opens();
  BitBtn5Click(service, operations);
  EXPECT_TRUE(operations.calls.empty());
  EXPECT_EQ(line.opens(), opensBefore + 1);
  EXPECT_FALSE(line.IsOpen());
  EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Успешно выполнено")});
}

// Buttons expected after an operation on that entry, besides the fixed ones the test adds.
struct ButtonsCase {
  int group;
  int entry;
  std::set<std::string> actionButtons;  // of BitBtn5..BitBtn10
};

void PrintTo(const ButtonsCase& c, std::ostream* os) {
  *os << "group " << c.group << " entry " << c.entry;
}

class ButtonsAfterTest : public DispatchTest, public ::testing::WithParamInterface<ButtonsCase> {};

// BitBtn10, shown before, and BitBtn6, shown during the operation, must both be gone afterwards,
// so the ending recomputes every action button from the entry.
TEST_P(ButtonsAfterTest, OfferTheEntrysButtons) {
  Choose(GetParam().group, GetParam().entry);
  service.form.BitBtn10.visible = true;
  operations.during = [](Service& s) { s.form.BitBtn6.visible = true; };
  BitBtn7Click(service, operations);
  auto expected = GetParam().actionButtons;
  expected.insert({"BitBtn1", "BitBtn2", "Edit1", "Label6", "Label7"});
  EXPECT_EQ(VisibleControls(service.form), WithAlwaysVisible(expected));
}

// Entries 3 and 4 of group 10 offer BitBtn7 to BitBtn9; entries 0 and 5, and group 11 entry 3,
// offer BitBtn5 alone.
INSTANTIATE_TEST_SUITE_P(Entries, ButtonsAfterTest,
                         ::testing::Values(ButtonsCase{10, 3, {"BitBtn7", "BitBtn8", "BitBtn9"}},
                                           ButtonsCase{10, 4, {"BitBtn7", "BitBtn8", "BitBtn9"}},
                                           ButtonsCase{10, 0, {"BitBtn5"}},
                                           ButtonsCase{10, 5, {"BitBtn5"}},
                                           ButtonsCase{11, 3, {"BitBtn5"}}));

// Abort clicked with no operation running only raises AbortFlag to 1. The second half shows the
// flag is cleared before an operation starts, and again after an abort clicked inside it.
TEST_F(DispatchTest, AbortOutsideAnOperationOnlySetsTheFlag) {
  const auto visibleBefore = VisibleControls(service.form);
  BitBtn6Click(service);
  EXPECT_EQ(service.session.AbortFlag, 1);
  EXPECT_EQ(VisibleControls(service.form), visibleBefore);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(line.written().empty());

  operations.during = [](Service& s) { BitBtn6Click(s); };
  BitBtn5Click(service, operations);
  EXPECT_EQ(operations.abortFlagSeen, 0);
  EXPECT_EQ(service.session.AbortFlag, 0);
}

// The same clearing holds for group 14 file operations, which run without the port.
TEST_F(DispatchTest, FileOperationsStartAndEndWithTheAbortFlagClear) {
  Choose(14, 0);
  BitBtn6Click(service);
  operations.during = [](Service& s) { BitBtn6Click(s); };
  BitBtn5Click(service, operations);
  EXPECT_EQ(operations.abortFlagSeen, 0);
  EXPECT_EQ(service.session.AbortFlag, 0);
}

// When the port cannot open, no operation runs, and the window shows the value field and connect
// button but not BitBtn1, unlike a refused connection.
TEST_F(DispatchTest, APortThatFailsToOpenBringsBackOnlyConnect) {
  line.SetPresentPorts({});
  BitBtn5Click(service, operations);
  EXPECT_TRUE(operations.calls.empty());
  EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Ошибка инициализации порта")});
  EXPECT_EQ(VisibleControls(service.form),
            WithAlwaysVisible({"Edit1", "Label6", "Label7", "BitBtn2"}));
}

// An operation that throws (a file system refusing, memory running out) ends as an internal
// error, and the window comes back as after any other ending.
TEST_F(DispatchTest, AnOperationThatThrowsEndsAsAnInternalErrorWithTheWindowBack) {
  // Each pass first runs the entry normally to record how the window ends. It then throws inside
  // the operation and expects that same ending, the internal-error message and a closed port.
  for (const auto& [group, entry] : {std::pair{10, 0}, std::pair{10, 3}, std::pair{14, 0}}) {
    SCOPED_TRACE(testing::Message() << "group " << group << " entry " << entry);
    Choose(group, entry);
    operations.during = nullptr;
    BitBtn5Click(service, operations);
    const auto normalEnding = VisibleControls(service.form);
    dialogs.Clear();

    operations.during = [](Service&) { throw std::runtime_error("no search permission"); };
    BitBtn5Click(service, operations);

    EXPECT_EQ(Shown(), std::vector<std::string>{cp1251("Внутренняя ошибка")});
    EXPECT_EQ(VisibleControls(service.form), normalEnding);
    EXPECT_FALSE(line.IsOpen());
    dialogs.Clear();
  }
}

struct FileOperationCase {
  int entry;
  ResultCode result;
  std::vector<std::string> calls;
  std::optional<std::string> message;
};

void PrintTo(const FileOperationCase& c, std::ostream* os) {
  *os << "entry " << c.entry << " result " << CodeNumber(c.result);
}

class FileOperationsTest : public DispatchTest,
                           public ::testing::WithParamInterface<FileOperationCase> {};

// Group 14 must not open the port. While its operation runs, abort and Label5 are shown and
// BitBtn5 is hidden; afterwards BitBtn5 returns with BitBtn1 and BitBtn2.
TEST_P(FileOperationsTest, RunTheChosenEntryWithoutThePort) {
  const auto& c = GetParam();
  Choose(14, c.entry);
  // Shown first, so the in-operation check that it is hidden proves something.
  service.form.BitBtn5.visible = true;
  operations.result = c.result;
  const int opensBefore = line.opens();
  BitBtn5Click(service, operations);

  EXPECT_EQ(operations.calls, c.calls);
  if (!c.calls.empty()) {
    EXPECT_TRUE(operations.visibleSeen.contains("BitBtn6"));
    EXPECT_TRUE(operations.visibleSeen.contains("Label5"));
    EXPECT_FALSE(operations.visibleSeen.contains("BitBtn5"));
  }
  EXPECT_EQ(line.opens(), opensBefore);
  if (c.message) {
    EXPECT_EQ(Shown(), std::vector<std::string>{*c.message});
  } else {
    EXPECT_TRUE(Shown().empty());
  }
  EXPECT_EQ(VisibleControls(service.form),
            WithAlwaysVisible({"Label6", "Label7", "BitBtn1", "BitBtn2", "BitBtn5"}));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, FileOperationsTest,
    ::testing::Values(
        FileOperationCase{0, kOk, {"convert"}, cp1251("Успешно выполнено")},
        FileOperationCase{1, kRecordFaulty, {"summary"}, cp1251("Данная запись в ЛМК сбойная")},
        FileOperationCase{2, kOk, {}, cp1251("Внутренняя ошибка")},
        FileOperationCase{0, kAbortedGoodsFull, {"convert"}, std::nullopt},
        FileOperationCase{1, kAlreadyReported, {"summary"}, std::nullopt}));

}  // namespace
}  // namespace lmk::test
