// Writes a full journal file of realistic receipts for the conversion benchmark:
//   lmk-bench-journal RECORDS FILE [SEED] [TERMINAL] [SHIFT]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cp1251.h"

namespace {

using lmk::cp1251;

// A small fixed generator, so that every run writes the same journal.
class Random {
 public:
  // The seed is spread by a multiplier and offset by one, so seed 0 still starts from state 1.
  explicit Random(std::uint64_t seed) : state_(seed * 2654435761u + 1) {}
  std::uint64_t Below(std::uint64_t limit) {
    // A 64-bit linear congruential step that wraps modulo 2^64. The bits from 33 up are reduced to
    // [0, limit), and `limit` must not be 0.
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    return (state_ >> 33) % limit;
  }

 private:
  std::uint64_t state_;
};

// Pads to `width` and keeps only the last `width` digits: Digits(42, 6) is "000042",
// Digits(1234567, 6) is "234567".
std::string Digits(std::uint64_t value, int width) {
  std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
  return text.substr(text.size() - static_cast<std::size_t>(width));
}

class JournalWriter {
 public:
  JournalWriter(std::FILE* file, std::uint64_t records, std::uint64_t seed)
      : file_(file), records_(records), random_(seed) {}

  void Header(const std::string& terminal, const std::string& shift) {
    Line(cp1251("Электронный журнал на Арнис ЛМК").str());
    Line(cp1251("Терминал      : ").str() + terminal);
    Line(cp1251("Закрытие смены: ").str() + shift);
    Line(cp1251("Дата выгрузки : 05.03.09").str());
    Line(cp1251("Время выгрузки: 14:25:00").str());
  }

  // Every Receipt is entered with written_ below records_ and leaves it at most records_. The file
  // therefore ends with exactly `records` numbered lines and then the number written_ + 1 on its
  // own. With 0 records, the header is followed only by "000001".
  void Receipts() {
    while (written_ < records_) Receipt();
    Line(Digits(written_ + 1, 6));  // the end of the journal
  }

 private:
  void Line(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), file_);
    std::fwrite("\r\n", 1, 2, file_);
  }

  // Record number, type letter and receipt number: record 12 of type 'S' in receipt 3 reads
  // "000012S00003".
  std::string Head(char type) { return Digits(++written_, 6) + type + Digits(receipt_, 5); }

  void Goods(bool refund) {
    const bool coded = random_.Below(2) == 0;
    const char type = refund ? (coded ? 'V' : 'R') : (coded ? 'K' : 'S');
    const std::uint64_t price = 1 + random_.Below(500000);
    const std::uint64_t quantity = random_.Below(4) == 0 ? 1 + random_.Below(5000) : 1000 * (1 + random_.Below(5));
    // The receipt total adds price times quantity over 1000, rounded half up. Price 250 at
    // quantity 1500 adds (375000 + 500) / 1000 = 375.
    total_ += (price * quantity + 500) / 1000;
    Line(Head(type) + Digits(price, 10) + Digits(quantity, 6) + Digits(1 + random_.Below(16), 2) +
         Digits(random_.Below(100000000), 8));
  }

  void ReceiptEnd() {
    const char* rates[] = {"0000", "1000", "1800"};
    const std::string total = Digits(total_, 10);
    Line(Head('Z') + "1420" + "050309" + Digits(1 + random_.Below(30), 2) + total + total +
         std::string(30, '0') + Digits(total_ + random_.Below(10000), 10) + "0000" + rates[random_.Below(3)]);
  }

  void Receipt() {
    // Receipt numbers run from 1 to 99999 and then start again at 1.
    receipt_ = receipt_ % 99999 + 1;
    total_ = 0;
    const bool refund = random_.Below(10) == 0;
    const std::uint64_t goods = 1 + random_.Below(5);
    // Goods lines and the extra line stop one short of records_, so the closing 'Z' line, which is
    // always written, still fits.
    for (std::uint64_t i = 0; i < goods && written_ + 1 < records_; ++i) Goods(refund);
    if (random_.Below(5) == 0 && written_ + 1 < records_) {
      Line(Head("DNMX"[random_.Below(4)]) + Digits(random_.Below(1000), 10));
    }
    ReceiptEnd();
  }

  std::FILE* file_;
  std::uint64_t records_;
  Random random_;
  std::uint64_t written_ = 0;
  std::uint64_t receipt_ = 0;
  std::uint64_t total_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: lmk-bench-journal RECORDS FILE [SEED] [TERMINAL] [SHIFT]\n");
    return 64;
  }
  const std::uint64_t records = std::strtoull(argv[1], nullptr, 10);
  std::FILE* file = std::fopen(argv[2], "wb");
  if (!file) {
    std::perror(argv[2]);
    return 1;
  }
  // Static keeps the 1 MiB buffer off the stack and alive until the fclose.
  static char buffer[1 << 20];
  std::setvbuf(file, buffer, _IOFBF, sizeof buffer);
  JournalWriter writer(file, records, argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1);
  writer.Header(argc > 4 ? argv[4] : "0012", argc > 5 ? argv[5] : "0045");
  writer.Receipts();
  // A failing fclose, which flushes the last buffered part, also gives 1.
  return std::fclose(file) == 0 ? 0 : 1;
}
