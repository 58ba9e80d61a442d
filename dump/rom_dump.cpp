#include "rom_dump.h"

#include <exception>

#include "cp1251.h"
#include "dump_file.h"
#include "form_controls.h"
#include "journal_texts.h"
#include "result_messages.h"
#include "port_status.h"

namespace lmk {

namespace {

constexpr std::uint8_t kStartByte = '9';
constexpr int kSilentReadsAtEnd = 500;
constexpr unsigned kProgressEvery = 151;

std::string Unloaded(unsigned count) { return cp1251("Выгружено: ") + std::to_string(count); }

bool AbortRequested(Service& service) {
  if (service.session.AbortFlag != 1) return false;
  service.dialogs.ShowMessage(cp1251("Операция прервана"));
  service.link.AcknowledgeAndDrain();
  return true;
}

// True once the '9' came; false when "Прервать" ended the wait.
bool AwaitStartByte(Service& service) {
  for (;;) {
    PumpWait(service.pump, 0);
    if (AbortRequested(service)) {
      service.session.AbortFlag = 0;
      return false;
    }
    std::uint8_t byte = 0;
    if (service.port.ReadByte(byte) == 1 && byte == kStartByte) return true;
  }
}

enum class Ending { kDone, kFileFailed };

// Echo first, then store. Ends on silence, abort, a failed echo or a failed write.
Ending ReceiveBytes(Service& service, DumpFile& file, unsigned& count) {
  int silentReads = 0;
  for (;;) {
    if (AbortRequested(service)) return Ending::kDone;
    std::uint8_t byte = 0;
    if (service.port.ReadByte(byte) != 1) {
      if (++silentReads > kSilentReadsAtEnd) return Ending::kDone;
      PumpWait(service.pump, 1);
      continue;
    }
    silentReads = 0;
    if (service.port.WriteByte(byte) != 0) {
      service.dialogs.ShowMessage(cp1251("Ошибка порта"));
      return Ending::kDone;
    }
    if (!file.Write(byte)) {
      service.link.AcknowledgeAndDrain();
      return Ending::kFileFailed;
    }
    if (++count % kProgressEvery == 0) {
      service.form.Label9.caption = Unloaded(count);
      PumpWait(service.pump, 0);
    }
  }
}

void Transfer(Service& service) {
  auto& form = service.form;
  const std::filesystem::path path = DumpFilePath(service.state.WorkingFolder);
  form.Label8.caption = cp1251("Выгрузка файла дампа: ") + ShownPath(path);
  form.Label9.caption = cp1251("Начало выгрузки");
  Show(form, {&MainForm::Label9});
  PumpWait(service.pump, 0);
  DumpFile file(path);
  if (!file.ok()) {
    service.dialogs.ShowMessage(CannotCreateJournalFile(path));
    return;
  }
  unsigned count = 0;
  Ending ending = Ending::kDone;
  if (service.port.WriteByte(kStartByte) != 0) {
    service.dialogs.ShowMessage(cp1251("Ошибка порта"));
  } else {
    ending = ReceiveBytes(service, file, count);
  }
  form.Label9.caption = Unloaded(count);
  const bool closed = file.Close();
  service.port.ClosePort();
  // A dump that did not reach the disk whole is not reported as finished.
  if (ending == Ending::kFileFailed || !closed) {
    service.dialogs.ShowMessage(CannotCreateJournalFile(path));
  } else {
    service.dialogs.ShowMessage(cp1251("Завершено"));
  }
}

}  // namespace

void BitBtn10Click(Service& service) {
  auto& form = service.form;
  service.session.AbortFlag = 0;
  if (OpenSelectedPort(service) != kPortOpened) {
    service.dialogs.ShowMessage(PortFailureMessage());
    return;
  }
  PortGuard guard(service.port);
  form.Label8.caption = cp1251("Жду начала выгрузки с терминала");
  Show(form, {&MainForm::Label8});
  PumpWait(service.pump, 0);
  Show(form, {&MainForm::BitBtn6});
  Hide(form, {&MainForm::BitBtn10, &MainForm::BitBtn2, &MainForm::BitBtn1});
  try {
    if (AwaitStartByte(service)) Transfer(service);
  } catch (const std::exception&) {
    // The buttons still come back below.
    ShowResultMessage(service.dialogs, kInternalError);
  }
  service.port.ClosePort();
  Hide(form, {&MainForm::Label8, &MainForm::Label9, &MainForm::BitBtn6});
  Show(form, {&MainForm::BitBtn10, &MainForm::BitBtn1, &MainForm::BitBtn2});
  service.session.AbortFlag = 0;
}

}  // namespace lmk
