#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "goods_operations.h"
#include "goods_record.h"
#include "operations.h"
#include "record_editor.h"
#include "service.h"

namespace lmk::test {

// The record editor as a script: each opening runs the next step, which may change the
// record and gives the outcome.
class ScriptedEditor : public RecordEditor {
 public:
  using Step = std::function<EditorOutcome(GoodsRecord&)>;

  EditorOutcome RunRecordEditor(Service&, GoodsRecord& record, EditorMode mode) override {
    modes.push_back(mode);
    shown.push_back(record);
    if (steps_.empty()) return kOutcomeCancel;
    auto step = std::move(steps_.front());
    steps_.pop_front();
    return step(record);
  }

  void Then(Step step) { steps_.push_back(std::move(step)); }
  void Then(EditorOutcome outcome) {
    Then([outcome](GoodsRecord&) { return outcome; });
  }

  std::vector<EditorMode> modes;
  std::vector<GoodsRecord> shown;  // the record as each opening found it

 private:
  std::deque<Step> steps_;
};

// A live 78-byte image with the given code and name.
inline std::string Image(const std::string& code, const std::string& name = "Milk",
                         const std::string& price = "0000001250", const std::string& taxes = "0120") {
  std::string image = "7" + std::string(13 - code.size(), '0') + code +
                      std::string(8 - code.size(), '0') + code;
  std::string padded = name;
  padded.resize(40, ' ');
  return image + padded + price + "03" + taxes;
}

inline std::string TovRecord(const std::string& image) { return image + "\r\n"; }

// The goods operations behind the window's buttons, the rest left undone.
class GoodsOnlyOperations : public PendingOperations {
 public:
  explicit GoodsOnlyOperations(GoodsOperations& goods) : goods_(goods) {}
  int RunGoodsOperation(Service& service, int mode) override {
    return goods_.RunGoodsOperation(service, mode);
  }

 private:
  GoodsOperations& goods_;
};

}  // namespace lmk::test
