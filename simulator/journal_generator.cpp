/*
 * Builds the journal records and ROM images the simulator serves, and loads real journal files.
 * JournalBuilder draws receipts from a seeded Draw until the record count is reached. Each receipt
 * is some body lines closed by a "Z" record, and Add gives every record its running number and the
 * receipt number. Every call to Draw advances one shared engine. Changing the order or number of
 * draws therefore changes the journal produced for the same seed.
 */
#include "journal_generator.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace lmk::sim {

namespace {

// Zero-padded to `width`. A wider value is printed in full, not truncated.
std::string Digits(std::uint64_t value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%0*llu", width, static_cast<unsigned long long>(value));
  return text;
}

// The seeded draws, kept to plain arithmetic on the engine so every library gives the
// same journal.
class Draw {
 public:
  // std::mt19937's output sequence is fixed by the C++ standard, whereas the standard
  // distributions are not. That is why the draws use `%` on the raw engine.
  explicit Draw(std::uint32_t seed) : engine_(seed) {}
  // 0..n-1
  std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(engine_() % n); }
  // Below(100) is 0..99, so Chance(15) is true for 15 of the 100 values.
  bool Chance(std::uint32_t percent) { return Below(100) < percent; }

 private:
  std::mt19937 engine_;
};

struct Moment {
  int day = 5, month = 3, year = 9, hour = 8, minute = 0;
};

struct Receipt {
  bool isReturn = false;
  bool annulled = false;
  std::uint64_t total = 0;
};

class JournalBuilder {
 public:
  // A count of zero or less gives no records.
  JournalBuilder(std::uint32_t seed, int count) : draw_(seed), count_(count) {}

  std::vector<std::string> Build() {
    while (static_cast<int>(records_.size()) < count_) AddReceipt();
    return std::move(records_);
  }

 private:
  void Add(char type, const std::string& fields) {
    records_.push_back(Digits(records_.size() + 1, 6) + type + Digits(receiptNumber_, 5) + fields);
  }

  void AddReceipt() {
    NextMoment();
    ++receiptNumber_;
    Receipt receipt;
    receipt.isReturn = draw_.Chance(15);
    receipt.annulled = !receipt.isReturn && draw_.Chance(5);
    // One place is kept back for the receipt's "Z" record. With count 300 and 297 records made,
    // room is 2: at most two body lines plus the Z fill the journal exactly. Room 0 leaves a Z
    // record alone, so Build never overshoots.
    const int room = count_ - static_cast<int>(records_.size()) - 1;
    const int lines = std::min<int>(1 + static_cast<int>(draw_.Below(7)), room);
    for (int i = 0; i < lines; ++i) AddBodyLine(receipt, i == lines - 1);
    AddReceiptEnd(receipt);
  }

  void AddBodyLine(Receipt& receipt, bool last) {
    // An annulled receipt's last body line is an 'A' record with no fields.
    if (last && receipt.annulled) return Add('A', "");
    // The total above 1000 keeps total / 10 at least 100. This ensures AddAdjustment never calls
    // Below(0).
    if (!receipt.isReturn && receipt.total > 1000 && draw_.Chance(15)) return AddAdjustment(receipt);
    AddGoodsLine(receipt);
  }

  void AddGoodsLine(Receipt& receipt) {
    const bool coded = draw_.Chance(50);
    // Storno lines appear only on sales that already have a total.
    const bool storno = !receipt.isReturn && receipt.total > 0 && draw_.Chance(10);
    char type = receipt.isReturn ? (coded ? 'V' : 'R') : (coded ? 'K' : 'S');
    if (storno) type = coded ? 'T' : 'C';
    const std::uint64_t price = 100 + draw_.Below(500000);
    // Quantity is in thousandths. 70% of lines are 1 to 5 whole units (1000..5000); the rest are
    // 1..9999.
    const std::uint64_t quantity = draw_.Chance(70) ? 1000 * (1 + draw_.Below(5)) : 1 + draw_.Below(9999);
    // Rounds to the nearest unit. Price 250 with quantity 2500 gives (625000 + 500) / 1000 = 625.
    const std::uint64_t amount = (price * quantity + 500) / 1000;
    // A storno line is written but does not add to the receipt total.
    if (!storno) receipt.total += amount;
    std::string fields = Digits(price, 10) + Digits(quantity, 6) + Digits(1 + draw_.Below(16), 2);
    if (coded) fields += Digits(1 + draw_.Below(99999999), 8);
    Add(type, fields);
  }

  void AddAdjustment(Receipt& receipt) {
    static constexpr char kTypes[] = {'D', 'N', 'M', 'X'};
    // An adjustment amount is 1 to total / 10 and does not change the receipt total.
    const std::uint64_t amount = 1 + draw_.Below(static_cast<std::uint32_t>(receipt.total / 10));
    Add(kTypes[draw_.Below(4)], Digits(amount, 10));
  }

  void AddReceiptEnd(const Receipt& receipt) {
    static constexpr const char* kRates[] = {"0000", "1800", "1000", "2000"};
    // An annulled receipt closes with a total of 0.
    const std::uint64_t total = receipt.annulled ? 0 : receipt.total;
    std::string groups;
    const std::uint32_t group = draw_.Below(4);
    // The total goes into one of the four 10-digit groups and the others are zero. The rate string
    // is taken from the same drawn index.
    for (std::uint32_t g = 0; g < 4; ++g) groups += Digits(g == group ? total : 0, 10);
    Add('Z', Digits(now_.hour, 2) + Digits(now_.minute, 2) + Digits(now_.day, 2) +
                 Digits(now_.month, 2) + Digits(now_.year, 2) + Digits(1 + draw_.Below(3), 2) +
                 Digits(total, 10) + groups + Digits(total, 10) + "0000" + kRates[group]);
  }

  // Some minutes on; a new shift starts the next morning now and then.
  void NextMoment() {
    // Each receipt is 3 to 10 minutes after the previous one.
    now_.minute += 3 + static_cast<int>(draw_.Below(8));
    if (now_.minute >= 60) {
      now_.minute -= 60;
      ++now_.hour;
    }
    // From 20:00 on, or by a 3% chance, the next receipt falls on the next day at 08:00.
    if (now_.hour >= 20 || draw_.Chance(3)) {
      now_.hour = 8;
      now_.minute = 0;
      // Days wrap after 28 so every generated date exists in every month. The year never changes.
      if (++now_.day > 28) {
        now_.day = 1;
        now_.month = now_.month % 12 + 1;
      }
    }
  }

  Draw draw_;
  int count_;
  std::vector<std::string> records_;
  int receiptNumber_ = 0;
  Moment now_;
};

// Splits on CR LF only, so a lone LF stays inside its line. A trailing CR LF adds no empty last
// line, and empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::string HeaderNumber(const std::vector<std::string>& lines, std::size_t index) {
  // A header line must be exactly 20 characters long. Its characters 16 to 19 are the number.
  if (lines.size() <= index || lines[index].size() != 20) {
    throw std::runtime_error("not a journal file: header line " + std::to_string(index + 1));
  }
  return lines[index].substr(16, 4);
}

}  // namespace

std::string EndRecord(const JournalState& journal) {
  // With 300 stored records this gives "000301E".
  return Digits(journal.records.size() + 1, 6) + "E";
}

std::vector<std::string> GenerateJournalRecords(std::uint32_t seed, int count) {
  return JournalBuilder(seed, count).Build();
}

JournalState LoadJournalFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  // The whole file is read in binary so the CR LF line ends reach SplitLines intact.
  const auto lines = SplitLines(std::string(std::istreambuf_iterator<char>(in), {}));
  JournalState journal;
  journal.terminal = HeaderNumber(lines, 1);
  journal.shift = HeaderNumber(lines, 2);
  // Records start at the sixth line and stop at the first line of six or fewer characters. Lines
  // after it are ignored.
  for (std::size_t i = 5; i < lines.size() && lines[i].size() > 6; ++i) {
    journal.records.push_back(lines[i]);
  }
  return journal;
}

std::vector<std::uint8_t> GenerateDumpImage(std::uint32_t seed, std::size_t size) {
  Draw draw(seed);
  std::vector<std::uint8_t> image(size);
  // Each byte is Below(256) from the seeded engine, so the same seed and size give the same image.
  for (auto& byte : image) byte = static_cast<std::uint8_t>(draw.Below(256));
  return image;
}

}  // namespace lmk::sim
