/*
 * Builds journal text and expected report lines for the report tests. GoodsRecord,
 * AdjustmentRecord and ReceiptEndRecord join fixed-width digit fields into single records without
 * padding. Lines joins records with CRLF, and JournalHeader supplies the five header lines in
 * cp1251. GoldenRecords, GoldenJournal and GoldenReportLines form one matched set, so a change to
 * any golden record must be carried into the expected lines by hand.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cp1251.h"

namespace lmk::test {

// The abort flag of work nobody stops.
inline constexpr int kNoAbort = 0;

// Journal records as the unload writes them, positions as the terminal sends them.

// S, K, R, V, C, T: price (10 digits), quantity (6), department (2), goods code (8).
inline std::string GoodsRecord(std::string_view number, char type, std::string_view receipt,
                               std::string_view price, std::string_view quantity,
                               std::string_view department, std::string_view code = "00000000") {
  // Full-width arguments give 6+1+5+10+6+2+8 = 38 characters. Nothing is padded or checked, so a
  // short argument makes a short record, which the tests use to build refused input.
  return std::string(number) + type + std::string(receipt) + std::string(price) +
         std::string(quantity) + std::string(department) + std::string(code);
}

// D, N, M, X: an amount of 10 digits.
inline std::string AdjustmentRecord(std::string_view number, char type, std::string_view receipt,
                                    std::string_view amount) {
  // Full-width arguments give 6+1+5+10 = 22 characters.
  return std::string(number) + type + std::string(receipt) + std::string(amount);
}

// The defaults describe receipt 00047 with a total of 100.00 in group one and no tax rate. Each
// string must keep its width for the record to stay 92 characters.
struct ReceiptEnd {
  std::string number = "000005";
  std::string receipt = "00047";
  std::string time = "1420";
  std::string date = "050309";
  std::string operatorNumber = "03";
  std::string amount = "0000010000";
  std::string groups[4] = {"0000010000", "0000000000", "0000000000", "0000000000"};
  std::string further = "0000000000";
  std::string rate = "0000";
};

// "Z": 92 characters.
inline std::string ReceiptEndRecord(const ReceiptEnd& end) {
  std::string record = end.number + "Z" + end.receipt + end.time + end.date + end.operatorNumber + end.amount;
  for (const auto& group : end.groups) record += group;
  // Fields run number, Z, receipt, time, date, operator, total and four groups, then further, a
  // fixed 0000 and rate: 6+1+5+4+6+2+10+40+10+4+4 = 92.
  return record + end.further + "0000" + end.rate;
}

// The five header lines of a journal file.
inline std::string JournalHeader(std::string_view terminal = "0012", std::string_view shift = "0045") {
  // Only the terminal and shift vary. The fixed text goes through cp1251 so the bytes match the
  // unloaded file.
  return cp1251("Электронный журнал на Арнис ЛМК\r\n").str() +
         cp1251("Терминал      : ").str() + std::string(terminal) + "\r\n" +
         cp1251("Закрытие смены: ").str() + std::string(shift) + "\r\n" +
         cp1251("Дата выгрузки : 05.03.09\r\n").str() +
         cp1251("Время выгрузки: 14:25:00\r\n").str();
}

// Every line, the last included, ends with CRLF; an empty list gives an empty string.
inline std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// Three receipts: a sale with a storno, a discount and tax; a return with tax group 2 and
// no tax; a sale with a markup, an extra charge, a closing record and 10% tax.
inline std::vector<std::string> GoldenRecords() {
  // Record numbers run 1 to 15 without gaps, so each end's number (5, 10, 15) is set to its place
  // in the list.
  ReceiptEnd sale;
  sale.number = "000005";
  sale.amount = "0000002001";
  sale.groups[0] = "0000002001";
  sale.further = "0000002500";
  sale.rate = "1800";
  ReceiptEnd refund;
  refund.number = "000010";
  refund.receipt = "00048";
  refund.time = "1535";
  refund.date = "060309";
  refund.operatorNumber = "12";
  refund.amount = "0000000848";
  refund.groups[0] = "0000000000";
  refund.groups[1] = "0000000848";
  ReceiptEnd small;
  small.number = "000015";
  small.receipt = "00049";
  small.time = "0905";
  small.date = "070309";
  small.operatorNumber = "01";
  small.amount = "0000000450";
  small.groups[0] = "0000000450";
  small.further = "0000000500";
  small.rate = "1000";
  // The bare 12-character record 000014A00049 is a closing record and becomes the type 56 line.
  return {
      GoodsRecord("000001", 'S', "00047", "0000001234", "001500", "03"),
      GoodsRecord("000002", 'K', "00047", "0000000250", "002000", "05", "00012345"),
      GoodsRecord("000003", 'C', "00047", "0000000250", "001000", "05", "00012345"),
      AdjustmentRecord("000004", 'D', "00047", "0000000100"),
      ReceiptEndRecord(sale),
      GoodsRecord("000006", 'R', "00048", "0000001000", "000500", "02"),
      GoodsRecord("000007", 'V', "00048", "0000000199", "003000", "07", "00000777"),
      GoodsRecord("000008", 'T', "00048", "0000000199", "001000", "07", "00000777"),
      AdjustmentRecord("000009", 'N', "00048", "0000000050"),
      ReceiptEndRecord(refund),
      GoodsRecord("000011", 'S', "00049", "0000000500", "001000", "01"),
      AdjustmentRecord("000012", 'M', "00049", "0000000020"),
      AdjustmentRecord("000013", 'X', "00049", "0000000030"),
      "000014A00049",
      ReceiptEndRecord(small),
  };
}

// The journal of the three receipts with its end line.
inline std::string GoldenJournal() { return JournalHeader() + Lines(GoldenRecords()) + "000016\r\n"; }

// Worked out by hand from the records above.
inline std::vector<std::string> GoldenReportLines() {
  // Worked checks: 12.34 × 1.500 = 18.51. In the first receipt, 20.01 × 18% = 3.6018 gives the
  // 3.60 tax, and 20.01 − 3.60 gives the 16.41 line. In the third, 4.50 × 10% = 0.45 and 4.50 −
  // 0.45 = 4.05. Tax lines are numbered after the 40 and 55 lines but listed before them (8, 9, 6,
  // 7). Header terminal 0012 and shift 0045 appear as 12 and 45.
  return {
      "#",
      "12",
      "45",
      "1;05.03.2009;14:20:00;1;12;47;3;;3;12.34;1.500;18.51;",
      "2;05.03.2009;14:20:00;11;12;47;3;12345;5;2.50;2.000;5.00;",
      "3;05.03.2009;14:20:00;2;12;47;3;;5;2.50;-1.000;-2.50;",
      "4;05.03.2009;14:20:00;15;12;47;3;;5;0.00;1.000;1.00;",
      "5;05.03.2009;14:20:00;70;12;47;3;;0;0.00;1.000;1.00;",
      "8;05.03.2009;14:20:00;37;12;47;3;;0;0.00;18.000;3.60;",
      "9;05.03.2009;14:20:00;71;12;47;3;;0;0.00;18.000;3.60;",
      "6;05.03.2009;14:20:00;40;12;47;3;;0;25.00;1.000;20.01;",
      "7;05.03.2009;14:20:00;55;12;47;3;;0;0.00;0.000;16.41;",
      "10;06.03.2009;15:35:00;3;12;48;12;;2;10.00;-0.500;-5.00;",
      "11;06.03.2009;15:35:00;13;12;48;12;777;7;1.99;-3.000;-5.97;",
      "12;06.03.2009;15:35:00;12;12;48;12;777;7;1.99;1.000;1.99;",
      "13;06.03.2009;15:35:00;16;12;48;12;;7;0.00;0.500;-0.50;",
      "14;06.03.2009;15:35:00;70;12;48;12;;0;0.00;0.500;-0.50;",
      "15;06.03.2009;15:35:00;40;12;48;12;;0;0.00;2.000;-0.00;",
      "16;06.03.2009;15:35:00;55;12;48;12;;0;0.00;0.000;-8.48;",
      "17;07.03.2009;09:05:00;1;12;49;1;;1;5.00;1.000;5.00;",
      "18;07.03.2009;09:05:00;10;12;49;1;;1;0.00;0.200;-0.20;",
      "19;07.03.2009;09:05:00;70;12;49;1;;0;0.00;0.200;-0.20;",
      "20;07.03.2009;09:05:00;15;12;49;1;;1;0.00;0.300;-0.30;",
      "21;07.03.2009;09:05:00;70;12;49;1;;0;0.00;0.300;-0.30;",
      "22;07.03.2009;09:05:00;56;12;49;1;;0;0.00;0.000;0.00;",
      "25;07.03.2009;09:05:00;37;12;49;1;;0;0.00;10.000;0.45;",
      "26;07.03.2009;09:05:00;71;12;49;1;;0;0.00;10.000;0.45;",
      "23;07.03.2009;09:05:00;40;12;49;1;;0;5.00;1.000;4.50;",
      "24;07.03.2009;09:05:00;55;12;49;1;;0;0.00;0.000;4.05;",
  };
}

// Test names from the `name` of a table's cases.
template <class Case>
std::string ParamName(const ::testing::TestParamInfo<Case>& param) {
  // Case names become test names, so each must be unique in its table and use only letters, digits
  // and underscores.
  return param.param.name;
}

inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream writes the bytes unchanged and closes at the end of the statement. A file
  // that cannot be opened is left unwritten with nothing reported.
  std::ofstream(file, std::ios::binary) << bytes;
}

inline std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // Reads every byte to end of file. Only a failed open gives nullopt, so an empty file yields an
  // empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace lmk::test
