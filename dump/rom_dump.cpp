/*
 * Runs the ROM dump. DumpRom offers abort and waits for the terminal's start byte. Transfer then
 * creates the file, answers with the same byte, and lets ReceiveBytes echo and store incoming
 * bytes until the line falls silent. The result code follows how receiving ended, but becomes
 * kNotDone when the file failed to write or close.
 */
#include "rom_dump.h"

#include "cp1251.h"
#include "dump_file.h"
#include "journal_texts.h"
#include "result_messages.h"
#include "texts.h"

namespace lmk {

namespace {

constexpr std::uint8_t kStartByte = '9';
constexpr int kSilentReadsAtEnd = 500;
constexpr unsigned kProgressEvery = 151;

const auto kPortError = cp1251("Ошибка порта");

// The dump file could not be created or written: the journal's message, naming the file.
std::string CannotCreate(const std::filesystem::path& file) {
  return texts::kCannotCreateJournal + " \r(" + ShownFilePath(file) + ")";
}

std::string Unloaded(std::uint64_t count) { return cp1251("Выгружено: ") + std::to_string(count); }

void ShowUnloaded(Session& session, std::uint64_t count) {
  session.progress.Reached(Unloaded(count), count);
}

bool AbortRequested(Session& session) {
  // Only reads the flag and leaves it set; AwaitStartByte clears it itself.
  if (session.AbortFlag != 1) return false;
  session.talk.ShowMessage(*ResultMessage(kAborted));
  session.link.AcknowledgeAndDrain();
  return true;
}

// True once the '9' came; false when the AbortFlag ended the wait.
bool AwaitStartByte(Session& session) {
  // Bytes other than the start byte are discarded.
  for (;;) {
    PumpWait(session.pump, 0);
    if (AbortRequested(session)) {
      session.AbortFlag = 0;
      return false;
    }
    std::uint8_t byte = 0;
    if (session.port.ReadByte(byte) == kByteRead && byte == kStartByte) return true;
  }
}

// How the bytes stopped coming.
enum class Ending { kSilence, kAborted, kEchoFailed, kFileFailed };

// Echo first, then store.
Ending ReceiveBytes(Session& session, DumpFile& file, std::uint64_t& count) {
  int silentReads = 0;
  for (;;) {
    if (AbortRequested(session)) return Ending::kAborted;
    std::uint8_t byte = 0;
    if (session.port.ReadByte(byte) != kByteRead) {
      // Any byte that arrives resets silentReads, so only an unbroken run of silent reads ends the
      // loop.
      if (++silentReads > kSilentReadsAtEnd) return Ending::kSilence;
      PumpWait(session.pump, 1);
      continue;
    }
    silentReads = 0;
    // A failed echo ends the loop before the byte reaches the file.
    if (session.port.WriteByte(byte) != kPortWritten) {
      session.talk.ShowMessage(kPortError);
      return Ending::kEchoFailed;
    }
    if (!file.Write(byte)) {
      session.link.AcknowledgeAndDrain();
      return Ending::kFileFailed;
    }
    // With 151, the count shows at 151, 302 and so on.
    if (++count % kProgressEvery == 0) {
      ShowUnloaded(session, count);
      PumpWait(session.pump, 0);
    }
  }
}

ResultCode CodeOf(Ending ending) {
  switch (ending) {
    // Only silence counts as success; a failed echo falls to default.
    case Ending::kSilence: return kOk;
    case Ending::kAborted: return kAborted;
    default: return kNotDone;
  }
}

void Transfer(Session& session, RomDump& dump) {
  session.progress.Doing(cp1251("Выгрузка файла дампа: ") + ShownFilePath(dump.file));
  session.progress.Reached(cp1251("Начало выгрузки"));
  PumpWait(session.pump, 0);
  // The file is created only after the start byte, so an aborted wait leaves no file.
  DumpFile file(dump.file);
  if (!file.ok()) {
    session.talk.ShowMessage(CannotCreate(dump.file));
    dump.outcome = Outcome::Shown(kNotDone);
    return;
  }
  // Starting as kEchoFailed makes a failed start answer end as kNotDone without receiving
  // anything.
  Ending ending = Ending::kEchoFailed;
  if (session.port.WriteByte(kStartByte) != kPortWritten) {
    session.talk.ShowMessage(kPortError);
  } else {
    ending = ReceiveBytes(session, file, dump.bytes);
  }
  // Shows the final count, for example 400 after the last display at 302.
  ShowUnloaded(session, dump.bytes);
  // Close can fail even after every write succeeded, so its result is kept.
  const bool closed = file.Close();
  session.port.ClosePort();
  // A dump that did not reach the disk whole is not reported as finished.
  if (ending == Ending::kFileFailed || !closed) {
    session.talk.ShowMessage(CannotCreate(dump.file));
    dump.outcome = Outcome::Shown(kNotDone);
    return;
  }
  // Shown after silence, abort and a failed echo alike; only the code tells these apart.
  session.talk.ShowMessage(cp1251("Завершено"));
  dump.outcome = Outcome::Shown(CodeOf(ending));
}

}  // namespace

RomDump DumpRom(Session& session, const std::filesystem::path& file, DumpWatcher& watcher) {
  RomDump dump;
  dump.file = file;
  session.progress.Doing(cp1251("Жду начала выгрузки с терминала"));
  PumpWait(session.pump, 0);
  session.progress.OfferAbort(true);
  watcher.AwaitingStart();
  if (AwaitStartByte(session)) {
    dump.started = true;
    Transfer(session, dump);
  } else {
    dump.outcome = Outcome::Shown(kAborted);
  }
  // Runs on both paths, including an abort before any byte came.
  session.progress.Clear();
  return dump;
}

RomDump DumpRom(Session& session, const std::filesystem::path& file) {
  DumpWatcher none;
  return DumpRom(session, file, none);
}

}  // namespace lmk
