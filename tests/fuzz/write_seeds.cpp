// Writes the seed corpora of fuzz/corpus/ from the test fixtures:
//   write_seeds <corpus folder>
// Seeds are small and kept in the repository; run this again when a format changes.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "check_byte.h"
#include "journal_fixtures.h"
#include "shift_reports.h"

namespace lmk::test {
namespace {

// Set once from argv[1] in main before any Seed call; every seed is written below it.
std::filesystem::path root;

// One folder per fuzz target and one file per seed; create_directories also makes root, and a
// repeated name overwrites the file.
void Seed(const std::string& target, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(root / target);
  WriteFile(root / target / name, bytes);
}

// WithCheckByte appends the check byte; the frame is turned back into a string so it can be
// concatenated into seeds.
std::string FrameText(const std::string& body) {
  const auto frame = WithCheckByte(body);
  return std::string(frame.begin(), frame.end());
}

// An answer frame: STX, length, command, '0', data, ETX, check byte.
std::string Answer(const std::string& command, const std::string& data) {
  // The length byte is data size plus 7 for STX, itself, two command bytes, "0", ETX and the check
  // byte; "01000123" gives 15.
  return FrameText("\x02" + std::string(1, static_cast<char>(data.size() + 7)) + command + "0" + data + "\x03");
}

// The literal is split after "\x08" so the following "0"s are not read into the hex escape; the
// body is 7 bytes, and the length byte 8 fits the Answer rule with one data byte.
const std::string kAck = FrameText(std::string("\x02\x08" "000\x06\x03", 7));
const std::string kNak = FrameText(std::string("\x02\x08" "000\x15\x03", 7));

// Mark byte, then the code zero-padded to 13 and again to 8, then the name padded or cut to 40
// with spaces, then a fixed tail; "46" gives "7", 11 zeros, "46", 6 zeros, "46".
std::string GoodsImage(const std::string& code, const std::string& name, char mark = '7') {
  std::string image = mark + std::string(13 - code.size(), '0') + code + std::string(8 - code.size(), '0') + code;
  std::string padded = name;
  padded.resize(40, ' ');
  return image + padded + "0000001250" + "03" + "0120";
}

void LinkSeeds() {
  Seed("frame_collector", "ack", kAck);
  Seed("frame_collector", "noise_then_answer", "\x55\x02\x7f" + Answer("40", "01000123"));
  // The first seven bytes of the ack frame keep everything but its check byte, which is replaced
  // by 0x01.
  Seed("frame_collector", "bad_check", kAck.substr(0, 7) + "\x01");
  // The explicit size 3 keeps the embedded NUL that marks the zero length.
  Seed("frame_collector", "empty_length", std::string("\x02\x00\x30", 3));
  Seed("await_answer", "answer", "\x00" + kAck + Answer("40", "011234"));
  Seed("await_answer", "status", std::string(1, '\x01') + kAck);
  Seed("await_answer", "nak", std::string(1, '\x03') + kNak);
  Seed("await_answer", "follow_up", std::string(1, '\x04') + kAck + Answer("31", "000001E"));
}

void IdentificationSeeds() {
  // Model at frame position 6, name at 9 (16 bytes), mode at 55.
  std::string data = "0250" + std::string("TEST REGISTER") + std::string(3, '\0');
  // Pads to 50 bytes with '0', here 30 after the 20 bytes above, and appends "001".
  data += std::string(50 - data.size(), '0') + "001";
  Seed("identification_answer", "model_250", Answer("01", data));
  // Keeps all but the first four data bytes, so only the model digits change.
  Seed("identification_answer", "unknown_model", Answer("01", "0999" + data.substr(4)));
}

void TableSeeds() {
  // Each table seed begins with three raw bytes, some NUL, so the size is given explicitly.
  Seed("table_answer", "group1", std::string("\x00\x00\x00", 3) + kAck + Answer("11", "010000001234"));
  Seed("table_answer", "group8", std::string("\x07\x05\x00", 3) + kAck + Answer("40", "06" + std::string(20, '1')));
  Seed("table_answer", "group13", std::string("\x0c\x03\x04", 3) + kAck + Answer("50", "040003"));
  Seed("table_answer", "group3_rate", std::string("\x02\x01\x00", 3) + kAck + Answer("13", "021800"));
}

void GoodsSeeds() {
  Seed("goods_record", "live", kAck + Answer("24", GoodsImage("46", "Tea")));
  Seed("goods_record", "deleted", kAck + Answer("24", GoodsImage("47", "Cake", '0')));
  Seed("goods_record", "refused", kNak);
  Seed("tov_file", "two_records", GoodsImage("46", "Tea") + "\r\n" + GoodsImage("47", "Cake") + "\r\n");
  // A "$$$CLR" line comes before the records.
  Seed("tov_file", "clear_first", "$$$CLR\r\n" + GoodsImage("46", "Tea") + "\r\n");
  Seed("spr_file", "taxes_and_records",
       "Header line\r\n*3;x;1;2\r\n*3;y;4;1\r\n12;46;Tea;x;12.5;x;x;x;3;x;3;;;;;;;\r\n"
       "13;47;Cake;x;7;x;x;x;16;x;9;;;;;;;\r\n14;48;Skipped;x;7;x;x;x;3;x;9;;;;;;\r\n");
  Seed("spr_file", "clear", "$$$CLR\r\n12;46;Tea;x;1;x;x;x;3;x;3;;;;;;;\r\n");
}

void JournalSeeds() {
  // Every fourth golden record, at indices 0, 4, 8 and on, named by its index.
  for (std::size_t i = 0; i < GoldenRecords().size(); i += 4) {
    Seed("journal_reply", "record" + std::to_string(i), Answer("31", GoldenRecords()[i]));
  }
  Seed("journal_reply", "info", Answer("33", "001200451"));
  Seed("journal_reply", "info_no_shift", Answer("33", "001200000"));
  Seed("journal_conversion", "golden", GoldenJournal());
  Seed("journal_conversion", "no_end", JournalHeader() + Lines(GoldenRecords()));
}

void SummarySeeds() {
  // Each report is the lines "#", "12" and the shift number, then its own lines, joined by Lines.
  const auto report = [](int shift, const std::vector<std::string>& lines) {
    std::vector<std::string> all{"#", "12", std::to_string(shift)};
    all.insert(all.end(), lines.begin(), lines.end());
    return Lines(all);
  };
  Seed("shift_summary", "two_shifts",
       "\x00" + report(42, {ReportLine(1, 47), ReportLine(2, 48)}) + std::string(1, '\0') +
           report(43, {ReportLine(1, 49)}));
  Seed("shift_summary", "open_last", "\x01" + report(42, {ReportLine(1, 47)}));
}

void SettingsSeeds() {
  Seed("settings_file", "com1_9600", "15");
  Seed("settings_file", "short", "1");
  Seed("settings_file", "past_rates", "1z");
}

// Settings copies: as saved (every group heading, the passwords line, escapes, padded
// captions), as edited by hand, and as a Windows editor leaves them.
void ConfigSeeds() {
  // Used only by the refused_line seed.
  const std::string head = "# Копия настроек ЛМК\r\nМодель ФР = 250\r\nДата = 16.12.2026 10:00\r\n";
  Seed("config_text", "saved",
       "# Копия настроек ЛМК\r\n"
       "# Файл содержит пароли ЛМК (группа 7): храните его так, чтобы его не читали посторонние\r\n"
       "Модель ФР = 250\r\nДата = 16.12.2026 10:00\r\n"
       "\r\n[1.Реквизиты операторов]\r\n1.Кассир 1 = \" Иванов; \\\"ст.\\\" \"\r\n"
       "\r\n[2.Наименование отделов]\r\n1.Отдел 1 = \"a\\x01\\x98\\xA0\\\\\"\r\n"
       "\r\n[3.Наименование налогов]\r\n1.Налог 1 = \"\"\r\n"
       "\r\n[4.Текст в чеке]\r\n13.Строка клише 10(13) = \"  \"\r\n"
       "\r\n[5.Наименование типов оплат]\r\n1.Тип оплаты 1 = \"Наличные\"\r\n"
       "\r\n[6.Ставки налогов]\r\n1.Ставка налога 1 = \"20.00\"\r\n"
       "\r\n[7.Пароли операторов]\r\n1.Пароль кассира 1 = \"1\"\r\n"
       "\r\n[8.Настройка ЛМК]\r\n2.Ввод данных = \"Без подчеркивания\"\r\n"
       "\r\n[9.Раскладка клавиатуры]\r\n1.Клавиша '0'         = \"048\"\r\n"
       "\r\n[13.Настройка ФР]\r\n1.Номер ФР = \"1\"\r\n");
  // Starts with a UTF-8 byte order mark, uses bare LF endings, and puts tabs and spaces around
  // headings, names and "=", with a comment line and a blank line mixed in.
  Seed("config_text", "hand_edited",
       "\xEF\xBB\xBF  Модель ФР=6 \n\tДата =\n  # a note\n   \n[ 6.Ставки налогов ]  \n"
       "\t1.Ставка налога 1=\"18.50\"\t\n2.Ставка налога 2   =   \"a = \\\"b\\\"\"  \n");
  Seed("config_text", "windows_1251",
       std::string("\xCC\xEE\xE4\xE5\xEB\xFC \xD4\xD0 = 250\r\n[6.\xD1\xF2\xE0\xE2\xEA\xE8]\r\n"));
  // The quoted value is followed by extra text after its closing quote.
  Seed("config_text", "refused_line", head + "[1.Реквизиты операторов]\r\n1.Кассир 1 = \"a\" b\r\n");
}

}  // namespace
}  // namespace lmk::test

int main(int argc, char** argv) {
  // Anything but exactly one folder argument ends with code 2 and writes nothing.
  if (argc != 2) return 2;
  lmk::test::root = argv[1];
  // Each group writes to its own target folders, so the calls do not depend on one another's
  // order.
  lmk::test::LinkSeeds();
  lmk::test::IdentificationSeeds();
  lmk::test::TableSeeds();
  lmk::test::GoodsSeeds();
  lmk::test::JournalSeeds();
  lmk::test::SummarySeeds();
  lmk::test::SettingsSeeds();
  lmk::test::ConfigSeeds();
  return 0;
}
