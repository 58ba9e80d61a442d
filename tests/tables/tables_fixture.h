#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "barcode_form.h"
#include "barcode_window.h"
#include "check_byte.h"
#include "window_fixture.h"
#include "cp1251.h"
#include "table_handlers.h"
#include "test_catalogue.h"

namespace lmk::test {

// A complete frame from its bytes up to ETX: the check byte is added here, independently
// of the program's frame code.
inline std::vector<std::uint8_t> Frame(const std::string& body) { return WithCheckByte(body); }

// A request of the program: STX, its length byte, command, "0" and data, ETX, check byte.
inline std::vector<std::uint8_t> Request(int length, const std::string& commandAndData) {
  return Frame("\x02" + std::string(1, static_cast<char>(length)) + commandAndData + "\x03");
}

inline std::vector<std::uint8_t> Then(std::vector<std::uint8_t> first,
                                      const std::vector<std::uint8_t>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

// The connected window plus what a group or entry shows: Edit1, nastr, BitBtn3 and so on.
inline std::set<std::string> ConnectedWith(std::set<std::string> names) {
  names.insert({"typ_zag", "ts_nom_kkm", "BitBtn1", "BitBtn2"});
  return WithAlwaysVisible(std::move(names));
}

// The barcode window driven by a script; it remembers what it was opened on.
class ScriptedBarcodeWindow : public BarcodeWindow {
 public:
  using Script = std::function<void(BarcodeForm&, BarcodeExchange&, Dialogs&)>;
  explicit ScriptedBarcodeWindow(Script script) : script_(std::move(script)) {}

  void Run(Service& service) override {
    ++runs;
    mainWindowVisible = service.form.windowVisible;
    layoutsOpened = service.state.BarcodePrefix1;
    lengthsOpened = service.state.BarcodePrefix2;
    BarcodeExchange exchange = BarcodeExchangeOf(service.state);
    OpenBarcodeForm(form, exchange);
    script_(form, exchange, service.dialogs);
    KeepBarcodeExchange(service.state, exchange);
  }

  BarcodeForm form;
  int runs = 0;
  bool mainWindowVisible = true;
  std::string layoutsOpened;
  std::string lengthsOpened;

 private:
  Script script_;
};

inline void SaveReset(BarcodeForm& form, BarcodeExchange& state, Dialogs& dialogs) {
  BarcodeResetClick(form);
  BarcodeSaveClick(form, state, dialogs);
}

inline void Discard(BarcodeForm& form, BarcodeExchange& state, Dialogs&) {
  BarcodeDiscardClick(form, state);
}

// Connected to the in-process terminal with a register of `model`; Sent() holds what the
// program wrote after connecting.
class TablesTest : public ConsoleTest {
 protected:
  void Connect(int model = 250) {
    Start();
    terminal.identity().model = model;
    Edit1Change(service, "1234");
    BitBtn2Click(service);
    ASSERT_EQ(service.session.RegisterModel, model);
    dialogs.Clear();
    sentBefore_ = line.written().size();
  }

  // Group and entry as the engineer chooses them; entry 0 is selected with the group.
  void Choose(int group, int entry = 0) {
    typ_zagChange(service, catalogue, group - 1);
    if (entry != 0) ts_nom_kkmChange(service, catalogue, entry);
  }

  void Read() { BitBtn3Click(service, barcodeWindow); }

  void Write(const std::string& text) {
    Edit1Change(service, text);
    BitBtn4Click(service);
  }

  // The next read's answer from frame position 5 on: entry number, then value.
  void AnswerNext(const std::string& data) { terminal.faults().nextAnswerData = data; }

  std::vector<std::uint8_t> Sent() const {
    return {line.written().begin() + static_cast<std::ptrdiff_t>(sentBefore_),
            line.written().end()};
  }

  std::vector<std::string> Shown() const { return dialogs.messages(); }

  ScriptedBarcodeWindow barcodeWindow{SaveReset};
  TestCatalogue catalogue;

 private:
  std::size_t sentBefore_ = 0;
};

inline const std::string kDone = cp1251("Успешно выполнено");

}  // namespace lmk::test
