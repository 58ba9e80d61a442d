/*
 * Checks a journal file line by line against the layout its conversion expects, and collects
 * findings instead of stopping at the first fault. JournalChecker reads the fixed header lines and
 * then the records up to the end line. Along the way it tracks record numbering, the conversion's
 * blocks, the open receipt with its goods total, and the moment of each receipt end. Afterwards it
 * reports numbering gaps and stable-sorts the findings by line. Every finding is counted by kind,
 * but only the first `kept` are stored, and any refusal clears `convertible`. A failed read
 * replaces the whole check with one that holds only the read error.
 */
#include "journal_check.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>
#include <utility>

#include "cp1251.h"
#include "digits.h"
#include "exact_amounts.h"
#include "journal_check_texts.h"
#include "journal_layout.h"
#include "line_reader.h"
#include "padded_fields.h"
#include "record_conversion.h"
#include "record_numbering.h"

namespace lmk {

namespace {

using Kind = JournalFindingKind;
using Status = LineReader::Status;

constexpr auto kHeaderTitle = cp1251("Электронный журнал на Арнис ЛМК");
constexpr auto kHeaderTerminal = cp1251("Терминал      : ");
constexpr auto kHeaderShift = cp1251("Закрытие смены: ");
constexpr auto kHeaderDate = cp1251("Дата выгрузки : ");
constexpr auto kHeaderTime = cp1251("Время выгрузки: ");
constexpr std::size_t kHeaderNumberAt = 16;
constexpr std::size_t kLabelLength = 16;
constexpr std::size_t kReceiptNumberAt = 7;
constexpr std::size_t kReceiptNumberLength = 5;
constexpr std::size_t kRecordNumberLength = 6;

// The day limits allow 29 February for every year, and the next check rejects it unless the
// two-digit year is a multiple of 4: 29.02.23 fails, while 29.02.24 passes.
bool ValidMoment(std::uint64_t day, std::uint64_t month, std::uint64_t year, std::uint64_t hour,
                 std::uint64_t minute) {
  constexpr std::uint64_t kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is checked before it indexes kDays, so a month of 0 or 13 never reads outside the
  // table.
  if (month < 1 || month > 12 || day < 1 || day > kDays[month - 1]) return false;
  if (month == 2 && day == 29 && year % 4 != 0) return false;  // 20YY: every fourth year is leap
  return hour < 24 && minute < 60;
}

// The dd.mm.yy of header line 4.
bool ValidUnloadDate(std::string_view date) {
  // "31.12.24" passes, "31.04.24" fails on the day, and "1.2.2024" fails on the layout because its
  // third character is not a dot.
  if (date.size() != 8 || date[2] != '.' || date[5] != '.') return false;
  const auto day = DigitsValue(date.substr(0, 2));
  const auto month = DigitsValue(date.substr(3, 2));
  const auto year = DigitsValue(date.substr(6, 2));
  return day && month && year && ValidMoment(*day, *month, *year, 0, 0);
}

// A record number: six digits at the start.
bool RecordNumber(std::string_view record, std::uint32_t& number) {
  std::uint64_t value = 0;
  if (record.size() < kRecordNumberLength || !ParseDigits(record.substr(0, kRecordNumberLength), value)) return false;
  // Six digits are at most 999999, so narrowing to 32 bits loses nothing.
  number = static_cast<std::uint32_t>(value);
  return true;
}

// Stops at the largest uint64_t instead of wrapping, so a huge goods sum cannot wrap around to a
// small total that happens to match.
std::uint64_t SaturatingSum(std::uint64_t a, std::uint64_t b) {
  return a > std::numeric_limits<std::uint64_t>::max() - b ? std::numeric_limits<std::uint64_t>::max() : a + b;
}

JournalFinding Finding(JournalFindingKind kind, std::uint64_t line, std::optional<std::uint32_t> record,
                       std::string message) {
  JournalFinding finding;
  finding.kind = kind;
  finding.line = line;
  finding.record = record;
  finding.message = std::move(message);
  return finding;
}

// Why a journal stops short of its receipt's end.
enum class Unended { kByNextReceipt, kByJournalEnd, kByFileEnd };

class JournalChecker {
 public:
  // The reader, the name and the check are held by reference and must outlive the checker.
  JournalChecker(LineReader& reader, const std::filesystem::path& name, std::size_t kept, JournalCheck& check)
      : reader_(reader), name_(name), kept_(kept), check_(check) {}

  // False when a read failed; `error` is then its errno.
  bool Run(int& error) {
    check_.convertible = true;
    // Records are read only after a header that ended normally. A short header, or a read that
    // fails inside it, stops the check there.
    if (ReadHeader()) ReadRecords();
    if (failed_) {
      error = error_;
      return false;
    }
    // Gaps can only be known once every number has been taken.
    ReportGaps();
    // A stable sort keeps findings on the same line in the order they were added, while the gaps,
    // which are added last, still land among the others by line.
    std::stable_sort(check_.findings.begin(), check_.findings.end(),
                     [](const JournalFinding& a, const JournalFinding& b) { return a.line < b.line; });
    return true;
  }

 private:
  // The next piece of a line, cut where the conversion cuts it.
  void Next() {
    // A piece starts a line unless the piece before it was cut. line_ therefore counts lines, not
    // pieces: a line cut into three pieces adds one.
    startsLine_ = status_ != Status::kCut;
    status_ = reader_.Next(piece_, kJournalLineLimit);
    if (status_ != Status::kEnd && startsLine_) ++line_;
    if ((status_ == Status::kEnd || status_ == Status::kEndInside) && reader_.failed()) {
      // errno is saved at the moment the failed end is seen, before any later call can change it.
      error_ = errno;
      failed_ = true;
    }
  }
  bool AtEnd() const { return status_ == Status::kEnd || status_ == Status::kEndInside; }

  // Counts a finding and keeps it while there is room; `make` builds it only then.
  template <class Make>
  void Add(Kind kind, Make&& make) {
    ++check_.found;
    ++check_.foundOfKind[static_cast<std::size_t>(kind)];
    // Past `kept`, the finding is counted but `make` never runs, so its message is never
    // formatted.
    if (check_.findings.size() >= kept_) return;
    JournalFinding finding = make();
    // The kind is set here, whatever `make` put there.
    finding.kind = kind;
    check_.findings.push_back(std::move(finding));
  }
  void Add(Kind kind, std::uint64_t line, std::optional<std::uint32_t> record, std::string message) {
    Add(kind, [&] { return Finding(kind, line, record, std::move(message)); });
  }
  // A finding about the open receipt, which it names.
  void AddForReceipt(Kind kind, std::string message) {
    Add(kind, [&] {
      JournalFinding finding = Finding(kind, line_, record_, std::move(message));
      finding.receipt = check_texts::Shown(receipt_.number());
      return finding;
    });
  }
  void Refused(Kind kind, std::uint64_t line, std::string message) {
    // A refusal clears convertible and is also stored as an ordinary finding.
    check_.convertible = false;
    Add(kind, line, record_, std::move(message));
  }

  // ---- the header

  bool ReadHeader() {
    for (std::size_t index = 1; index <= kJournalHeaderLines; ++index) {
      Next();
      if (failed_) return false;
      if (AtEnd()) {
        // A plain end with nothing read means the file ended before this header line, so the
        // finding points at the line after the last one; an end inside a line points at that
        // partial line.
        const bool empty = status_ == Status::kEnd;
        Refused(Kind::kHeader, empty ? line_ + 1 : line_, check_texts::ShortHeader(index, empty));
        return false;
      }
      // An overlong header line is refused, its remaining pieces are skipped, and its index passes
      // without any check of its text.
      if (status_ == Status::kCut) {
        Refused(Kind::kHeader, line_, check_texts::LongHeaderLine());
        while (status_ == Status::kCut) Next();
        if (failed_) return false;
        if (AtEnd()) return false;  // that line was all the file had left
        continue;
      }
      HeaderLine(index, RecordText(piece_));
    }
    NameAgainstHeader();
    return true;
  }

  void HeaderLine(std::size_t index, std::string_view text) {
    switch (index) {
      case 1:
        // A wrong title is only noted; it does not make the journal unconvertible.
        if (text != kHeaderTitle.view()) Add(Kind::kHeader, line_, {}, check_texts::NotTitle(text));
        break;
      case 2: HeaderNumber(index, text, kHeaderTerminal.view(), terminal_, check_.terminal); break;
      case 3:
        HeaderNumber(index, text, kHeaderShift.view(), shift_, check_.shift);
        // A shift of 0000 is noted as a shift finding, not as a refusal.
        if (shift_ == "0000") Add(Kind::kShift, line_, {}, check_texts::NoShiftClosed());
        break;
      case 4:
        // The label and the date after it are checked together, and either failing gives one
        // finding that quotes the whole line.
        if (text.substr(0, kLabelLength) != kHeaderDate.view() || !ValidUnloadDate(text.substr(kLabelLength))) {
          Add(Kind::kHeader, line_, {}, check_texts::NotUnloadDate(text));
        }
        break;
      default:
        if (text.substr(0, kLabelLength) != kHeaderTime.view()) Add(Kind::kHeader, line_, {}, check_texts::NotUnloadTime(text));
        break;
    }
  }

  // Lines 2 and 3: four digits at positions 16-19 or the conversion refuses the journal.
  void HeaderNumber(std::size_t index, std::string_view text, std::string_view label, std::string& digits,
                    std::string& shown) {
    // A line shorter than 20 characters gives an empty number, which then fails the digit check.
    const auto number = text.size() < kHeaderNumberAt + 4 ? std::string_view() : text.substr(kHeaderNumberAt, 4);
    // The number is shown even when it is bad, so the report names what was found.
    shown = check_texts::Shown(number);
    if (number.size() != 4 || !AllDigits(number)) {
      Refused(Kind::kHeader, line_, check_texts::HeaderNumberNotDigits(index, text));
      return;
    }
    digits.assign(number);
    // Good digits are kept even with a wrong label or text past position 19; the line is then only
    // noted.
    if (text.size() != kHeaderNumberAt + 4 || text.substr(0, kLabelLength) != label) {
      Add(Kind::kHeader, line_, {}, check_texts::NotHeaderLine(index, text));
    }
  }

  // The report takes the journal's name, and the summary finds the report of a shift by
  // the terminal and shift in that name.
  void NameAgainstHeader() {
    if (terminal_.empty() || shift_.empty()) return;
    const std::string file = name_.filename().string();
    // The stem is everything before the first dot: "00120345.lmk" matches terminal 0012 and shift
    // 0345.
    const std::string_view stem = std::string_view(file).substr(0, file.find('.'));
    // Stems that are not eight characters long are not compared.
    if (stem.size() != 8 || stem == terminal_ + shift_) return;
    const std::uint64_t line = stem.substr(0, 4) != terminal_ ? 2 : 3;
    Add(Kind::kHeader, line, {}, check_texts::NameAgainstHeader(file, terminal_, shift_));
  }

  // ---- the records

  void ReadRecords() {
    for (;;) {
      Next();
      if (failed_) return;
      // A plain end means the file stopped at a line boundary without an end line.
      if (status_ == Status::kEnd) return NoEndLine(false);
      if (IsJournalEndLine(piece_)) return EndLine();
      if (status_ == Status::kEndInside) {
        if (piece_.size() == kJournalEndLineLength) return EndLine();  // the end line without CR LF
        // A partial last line that starts a line is still checked as a record before the missing
        // end line is reported.
        if (startsLine_) Record();
        return NoEndLine(true);
      }
      if (startsLine_) {
        Record();
      } else {
        // A continuation piece of a cut record only feeds the damage check and block counting, not
        // numbering or receipts.
        const auto rest = Padded(RecordText(piece_));
        Block(rest, FindRecordFaultInPlace(rest));
      }
    }
  }

  // The record in storage of its own with readable bytes behind it.
  std::string_view Padded(std::string_view record) {
    // The copy goes into padded_, whose slack past kJournalLineLimit gives the in-place readers
    // bytes to read behind the record.
    std::memcpy(padded_.data(), record.data(), record.size());
    return {padded_.data(), record.size()};
  }

  void Record() {
    ++check_.records;
    const auto record = Padded(RecordText(piece_));
    std::uint32_t number = 0;
    // Cleared first, so a record without a readable number carries none over from the line before.
    record_.reset();
    if (RecordNumber(record, number)) {
      record_ = number;
      Numbered(number);
    } else {
      Add(Kind::kNumberUnreadable, line_, {}, check_texts::UnreadableNumber(record.substr(0, kRecordNumberLength)));
    }
    const RecordFault fault = FindRecordFaultInPlace(record);
    if (fault != RecordFault::kNone) Add(Kind::kDamaged, line_, record_, check_texts::Damaged(fault, record));
    // An overlong record is damaged even when its first piece reads well.
    if (status_ == Status::kCut) Add(Kind::kDamaged, line_, record_, check_texts::LongRecordLine());
    Receipt(record, fault);
    Block(record, fault);
  }

  void Numbered(std::uint32_t number) {
    // A repeated number is reported with the line that first had it, and an out-of-order number
    // with the number before it.
    const auto taken = numbering_.Take(number, line_);
    if (taken.verdict == RecordNumbering::Verdict::kRepeated) {
      Add(Kind::kNumberRepeated, line_, number, check_texts::Repeated(taken.earlierLine));
    } else if (taken.verdict == RecordNumbering::Verdict::kOutOfOrder) {
      Add(Kind::kNumberOrder, line_, number, check_texts::OutOfOrder(taken.previous));
    }
  }

  // The conversion's blocks: lines up to a receipt end, refused when one of them is.
  void Block(std::string_view record, RecordFault fault) {
    // One damaged line taints its whole block up to the next Z line, and that Z line then refuses
    // the journal.
    if (fault != RecordFault::kNone) blockRefused_ = true;
    // A Z at the type position closes a block and resets the count. A block that reaches
    // kJournalBlockLines lines without one is refused once, at exactly that line.
    if (record.size() > kJournalTypePosition && record[kJournalTypePosition] == 'Z') {
      if (blockRefused_) check_.convertible = false;
      blockRefused_ = false;
      blockLines_ = 0;
    } else if (++blockLines_ == kJournalBlockLines) {
      Refused(Kind::kDamaged, line_, check_texts::LongBlock(kJournalBlockLines));
    }
  }

  void EndLine() {
    check_.endLine = true;
    record_.reset();
    std::uint32_t number = 0;
    if (RecordNumber(piece_, number)) {
      record_ = number;
      Numbered(number);
    } else {
      Add(Kind::kNumberUnreadable, line_, {}, check_texts::UnreadableEndNumber(piece_.substr(0, kRecordNumberLength)));
    }
    // A receipt still open at the end line is reported as cut short by it.
    if (receipt_.open) ReceiptWithoutEnd(Unended::kByJournalEnd, {});
    // The conversion stops at the end line: whatever follows is never read.
    std::uint64_t firstAfter = 0;
    std::uint64_t after = 0;
    while (!AtEnd()) {
      Next();
      if (failed_) return;
      // Only starts of lines are counted, so a cut line after the end counts once.
      if (status_ == Status::kEnd || !startsLine_) continue;
      if (after++ == 0) firstAfter = line_;
    }
    if (after > 0) Add(Kind::kEnd, firstAfter, {}, check_texts::LinesAfterEnd(after));
  }

  void NoEndLine(bool insideLine) {
    // A journal without its end line is always refused.
    check_.convertible = false;
    if (receipt_.open) ReceiptWithoutEnd(Unended::kByFileEnd, {});
    // Inside a line, the finding points at that partial line; otherwise it points at the line
    // after the last one.
    Add(Kind::kEnd, insideLine ? line_ : line_ + 1, {}, check_texts::NoEndLine(insideLine));
  }

  void ReportGaps() {
    // With an end line, numbering is expected from 1, so missing leading numbers are gaps too;
    // without one, gaps are sought only from the lowest number seen.
    const std::uint32_t from = check_.endLine ? 1 : numbering_.lowest();
    numbering_.ForEachGap(from, [&](std::uint32_t first, std::uint32_t last, std::uint32_t next, std::uint64_t line) {
      Add(Kind::kNumberGap, [&] {
        JournalFinding finding = Finding(Kind::kNumberGap, line, next, check_texts::Gap(first, last));
        finding.missingFrom = first;
        finding.missingTo = last;
        return finding;
      });
    });
  }

  // ---- receipts and their dates

  void Receipt(std::string_view record, RecordFault fault) {
    if (record.size() < kReceiptNumberAt + kReceiptNumberLength) return;  // damaged, told already
    const auto number = record.substr(kReceiptNumberAt, kReceiptNumberLength);
    // A new receipt number while a receipt is open closes the old one as unended, and the new one
    // starts on the next line of code.
    if (receipt_.open && number != receipt_.number()) ReceiptWithoutEnd(Unended::kByNextReceipt, number);
    if (!receipt_.open) StartReceipt(number);
    const RecordRole role = RoleOfType(record[kJournalTypePosition]);
    if (role == RecordRole::kReceiptEnd) return CloseReceipt(record, fault);
    // A damaged line makes the receipt's total uncomparable but leaves the receipt open.
    if (fault != RecordFault::kNone) {
      receipt_.comparable = false;
      return;
    }
    if (role != RecordRole::kGoods && role != RecordRole::kStorno) {
      receipt_.comparable = false;  // how an adjustment or annulment enters the total is not fixed
      return;
    }
    std::uint64_t amount = 0;
    // The amount of a storno line is still parsed, so that a missing amount is reported before the
    // line stops the comparison.
    if (!GoodsLineAmountInPlace(record, amount)) {
      receipt_.comparable = false;
      AddForReceipt(Kind::kReceiptTotal, check_texts::GoodsLineWithoutAmount());
      return;
    }
    if (role == RecordRole::kStorno) {
      receipt_.comparable = false;  // likewise a storno line
      return;
    }
    // Only goods lines with a readable amount add to the sum.
    receipt_.goods = SaturatingSum(receipt_.goods, amount);
  }

  void StartReceipt(std::string_view number) {
    ++check_.receipts;
    receipt_.open = true;
    // Copies exactly five characters; Receipt calls this only after checking that the record is
    // long enough.
    std::memcpy(receipt_.digits.data(), number.data(), kReceiptNumberLength);
    receipt_.firstLine = line_;
    receipt_.firstRecord = record_;
    receipt_.goods = 0;
    receipt_.comparable = true;
  }

  void ReceiptWithoutEnd(Unended why, std::string_view next) {
    receipt_.open = false;
    const std::string receipt = check_texts::Shown(receipt_.number());
    Add(Kind::kReceiptEnd, [&] {
      // The finding points at the receipt's first line and record, not at the place where it was
      // cut short.
      JournalFinding finding = Finding(Kind::kReceiptEnd, receipt_.firstLine, receipt_.firstRecord, {});
      switch (why) {
        case Unended::kByNextReceipt: finding.message = check_texts::ReceiptEndedByNext(receipt, check_texts::Shown(next)); break;
        case Unended::kByJournalEnd: finding.message = check_texts::ReceiptEndedByJournalEnd(receipt); break;
        case Unended::kByFileEnd: finding.message = check_texts::ReceiptEndedByFileEnd(receipt); break;
      }
      finding.receipt = receipt;
      return finding;
    });
  }

  void CloseReceipt(std::string_view record, RecordFault fault) {
    receipt_.open = false;
    if (fault != RecordFault::kNone) return;  // damaged, told already
    std::uint64_t total = 0;
    ReceiptEndAmountInPlace(record, total);
    // Every comparable receipt counts as compared, whether or not the totals agree.
    if (receipt_.comparable) ++check_.totalsCompared;
    if (receipt_.comparable && total != receipt_.goods) {
      Add(Kind::kReceiptTotal, [&] {
        const std::string receipt = check_texts::Shown(receipt_.number());
        JournalFinding finding = Finding(Kind::kReceiptTotal, line_, record_, check_texts::TotalAgainstGoods(receipt, total, receipt_.goods));
        finding.receipt = receipt;
        finding.receiptTotal = total;
        finding.goodsSum = receipt_.goods;
        return finding;
      });
    }
    // Only an undamaged receipt end is dated.
    ReceiptMoment(record);
  }

  // Positions 12-21 of a receipt end: HHMM and DDMMYY.
  void ReceiptMoment(std::string_view record) {
    std::uint64_t time = 0;
    std::uint64_t date = 0;
    const char* at = record.data() + 12;
    const bool digits = padded::FixedDigits(at, 4, time) && padded::FixedDigits(at + 4, 6, date);
    // DDMMYY is split by arithmetic: 150324 gives day 15, month 3 and year 24.
    const std::uint64_t day = date / 10000;
    const std::uint64_t month = date / 100 % 100;
    const std::uint64_t year = date % 100;
    if (!digits || !ValidMoment(day, month, year, time / 100, time % 100)) {
      AddForReceipt(Kind::kShift, check_texts::ImpossibleMoment(check_texts::Shown(receipt_.number()), {at, 10}));
      return;
    }
    // Minutes on a scale where every month has 31 days. It is not a true count of minutes, but it
    // is ordered like the moments themselves, and its quotient by 1440, (year*12+month)*31+day, is
    // unique per date.
    const std::uint64_t key = (((year * 12 + month) * 31 + day) * 24 + time / 100) * 60 + time % 100;
    const std::uint64_t dayKey = key / (24 * 60);
    if (lastMoment_ && key < *lastMoment_) {
      AddForReceipt(Kind::kShift, check_texts::ClosedBeforePrevious(check_texts::Shown(receipt_.number()), {at, 10},
                                                             {lastMomentText_.data(), 10}));
    }
    // A shift is counted whenever the date differs from the previous receipt's, so returning to an
    // earlier day counts again.
    if (!lastMoment_ || dayKey != *lastMoment_ / (24 * 60)) ++check_.shifts;
    lastMoment_ = key;
    // The text is kept to quote in a later finding about a receipt closed earlier than this one.
    std::memcpy(lastMomentText_.data(), at, 10);
  }

  LineReader& reader_;
  const std::filesystem::path& name_;
  std::size_t kept_;
  JournalCheck& check_;

  Status status_ = Status::kLine;
  std::string_view piece_;
  bool startsLine_ = true;
  std::uint64_t line_ = 0;
  bool failed_ = false;
  int error_ = 0;

  std::array<char, kJournalLineLimit + kRecordSlack> padded_{};
  std::optional<std::uint32_t> record_;  // the number of the record on the current line
  std::string terminal_;  // four digits of header lines 2 and 3, when they are
  std::string shift_;

  RecordNumbering numbering_;
  // Set by any damaged line since the last Z line.
  bool blockRefused_ = false;
  // Lines since the last Z line.
  std::size_t blockLines_ = 0;

  struct OpenReceipt {
    bool open = false;
    std::array<char, kReceiptNumberLength> digits{};
    std::uint64_t firstLine = 0;
    std::optional<std::uint32_t> firstRecord;
    std::uint64_t goods = 0;  // the sum of its goods lines, in kopecks
    bool comparable = true;   // nothing but goods lines with amounts so far
    std::string_view number() const { return {digits.data(), digits.size()}; }
  } receipt_;
  std::optional<std::uint64_t> lastMoment_;  // in minutes, of the last dated receipt
  std::array<char, 10> lastMomentText_{};
};

// A check holding only the journal's name and the read error, with no counts or findings.
JournalCheck Unreadable(const std::filesystem::path& journal, int error, bool whileReading) {
  JournalCheck check;
  check.journal = journal.string();
  check.readError = check_texts::CannotRead(check.journal, std::generic_category().message(error), whileReading);
  return check;
}

}  // namespace

std::string_view JournalFindingKindName(JournalFindingKind kind) {
  static constexpr std::array<std::string_view, kJournalFindingKinds> kNames = {
      "header", "end", "gap", "repeat", "order", "number", "receipt_end", "receipt_total", "shift", "damaged"};
  // The names are indexed by the enum's value, so they must stay in the order of
  // JournalFindingKind.
  return kNames[static_cast<std::size_t>(kind)];
}

JournalCheck CheckJournalFile(const std::filesystem::path& journal, std::size_t kept) {
  std::error_code ignored;
  // A folder is refused with EISDIR before any open; an error from this check itself is ignored,
  // and opening then decides.
  if (std::filesystem::is_directory(journal, ignored)) {
    return Unreadable(journal, static_cast<int>(std::errc::is_a_directory), false);
  }
  LineReader reader;
  // errno is cleared so that a failed open that sets no errno falls back to EIO.
  errno = 0;
  if (!reader.Open(journal)) return Unreadable(journal, errno != 0 ? errno : EIO, false);
  JournalCheck check;
  check.journal = journal.string();
  int error = 0;
  // A failure here happened after the file opened, which the message tells apart from a failed
  // open.
  if (!JournalChecker(reader, journal, kept, check).Run(error)) return Unreadable(journal, error != 0 ? error : EIO, true);
  return check;
}

JournalCheck CheckJournalText(std::string_view content, const std::filesystem::path& name, std::size_t kept) {
  LineReader reader;
  reader.OpenBytes(content);
  JournalCheck check;
  check.journal = name.string();
  int error = 0;
  JournalChecker(reader, name, kept, check).Run(error);  // a text in memory has no read to fail
  return check;
}

}  // namespace lmk
