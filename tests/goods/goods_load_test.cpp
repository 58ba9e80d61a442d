/*
 * Drives the goods-file load entries end to end through the GoodsTest fixture. Each test writes a
 * .tov or .spr file into the bd_tovar folder and queues it for the file dialog. It then runs entry
 * 0 for a full load or entry 1 for a range, and checks the dialogs shown, the commands sent to the
 * simulated terminal and the slots left in its goods base. Faults armed on the base and pump
 * callbacks that set AbortFlag play the terminal's refusals and the user's abort. The last suite
 * loads the same content once from a file and once from memory and requires the same codes, frames
 * and messages.
 */
#include <gtest/gtest.h>

#include "goods_fixture.h"
#include "goods_loader.h"
#include "result_codes.h"

namespace lmk::test {
namespace {

// Marker line that makes the load clear the goods base first; the tests put it after the records
// and it is still obeyed, so it need not lead the file.
const std::string kClearMarker = "$$$CLR\r\n";

// Each helper keeps the written file in `path` so Named can rebuild messages that quote it; the
// dialog must be told which file to choose before Run, because Run asks the file dialog for it.
class LoadTest : public GoodsTest {
 protected:
  // A full load of `name`, answered Yes to every question.
  ResultCode Load(const std::string& name, const std::string& bytes) {
    path = GoodsFile(name, bytes);
    dialogs.ChooseNextFile(path);
    return Run(0);
  }

  // Entry 1 with mode 0 and a range text such as "3-4" loads only those records, counted from 1
  // with both ends included.
  ResultCode LoadPart(const std::string& name, const std::string& bytes, const std::string& range) {
    path = GoodsFile(name, bytes);
    dialogs.ChooseNextFile(path);
    return Run(1, 0, range);
  }

  // Rebuilds a message the way the loader quotes a file: the prefix, the full path, a closing
  // bracket, then an optional suffix such as record and position.
  std::string Named(std::string_view prefix, std::string_view suffix = {}) const {
    return std::string(prefix) + path.string() + ")" + std::string(suffix);
  }

  std::filesystem::path path;
};

// Records 1 and 3 are live and record 2 has its mark replaced by '0', the deleted mark. After the
// clear only two slots fill: a "20" request, then one "25" per live record and one for the end of
// load. The first question is the continue prompt that DeclinedContinueLoadsNothing answers No;
// the second is the clearing prompt.
TEST_F(LoadTest, TovWithClearMarkerClearsThenLoadsLiveRecords) {
  Fill(5);
  const std::string file = TovRecord(Image("1")) + TovRecord("0" + Image("2").substr(1)) +
                           TovRecord(Image("3")) + kClearMarker;
  EXPECT_EQ(Load("goods.tov", file), kOk);
  ASSERT_EQ(dialogs.questions().size(), 2u);
  EXPECT_EQ(dialogs.questions()[1].text, cp1251("Выполнить очистку?"));
  EXPECT_EQ(dialogs.questions()[1].title, cp1251("Для загрузки БД требуется очистка БД товаров"));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"20", "25", "25", "25"}));
  ASSERT_EQ(base().used(), 2u);
  EXPECT_EQ(*base().Slot(2), Image("3"));
  EXPECT_EQ(base().endsOfLoad, 1);
  const auto& request = dialogs.fileRequests().at(0);
  EXPECT_EQ(request.folder, folder.path() / "bd_tovar");
  EXPECT_EQ(request.filters, (std::vector<std::string>{"*.tov", "*.spr"}));
  // The progress labels and the abort button are hidden again once the load ends.
  EXPECT_FALSE(service.form.Label8.visible || service.form.Label9.visible ||
               service.form.BitBtn6.visible);
}

// RegisterMode 2 counts as an open shift, so a file that needs clearing is refused before any
// frame goes.
TEST_F(LoadTest, ClearMarkerWithOpenShiftSendsNothing) {
  service.session.RegisterMode = 2;
  EXPECT_EQ(Load("goods.tov", TovRecord(Image("1")) + kClearMarker), kNotDone);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251(
                "Для загрузки БД требуется очистка БД товаров.\r Это запрещено, т.к. открыта смена")}));
  EXPECT_TRUE(terminal.requests().empty());
}

// RegisterMode 8 with no clear marker still loads, and the upper-case extension is accepted.
TEST_F(LoadTest, LoadingWithoutClearIsAllowedWithOpenShift) {
  service.session.RegisterMode = 8;
  EXPECT_EQ(Load("goods.TOV", TovRecord(Image("1"))), kOk);
  EXPECT_EQ(base().used(), 1u);
}

struct TovFaultCase {
  const char* name;
  std::string bytes;
  std::string prefix;
  std::string suffix;
};

class TovFaultTest : public LoadTest, public ::testing::WithParamInterface<TovFaultCase> {};

// The check pass finds the fault before anything is loaded: only the end-of-load record goes.
TEST_P(TovFaultTest, ShowsWhereAndLoadsNothing) {
  EXPECT_EQ(Load("goods.tov", GetParam().bytes), kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{Named(GetParam().prefix, GetParam().suffix)}));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"25"}));
  EXPECT_EQ(base().used(), 0u);
  EXPECT_EQ(base().endsOfLoad, 1);
}

// Two valid records, the start that both fault cases extend with a bad third record.
std::string Two() { return TovRecord(Image("1")) + TovRecord(Image("2")); }

// ShortTail adds 10 stray bytes, reported as record 3 at position 10. NoCrLf ends the third image
// with two bare LFs, reported at position 80. The first gives the structure message and the second
// the format message.
INSTANTIATE_TEST_SUITE_P(
    Faults, TovFaultTest,
    ::testing::Values(
        TovFaultCase{"ShortTail", Two() + "0123456789", cp1251("Ошибка структуры файла БД \r("),
                     cp1251("\rЗапись: 3, позиция: 10 ")},
        TovFaultCase{"NoCrLf", Two() + Image("3") + "\n\n", cp1251("Ошибка формата файла БД \r("),
                     cp1251("\rЗапись: 3, позиция: 80 ")}),
    CaseName<TovFaultCase>);

// What "6.Выгрузить БД товаров" wrote loads back: a deleted slot goes out unread whatever
// it holds, a faulty one (live, with a department of 17) is left out and counted.
TEST_F(LoadTest, UnloadedDeletedAndFaultySlotsAreLeftOut) {
  // Slot 3 holds a deleted mark over 77 filler bytes, slot 4 puts "17" into the two department
  // characters at offset 72, and slot 5 is valid; entry 5 with range 1-5 unloads all five.
  Fill(2);
  base().Store("0" + std::string(77, 'x'));
  base().Store(Image("4").replace(72, 2, "17"));
  base().Store(Image("5"));
  const auto file = folder.path() / "bd_tovar" / "unloaded.tov";
  dialogs.ChooseNextFile(file);
  ASSERT_EQ(Run(5, 0, "1-5"), kOk);
  // Emptying the base and forgetting the requests and dialogs leaves only the reload's own traffic
  // to check.
  base().Clear();
  terminal.ForgetRequests();
  dialogs.Clear();
  dialogs.ChooseNextFile(file);
  // The result is kAlreadyReported because the loader shows its own success text with the skip
  // count. Three records plus the end of load make four "25"s, and Image("5") lands in slot 3.
  EXPECT_EQ(Run(0), kAlreadyReported);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Успешно выполнено\rПропущено сбойных записей: 1")}));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"25", "25", "25", "25"}));
  ASSERT_EQ(base().used(), 3u);
  EXPECT_EQ(*base().Slot(3), Image("5"));
  EXPECT_EQ(base().endsOfLoad, 1);
}

// An empty .tov has no record 1, so even a full load fails with the range message and nothing
// reaches the terminal.
TEST_F(LoadTest, EmptyFileIsOutsideTheRange) {
  EXPECT_EQ(Load("empty.tov", ""), kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{cp1251("Ошибка задания диапазона записей")}));
  EXPECT_TRUE(terminal.requests().empty());
}

// Six records, range 3-4: record 3's frame is written in pieces, 16+16+16+16+16+5 = 85 bytes, and
// the next two frames go whole. Pieces is emptied first so that earlier writes are not counted.
TEST_F(LoadTest, PartialTovLoadSendsTheRangesFirstRecordInPieces) {
  std::string file;
  for (int i = 1; i <= 6; ++i) file += TovRecord(Image(std::to_string(i)));
  line.pieces.clear();
  EXPECT_EQ(LoadPart("goods.tov", file, "3-4"), kOk);
  ASSERT_EQ(base().used(), 2u);
  EXPECT_EQ(*base().Slot(1), Image("3"));
  EXPECT_EQ(line.pieces, (std::vector<std::size_t>{16, 16, 16, 16, 16, 5, 85, 85}));
  EXPECT_TRUE(service.form.Edit1.visible);
}

// A wrong extension and a missing extension give different messages. A dialog cancelled with
// nullopt ends NotDone without any message of its own.
TEST_F(LoadTest, NameAndTypeOfTheFileAreChecked) {
  EXPECT_EQ(Load("goods.txt", ""), kNotDone);
  EXPECT_EQ(Load("goods", ""), kNotDone);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{
                cp1251("Неверный тип файла БД \r(") + (folder.path() / "bd_tovar/goods.txt").string() + ")",
                cp1251("Неверное имя файла БД \r(") + (folder.path() / "bd_tovar/goods").string() + ")"}));
  dialogs.ChooseNextFile(std::nullopt);
  EXPECT_EQ(Run(0), kNotDone);
  EXPECT_TRUE(terminal.requests().empty());
}

// Answering No to the first question stops before any request and before the progress label shows.
TEST_F(LoadTest, DeclinedContinueLoadsNothing) {
  dialogs.AnswerNext(false);
  EXPECT_EQ(Load("goods.tov", TovRecord(Image("1"))), kNotDone);
  EXPECT_TRUE(terminal.requests().empty());
  EXPECT_FALSE(service.form.Label8.visible);
}

// A directory named like a .tov file cannot be read as one. The loader must report a file error
// rather than take the failed read as an empty file and a bad range.
TEST_F(LoadTest, ReadErrorIsNotTheEndOfTheFile) {
  std::filesystem::create_directories(folder.path() / "bd_tovar" / "folder.tov");
  dialogs.ChooseNextFile(folder.path() / "bd_tovar" / "folder.tov");
  path = folder.path() / "bd_tovar" / "folder.tov";
  EXPECT_EQ(Run(0), kNotDone);
  EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{Named(cp1251("Ошибка работы с файлом БД \r("))}));
  EXPECT_EQ(base().used(), 0u);
}

// With room for two slots the third record is refused because the base is full. The load stops
// there but still sends the end-of-load record once.
TEST_F(LoadTest, FullBaseEndsTheLoadWithTheHint) {
  base().capacity = 2;
  std::string file;
  for (int i = 1; i <= 4; ++i) file += TovRecord(Image(std::to_string(i)));
  EXPECT_EQ(Load("goods.tov", file), kAbortedGoodsFull);
  EXPECT_EQ(base().used(), 2u);
  EXPECT_EQ(base().endsOfLoad, 1);
}

// A full load goes on past record 60000: only the terminal's refusal bounds it.
TEST_F(LoadTest, FullLoadRunsToTheEndOfTheFile) {
  // The capacity is raised above the file size so only the loader could stop early; all 60001
  // copies go in.
  base().capacity = 70000;
  std::string file;
  const std::string record = TovRecord(Image("1"));
  for (int i = 0; i < 60001; ++i) file += record;
  EXPECT_EQ(Load("big.tov", file), kOk);
  EXPECT_EQ(base().used(), 60001u);
  EXPECT_EQ(base().endsOfLoad, 1);
}

// The second "25" is the end-of-load record of a one-record file, and its refusal byte picks the
// code: 0x18 gives kAbortedGoodsFull, 'B' gives kRefusedB, never kOk.
TEST_F(LoadTest, RefusedEndOfLoadIsNoSuccess) {
  base().Arm("25", 2, {sim::GoodsFaultKind::kRefuse, 0x18});
  EXPECT_EQ(Load("goods.tov", TovRecord(Image("1"))), kAbortedGoodsFull);
  base().Arm("25", 2, {sim::GoodsFaultKind::kRefuse, 'B'});
  EXPECT_EQ(Load("goods.tov", TovRecord(Image("1"))), kRefusedB);
}

// The fourth "25" stops at an abort point, where the pump hook raises AbortFlag. Four records stay
// stored, no end of load is sent, and the last frame is the acknowledgement.
TEST_F(LoadTest, AbortLeavesTheAckOnTheWireAndNoEndOfLoad) {
  std::string file;
  for (int i = 1; i <= 10; ++i) file += TovRecord(Image(std::to_string(i)));
  base().Arm("25", 4, {sim::GoodsFaultKind::kAbortPoint, 0});
  pump.OnPump([this](std::uint64_t) {
    if (base().abortPointReached) service.session.AbortFlag = 1;
  });
  EXPECT_EQ(Load("goods.tov", file), kAborted);
  EXPECT_EQ(base().used(), 4u);
  EXPECT_EQ(base().endsOfLoad, 0);
  EXPECT_EQ(terminal.requests().back(), kAckFrame);
}

// Every record went; "Прервать" during the wait for the end-of-load record's confirmation.
TEST_F(LoadTest, AbortWhileTheEndOfLoadWaitsIsAnAbort) {
  // For two records the third "25" is the end of load; it gets no reply, and AbortFlag is raised
  // while the loader waits for it.
  base().Arm("25", 3, {sim::GoodsFaultKind::kSilence, 0});
  pump.OnPump([this](std::uint64_t) {
    if (CountOf("25") == 3) service.session.AbortFlag = 1;
  });
  EXPECT_EQ(Load("goods.tov", TovRecord(Image("1")) + TovRecord(Image("2"))), kAborted);
  EXPECT_EQ(base().used(), 2u);
  EXPECT_EQ(terminal.requests().back(), kAckFrame);
}

// Range 2-8 shows 2 and then every third number, 5 and 8; the hook records each change of the
// Label9 caption while it is visible.
TEST_F(LoadTest, LoadPassShowsTheFirstAndEveryThirdNumber) {
  std::string file;
  for (int i = 1; i <= 8; ++i) file += TovRecord(Image(std::to_string(i)));
  std::vector<std::string> shown;
  pump.OnPump([&](std::uint64_t) {
    const std::string& label = service.form.Label9.caption;
    if (service.form.Label9.visible && (shown.empty() || shown.back() != label)) shown.push_back(label);
  });
  EXPECT_EQ(LoadPart("goods.tov", file, "2-8"), kOk);
  const std::string number = cp1251("Запись номер ");
  EXPECT_EQ(shown, (std::vector<std::string>{number + "2", number + "5", number + "8"}));
}

// The check pass sends nothing, yet keeps the window alive so "Прервать" is noticed.
TEST_F(LoadTest, AbortDuringTheCheckPass) {
  std::string file;
  // A thousand records make the check pass long enough for the hook to fire on the check caption
  // in Label8; only the acknowledgement frame goes out.
  for (int i = 1; i <= 1000; ++i) file += TovRecord(Image(std::to_string(i)));
  pump.OnPump([this](std::uint64_t) {
    if (service.form.Label8.caption.starts_with(cp1251("Проверка файла").str())) service.session.AbortFlag = 1;
  });
  EXPECT_EQ(Load("goods.tov", file), kAborted);
  EXPECT_EQ(terminal.requests(), (std::vector<sim::Bytes>{kAckFrame}));
}

// The header line is skipped and the starred lines carry tax data. The third goods line has one
// field fewer than the others and is not loaded. Characters from offset 62 hold price, department
// and taxes: Tea's 12.5 becomes "0000001250", then "03" and "2001"; Cake's 7 becomes "0000000700",
// then "16" and "0000".
TEST_F(LoadTest, SprTaxGroupsAndPrices) {
  const std::string file =
      "Header line\r\n*3;x;1;2\r\n*3;y;4;1\r\n"
      "12;46;Tea;x;12.5;x;x;x;3;x;3;;;;;;;\r\n"
      "13;47;Cake;x;7;x;x;x;16;x;9;;;;;;;\r\n"
      "14;48;Skipped;x;7;x;x;x;3;x;9;;;;;;\r\n";
  EXPECT_EQ(Load("goods.spr", file), kOk);
  ASSERT_EQ(base().used(), 2u);
  EXPECT_EQ(base().Slot(1)->substr(62), "0000001250032001");
  EXPECT_EQ(base().Slot(2)->substr(62), "0000000700160000");
}

TEST_F(LoadTest, SprPartialLoadKeepsTheTaxLinesBeforeTheRange) {
  const std::string file = "*3;x;2;4\r\nskip\r\n12;46;Tea;x;1;x;x;x;3;x;3;;;;;;;\r\n";
  line.pieces.clear();
  EXPECT_EQ(LoadPart("goods.spr", file, "2-3"), kOk);
  ASSERT_EQ(base().used(), 1u);
  EXPECT_EQ(base().Slot(1)->substr(74), "0400");
  // The range's first line is no record: no record of this load goes in pieces.
  EXPECT_EQ(line.pieces, (std::vector<std::size_t>{85, 85}));
}

TEST_F(LoadTest, SprRangeBeyondTheFileNamesTheMissingLine) {
  EXPECT_EQ(LoadPart("goods.spr", "a\r\nb\r\nc\r\n", "5-7"), kNotDone);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{cp1251("Нет данных для загрузки. Файл БД (") + path.string() +
                                      cp1251(")\r Запись 4")}));
  EXPECT_TRUE(terminal.requests().empty());
}

TEST_F(LoadTest, SprBadLineInTheRangeStopsBeforeLoading) {
  EXPECT_EQ(Load("goods.spr", "12;46;Tea;x;1;x;x;x;3;x;3;;;;;;;\r\nbare lf\n"), kNotDone);
  EXPECT_EQ(dialogs.messages(),
            (std::vector<std::string>{Named(cp1251("Недопустимые данные в файла БД \r("),
                                            cp1251("\rЗапись: 2"))}));
  EXPECT_EQ(Commands(), (std::vector<std::string>{"25"}));
}

TEST_F(LoadTest, SprClearMarkerWithOpenShift) {
  service.session.RegisterMode = 2;
  EXPECT_EQ(Load("goods.spr", "12;46;Tea;x;1;x;x;x;3;x;3;;;;;;;\r\n$$$CLR\r\n"), kNotDone);
  EXPECT_TRUE(terminal.requests().empty());
}

// first and last default to the whole file, with kToEndOfFile as the open end.
struct SameLoadCase {
  const char* name;
  std::string file;  // its name gives the type
  std::string bytes;
  std::uint64_t first = 1;
  std::uint64_t last = kToEndOfFile;
};

class InMemoryLoadTest : public LoadTest, public ::testing::WithParamInterface<SameLoadCase> {
 protected:
  struct Seen {
    ResultCode code;
    std::string ownMessage;
    std::vector<sim::Bytes> requests;
    std::vector<std::string> messages;
  };
  // Takes a snapshot of the result and of the fakes' traffic, then empties the fakes so the next
  // load starts from nothing.
  Seen Observed(const LoadResult& result) {
    Seen seen{result.outcome.code, result.outcome.message, terminal.requests(), dialogs.messages()};
    terminal.ForgetRequests();
    dialogs.Clear();
    return seen;
  }
};

// The content in memory loads exactly as the file does: same code, frames and messages.
TEST_P(InMemoryLoadTest, SendsAndShowsWhatTheFileLoadDoes) {
  const auto& c = GetParam();
  const auto file = GoodsFile(c.file, c.bytes);
  const bool tov = file.extension() == ".tov";
  Session& session = service.session;
  // The file load runs first and Observed clears its traffic. Both loads get the same path, so the
  // messages that quote it can match.
  const Seen fromFile = Observed(tov ? LoadTovFile(session, file, c.first, c.last)
                                     : LoadSprFile(session, file, c.first, c.last));
  const Seen inMemory = Observed(tov ? LoadTovBytes(session, c.bytes, file, c.first, c.last)
                                     : LoadSprBytes(session, c.bytes, file, c.first, c.last));
  EXPECT_EQ(inMemory.code, fromFile.code);
  EXPECT_EQ(inMemory.ownMessage, fromFile.ownMessage);
  EXPECT_EQ(inMemory.requests, fromFile.requests);
  EXPECT_EQ(inMemory.messages, fromFile.messages);
  // Rules out an empty pass: each case must produce some frame or message.
  EXPECT_FALSE(fromFile.requests.empty() && fromFile.messages.empty() && fromFile.ownMessage.empty());
}

std::string Records(int count) {
  std::string file;
  for (int i = 1; i <= count; ++i) file += TovRecord(Image(std::to_string(i)));
  return file;
}

const std::string kSprLines =
    "Header line\r\n*3;x;1;2\r\n12;46;Tea;x;12.5;x;x;x;3;x;3;;;;;;;\r\n13;47;Cake;x;7;x;x;x;16;x;9;;;;;;;\r\n";

// The cases cover full loads, ranges inside and past the end, clear markers, a short tail, a bare
// LF, a faulty department and an empty file.
INSTANTIATE_TEST_SUITE_P(
    Files, InMemoryLoadTest,
    ::testing::Values(SameLoadCase{"Tov", "goods.tov", Records(3)},
                      SameLoadCase{"TovRange", "goods.tov", Records(6), 3, 4},
                      SameLoadCase{"TovRangeBeyondTheEnd", "goods.tov", Records(2), 5, 6},
                      SameLoadCase{"TovClearMarker", "goods.tov", Records(2) + kClearMarker},
                      SameLoadCase{"TovShortTail", "goods.tov", Records(2) + "0123456789"},
                      SameLoadCase{"TovFaultySlot", "goods.tov",
                                   Records(2) + TovRecord(Image("3").replace(72, 2, "17"))},
                      SameLoadCase{"TovEmpty", "goods.tov", ""},
                      SameLoadCase{"Spr", "goods.spr", kSprLines},
                      SameLoadCase{"SprRange", "goods.spr", kSprLines, 3, 3},
                      SameLoadCase{"SprRangeBeyondTheEnd", "goods.spr", kSprLines, 7, 9},
                      SameLoadCase{"SprBareLf", "goods.spr", kSprLines + "bare lf\n"},
                      SameLoadCase{"SprClearMarker", "goods.spr", "$$$CLR\r\n" + kSprLines}),
    CaseName<SameLoadCase>);

}  // namespace
}  // namespace lmk::test
