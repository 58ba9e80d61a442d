#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

#include "line_reader.h"

namespace lmk {

// Where the summary finds the report of each shift: files in the folder, or texts in memory.
class ShiftReportSource {
 public:
  virtual ~ShiftReportSource() = default;
  virtual std::uint64_t Size(int shift) const = 0;  // 0 when there is none
  virtual bool Open(int shift, LineReader& reader) const = 0;
};

// TTTTSSSS.rep in the folder.
class ShiftReportFiles : public ShiftReportSource {
 public:
  ShiftReportFiles(const std::filesystem::path& folder, std::string_view terminal)
      : folder_(folder), terminal_(terminal) {}
  std::uint64_t Size(int shift) const override;
  bool Open(int shift, LineReader& reader) const override;

 private:
  std::filesystem::path folder_;
  std::string terminal_;
};

// texts[i] is the report of shift first + i; a shift outside the list has none.
class ShiftReportTexts : public ShiftReportSource {
 public:
  ShiftReportTexts(int first, std::span<const std::string_view> texts) : first_(first), texts_(texts) {}
  std::uint64_t Size(int shift) const override;
  bool Open(int shift, LineReader& reader) const override;

 private:
  const std::string_view* Text(int shift) const;

  int first_;
  std::span<const std::string_view> texts_;
};

}  // namespace lmk
