#pragma once

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "goods_record.h"
#include "record_editor.h"

namespace lmk::test {

// The record editor as a script: each opening runs the next step, which may change the
// record and gives the outcome.
class ScriptedEditor : public RecordEditor {
 public:
  using Step = std::function<EditorOutcome(GoodsRecord&)>;

  EditorOutcome RunRecordEditor(GoodsRecord& record, EditorMode mode) override {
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

}  // namespace lmk::test
