/*
 * Builds the UTF-8 messages of the journal check, one function per finding, each without its line
 * and record number. Bytes quoted from the journal pass through Shown, amounts in kopecks through
 * Money, and receipt-end moments through Moment. Findings that stop the conversion append one of
 * two shared endings: the conversion will not accept the journal, or it will end its report with
 * "Bad". Six also serves the renderings for record numbers.
 */
#include "journal_check_texts.h"

#include <cstdio>

#include "cp1251.h"
#include "exact_amounts.h"

namespace lmk {

namespace check_texts {

namespace {

// Endings appended to messages whose finding stops the conversion or makes it end with "Bad".
constexpr std::string_view kRefusesJournal = "; преобразование не примет журнал";
constexpr std::string_view kEndsWithBad = "; преобразование закончит отчёт строкой «Bad»";

// Puts journal bytes, after Shown, between guillemets so blanks and control bytes stay visible.
std::string Quoted(std::string_view cp1251Bytes) { return "«" + Shown(cp1251Bytes) + "»"; }

// Splits kopecks into rubles, written by NumberDigits, and exactly two kopeck digits. For 123405,
// it writes NumberDigits(1234) followed by ".05".
std::string Money(std::uint64_t kopecks) {
  char cents[4];
  std::snprintf(cents, sizeof cents, "%02u", static_cast<unsigned>(kopecks % 100));
  return NumberDigits(kopecks / 100) + "." + cents;
}

// HHMMDDMMYY of a receipt end as the report dates it: DD.MM.20YY HH:MM.
std::string Moment(std::string_view moment) {
  // Each two-character part passes through Shown, so stray bytes stay visible. For "1430250324" it
  // returns "25.03.2024 14:30": day from 4, month from 6, year from 8, hour from 0, minute from 2.
  const auto part = [&](std::size_t at) { return Shown(moment.substr(at, 2)); };
  return part(4) + "." + part(6) + ".20" + part(8) + " " + part(0) + ":" + part(2);
}

std::string_view HeaderLabel(std::size_t index) {
  // Index 2 gets the terminal label; every other index, in practice 3, gets the shift-closure
  // label.
  return index == 2 ? "Терминал      : " : "Закрытие смены: ";
}

}  // namespace

std::string Six(std::uint64_t number) {
  char text[24];
  // %06llu pads to six digits but does not cut, so 1234567 stays seven digits. The 24-byte buffer
  // holds any 64-bit value.
  std::snprintf(text, sizeof text, "%06llu", static_cast<unsigned long long>(number));
  return text;
}

std::string Shown(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  // Each byte is handled alone. Control bytes and DEL become <XX> in uppercase hex, so CR becomes
  // <0D>. ASCII is copied as it is. Any byte from 0x80 up is converted one at a time from
  // Windows-1251, where each character is a single byte. The reserve is only a lower bound,
  // because letters grow to two bytes in UTF-8.
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char code[8];
      std::snprintf(code, sizeof code, "<%02X>", byte);
      text += code;
    } else if (byte < 0x80) {
      text += c;
    } else {
      text += Cp1251ToUtf8(std::string_view(&c, 1));
    }
  }
  return text;
}

std::string ShortHeader(std::size_t index, bool beforeLine) {
  // An index of 1 before its line means the file held nothing at all.
  if (index == 1 && beforeLine) return "файл пуст: нет заголовка журнала" + std::string(kRefusesJournal);
  return "заголовок неполон: файл кончился " + std::string(beforeLine ? "перед его строкой " : "посреди его строки ") +
         std::to_string(index) + " из 5" + std::string(kRefusesJournal);
}

std::string LongHeaderLine() {
  return "строка заголовка длиннее 100 знаков вместе с концом строки" + std::string(kRefusesJournal);
}

std::string NotTitle(std::string_view line) {
  return "первая строка не «Электронный журнал на Арнис ЛМК», а " + Quoted(line);
}

std::string HeaderNumberNotDigits(std::size_t index, std::string_view line) {
  // A line shorter than 16 quotes nothing. A line of 16 to 19 bytes quotes only what it has, since
  // substr shortens the count.
  const auto number = line.size() < 16 ? std::string_view() : line.substr(16, 4);
  return std::string(index == 2 ? "номер терминала" : "номер закрытия смены") + " (позиции 16-19) не из 4 цифр: " +
         Quoted(number) + std::string(kRefusesJournal);
}

std::string NotHeaderLine(std::size_t index, std::string_view line) {
  return "ожидалось «" + std::string(HeaderLabel(index)) + "» и 4 цифры, в файле " + Quoted(line);
}

std::string NotUnloadDate(std::string_view line) {
  return "ожидалось «Дата выгрузки : » и дата дд.мм.гг, в файле " + Quoted(line);
}

std::string NotUnloadTime(std::string_view line) {
  return "ожидалось «Время выгрузки: » и время, в файле " + Quoted(line);
}

std::string NameAgainstHeader(std::string_view file, std::string_view terminal, std::string_view shift) {
  return "имя файла «" + std::string(file) + "» не совпадает с заголовком (терминал " + std::string(terminal) +
         ", закрытие смены " + std::string(shift) +
         "): отчёт получит имя файла, и общий отчёт отнесёт его к другой смене или терминалу";
}

std::string NoEndLine(bool insideLine) {
  return std::string(insideLine ? "файл обрывается посреди строки, строки конца журнала нет: выгрузка прервана"
                                : "нет строки конца журнала: выгрузка частичная или прервана") +
         std::string(kEndsWithBad);
}

std::string LinesAfterEnd(std::uint64_t count) {
  return "после строки конца журнала ещё строк: " + std::to_string(count) + "; преобразование их не читает";
}

std::string Gap(std::uint32_t first, std::uint32_t last) {
  if (first == last) return "нет записи " + Six(first);
  // A range also gives its count, inclusive: 5 to 7 gives "000005-000007 (3)".
  return "нет записей " + Six(first) + "-" + Six(last) + " (" + std::to_string(last - first + 1) + ")";
}

std::string Repeated(std::uint64_t earlierLine) {
  return "номер записи повторяется: он уже был в строке " + std::to_string(earlierLine);
}

std::string OutOfOrder(std::uint32_t previous) { return "запись не на своём месте: идёт после записи " + Six(previous); }

std::string UnreadableNumber(std::string_view digits) { return "номер записи не читается: " + Quoted(digits); }

std::string UnreadableEndNumber(std::string_view digits) {
  return "номер в строке конца журнала не читается: " + Quoted(digits);
}

std::string ReceiptEndedByNext(std::string_view receipt, std::string_view next) {
  return "чек " + std::string(receipt) + " не закрыт записью Z: за ним идёт чек " + std::string(next) +
         "; преобразование отнесёт его строки к следующему чеку";
}

std::string ReceiptEndedByJournalEnd(std::string_view receipt) {
  return "чек " + std::string(receipt) + " не закрыт записью Z до конца журнала; преобразование его пропустит";
}

std::string ReceiptEndedByFileEnd(std::string_view receipt) {
  return "чек " + std::string(receipt) + " не закрыт записью Z: файл кончился";
}

std::string TotalAgainstGoods(std::string_view receipt, std::uint64_t total, std::uint64_t goods) {
  return "итог чека " + std::string(receipt) + " " + Money(total) + " не равен сумме его строк товара " + Money(goods);
}

std::string GoodsLineWithoutAmount() {
  return "у строки товара нет суммы: цена или количество не число, итог чека не сверить";
}

std::string NoShiftClosed() {
  return "закрытие смены 0000: ни одна смена не закрыта, а такой журнал выгрузка не пишет";
}

std::string ImpossibleMoment(std::string_view receipt, std::string_view moment) {
  return "у чека " + std::string(receipt) + " невозможные дата и время закрытия: " + Moment(moment);
}

std::string ClosedBeforePrevious(std::string_view receipt, std::string_view moment, std::string_view previous) {
  return "чек " + std::string(receipt) + " закрыт " + Moment(moment) + ", раньше чека перед ним (" + Moment(previous) +
         ")";
}

std::string Damaged(RecordFault fault, std::string_view record) {
  std::string reason;
  switch (fault) {
    // kNone leaves the reason empty, so only the lead-in is returned.
    case RecordFault::kNone: break;
    case RecordFault::kNoType: reason = "в ней меньше 7 знаков, нет типа"; break;
    case RecordFault::kUnknownType: reason = "неизвестный тип " + Quoted(record.substr(6, 1)); break;
    case RecordFault::kTooShort:
      // Compares the last position the type reads, LengthOfType minus one, with the record's last
      // position. A type reading 40 bytes on a 30-byte record gives "0-39" against "0-29".
      reason = "тип " + Quoted(record.substr(6, 1)) + " читает позиции 0-" + std::to_string(LengthOfType(record[6]) - 1) +
               ", а в записи только 0-" + std::to_string(record.size() - 1);
      break;
    case RecordFault::kSeparator: reason = "«;» или CR в поле, которое читает её тип"; break;
    case RecordFault::kAmountNotNumber:
      reason = "сумма чека (позиции 24-33) не число: " + Quoted(record.substr(24, 10));
      break;
    case RecordFault::kRateNotNumber:
      reason = "ставка налога (позиции 88-91) не число: " + Quoted(record.substr(88, 4));
      break;
  }
  return "преобразование не примет запись: " + reason;
}

std::string LongRecordLine() {
  return "строка длиннее 100 знаков вместе с концом строки: её остаток преобразование прочтёт как отдельную "
         "запись и не примет";
}

std::string LongBlock(std::size_t lines) {
  return std::to_string(lines) + " строк подряд без записи Z: столько строк одного чека преобразование не примет";
}

std::string CannotRead(std::string_view file, std::string_view reason, bool whileReading) {
  // `whileReading` separates a read that stopped partway through from a file that could not be
  // read at all.
  return (whileReading ? "чтение журнала «" : "не могу прочитать журнал «") + std::string(file) +
         (whileReading ? "» прервалось: " : "»: ") + std::string(reason);
}

}  // namespace check_texts

}  // namespace lmk
