/*
 * Feeds the journal information request crafted replies and checks which ones RequestJournalInfo
 * accepts. The reply's first four characters become the terminal, the next four the shift, and the
 * ninth the state. Terminal and shift later form the file name, so anything other than four digits
 * each is an internal error before any file is touched. Two window-level tests confirm that a bad
 * terminal or a zero shift leaves the folder empty.
 */
#include <gtest/gtest.h>

#include "journal_fixture.h"
#include "journal_info.h"

namespace lmk::test {
namespace {

// The reply's terminal and shift become a file name: only 4 digits each may pass.
struct InfoCase {
  std::string name;
  std::string reply;  // from frame position 5
  ResultCode result;
};

class JournalInfoReplyTest : public JournalTest, public ::testing::WithParamInterface<InfoCase> {};

TEST_P(JournalInfoReplyTest, ChecksTheReplyBeforeAnyFile) {
  terminal.faults().nextAnswerData = GetParam().reply;
  // The session is driven directly, so the port is opened and closed by hand around the call.
  ASSERT_TRUE(service.port.OpenPort(1, 9600) == 0);
  JournalInfo info;
  EXPECT_EQ(RequestJournalInfo(service.session, info), GetParam().result);
  service.port.ClosePort();
  if (GetParam().result == kOk) {
    // "001200451" gives terminal 0012, shift 0045 and state '1'.
    EXPECT_EQ(info.terminal, GetParam().reply.substr(0, 4));
    EXPECT_EQ(info.shift, GetParam().reply.substr(4, 4));
    EXPECT_EQ(info.state, GetParam().reply[8]);
  }
}

// Extra characters after the state are ignored, a shift of 0000 gives not done rather than an
// internal error, and an 8-character reply lacks the state and is refused.
INSTANTIATE_TEST_SUITE_P(
    Replies, JournalInfoReplyTest,
    ::testing::Values(InfoCase{"Good", "001200451", kOk},
                      InfoCase{"LongerIsFine", "0012004500", kOk},
                      InfoCase{"NoShiftClosed", "001200000", kNotDone},
                      InfoCase{"ParentFolder", "../x00450", kInternalError},
                      InfoCase{"Slash", "00/100450", kInternalError},
                      InfoCase{"ShiftNotDigits", "0012004a0", kInternalError},
                      InfoCase{"Short", "00120045", kInternalError}),
    CaseName<InfoCase>);

TEST_F(JournalTest, ATerminalNumberLeavingTheFolderTouchesNoFile) {
  journal().terminal = "../x";
  Run(kUnloadWholeJournal);
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kInternal});
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
  // Used as written, "../x" followed by "0045.lmk" inside el_gurnal would put x0045.lmk one folder
  // up.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "x0045.lmk"));
  EXPECT_EQ(Requests().size(), 1u);  // the information request alone
}

TEST_F(JournalTest, NoShiftClosedYetIsNotDone) {
  journal().shift = "0000";
  Run(kUnloadRecordRange, "1-15000");
  EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kNotDoneText});
  EXPECT_TRUE(std::filesystem::is_empty(Folder()));
  // Label5 stays hidden because the run ends at the information reply.
  EXPECT_FALSE(service.form.Label5.visible);
}

}  // namespace
}  // namespace lmk::test
