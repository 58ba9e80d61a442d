/*
 * Turns one captured stretch of the line into a masked copy of its bytes and a line of text for
 * the trace. DecodeFrame checks that the bytes form one whole frame, masks every password through
 * Masked, then writes status, request or answer text. An answer is read by the layout of the last
 * request, which the caller passes in as lastRequest. A request hands back its code in
 * FrameView::request, and in answerSecret whether its answer holds a password. Judgement then adds
 * the verdict on the check byte, the length byte and the command characters, taken from the
 * unmasked bytes. DecodeBroken and DecodeNoise cover bytes that are not a whole frame and mask
 * them by the same rules.
 */
#include "frame_decoder.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "command_table.h"
#include "cp1251.h"
#include "frame_delimiters.h"

namespace lmk::trace {

namespace {

// The code reads a frame as STX at 0, the length byte at 1, the command characters at 2 and 3,
// data from 5, then ETX and the check byte last; a status frame carries its status at 5.
constexpr std::size_t kSmallestFrame = 6;
constexpr std::size_t kStatusFrame = 8;
constexpr std::size_t kGoodsImageLength = 78;
constexpr std::uint8_t kMask = '*';

using Bytes = std::span<const std::uint8_t>;

// Index of the first ETX, or size() when there is none.
std::size_t EtxPosition(Bytes bytes) {
  return static_cast<std::size_t>(std::find(bytes.begin(), bytes.end(), kEtx) - bytes.begin());
}

std::string_view AsText(Bytes bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Frames shorter than 4 bytes give no command characters, and FindCommand then finds nothing.
std::string_view CommandOf(Bytes bytes) { return bytes.size() < 4 ? "" : AsText(bytes.subspan(2, 2)); }

// False, rather than a read past the end, when the frame is too short to hold `text` at
// `position`.
bool Holds(Bytes bytes, std::size_t position, std::string_view text) {
  return bytes.size() >= position + text.size() && AsText(bytes.subspan(position, text.size())) == text;
}

// Part 2 of terminal setting 25 is a password too (the automatic entry into sales).
constexpr std::string_view kSalesEntrySetting = "25";

// A read of setting 25 (`code` "40"), the request or its answer: both carry the setting first.
bool ReadsSalesEntrySetting(std::string_view code, Bytes frame) {
  return code == "40" && Holds(frame, 5, kSalesEntrySetting);
}

// Where the password of setting 25 starts: the value of a write of its part 2, and in a read
// of the setting everything after part 1's digit. 0 elsewhere.
std::size_t SettingPasswordStart(Bytes bytes, Direction direction, std::string_view lastRequest) {
  // For a request "41" with "2502" from position 5 (setting at 5 and 6, part at 7 and 8), the
  // value is masked from 9.
  if (direction == Direction::kToTerminal) {
    return CommandOf(bytes) == "41" && Holds(bytes, 5, std::string(kSalesEntrySetting) + "02") ? 9 : 0;
  }
  // An answer is checked both by its own code and by the last request, because either may say
  // "40". The setting sits at 5 and 6 and part 1's digit at 7, so masking starts at 8.
  const bool read = ReadsSalesEntrySetting(CommandOf(bytes), bytes) || ReadsSalesEntrySetting(lastRequest, bytes);
  return read ? 8 : 0;
}

// The bytes with every password replaced by '*': what the program sends after "01", the value
// of group 7 both ways and the password of setting 25. Only the data before the first ETX is
// touched.
std::vector<std::uint8_t> Masked(Bytes bytes, Direction direction, std::string_view lastRequest) {
  std::vector<std::uint8_t> out(bytes.begin(), bytes.end());
  // Starts are combined by max, so 0 means there is nothing to mask, and when two rules apply the
  // later start wins.
  std::size_t from = SettingPasswordStart(bytes, direction, lastRequest);
  const auto consider = [&](std::string_view code) {
    const Command* command = FindCommand(code);
    if (command == nullptr) return;
    const int secret = direction == Direction::kToTerminal ? command->secretInRequest : command->secretInAnswer;
    from = std::max(from, static_cast<std::size_t>(secret));
  };
  consider(CommandOf(bytes));
  // An answer is judged by its own code and by the request it answers; a request is judged only by
  // its own code.
  if (direction == Direction::kFromTerminal) consider(lastRequest);
  if (from == 0) return out;
  const std::size_t end = EtxPosition(bytes);
  // Nothing is masked when the secret would start at or after ETX; the request of 18 has ETX at 7
  // and is left as it is.
  if (from >= end) return out;
  for (std::size_t i = from; i < end; ++i) out[i] = kMask;
  // The check byte is the XOR of the secret digits: it would give part of them away.
  if (end + 1 < out.size()) out[end + 1] = kMask;
  return out;
}

// True after a request whose answer holds a password, as 08 and 18 do.
bool AnswerCarriesSecret(std::string_view request) {
  const Command* command = FindCommand(request);
  return command != nullptr && command->secretInAnswer != 0;
}

// The data of a frame (everything before its ETX), read without passing its end.
class Fields {
 public:
  // The data is cut at the first ETX, or kept whole without one, so a field never reaches ETX, the
  // check byte or what follows.
  explicit Fields(Bytes bytes) : data_(AsText(bytes.first(EtxPosition(bytes)))) {}

  std::string_view At(std::size_t from, std::size_t count) const {
    // A field that starts past the data comes out empty, and one that runs over the end is
    // shortened by substr.
    return from >= data_.size() ? std::string_view{} : data_.substr(from, count);
  }
  std::string_view From(std::size_t from) const { return At(from, std::string_view::npos); }

 private:
  std::string_view data_;
};

std::string Hex(std::uint8_t byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte);
  return text;
}

// A value as text: Windows-1251 turned into UTF-8, bytes without a visible character as \xNN.
std::string Quoted(std::string_view value) {
  std::string escaped;
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes, 0x7F and 0x98 become \xNN before the conversion, and quotes and backslashes
    // are escaped, so the value stays one quoted token.
    if (byte < 0x20 || byte == 0x7F || byte == 0x98) {
      escaped += "\\x" + Hex(byte);
    } else {
      if (c == '"' || c == '\\') escaped += '\\';
      escaped += c;
    }
  }
  return '"' + Cp1251ToUtf8(escaped) + '"';
}

// A number, a letter or a command as it came: bare when it is plain ASCII, else quoted.
std::string Bare(std::string_view field) {
  // An empty field is quoted too, so it shows as "" rather than vanishing.
  const bool plain = !field.empty() && std::all_of(field.begin(), field.end(), [](char c) {
    return c > ' ' && c < 0x7F && c != '"' && c != '\\';
  });
  return plain ? std::string(field) : Quoted(field);
}

std::string Joined(std::initializer_list<std::string> parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += ", ";
    text += part;
  }
  return text;
}

std::string_view TrimmedRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

std::string GoodsImageText(const Fields& fields) {
  // The 78-character image starts at 5: mark at 5, barcode 6..18, code 19..26, name 27..66, price
  // 67..76, department 77..78, taxes 79..82.
  const std::string_view mark = fields.At(5, 1);
  std::string markText = "mark " + Bare(mark);
  // Mark "4" reads as end of load, "7" is shown plainly, and any other mark reads as deleted.
  if (mark == "4") {
    markText += " (end of load)";
  } else if (mark != "7") {
    markText += " (deleted)";
  }
  std::string text = Joined({markText, "barcode " + Bare(fields.At(6, 13)), "code " + Bare(fields.At(19, 8)),
                             "name " + Quoted(TrimmedRight(fields.At(27, 40))), "price " + Bare(fields.At(67, 10)),
                             "department " + Bare(fields.At(77, 2)), "taxes " + Bare(fields.At(79, 4))});
  const std::size_t size = fields.From(5).size();
  // For example, a 70-character image adds ", image of 70 characters"; the fields above simply
  // come out cut or empty.
  if (size != kGoodsImageLength) text += ", image of " + std::to_string(size) + " characters";
  return text;
}

std::string RequestFields(RequestData layout, const Fields& fields) {
  using enum trace::RequestData;
  switch (layout) {
    case kNone: return {};
    case kPassword: return "password " + Bare(fields.From(5));
    case kEntry: return "entry " + Bare(fields.At(5, 2));
    case kEntryValue: return Joined({"entry " + Bare(fields.At(5, 2)), "value " + Quoted(fields.From(7))});
    case kSettingPartValue:
      return Joined({"setting " + Bare(fields.At(5, 2)), "part " + Bare(fields.At(7, 2)),
                     "value " + Quoted(fields.From(9))});
    case kSlot: return "slot " + Bare(fields.From(5));
    case kGoodsCode: return "code " + Bare(fields.From(5));
    case kGoodsImage: return GoodsImageText(fields);
    case kJournalRecord: {
      const std::string_view record = fields.From(5);
      // Record 999999 ends the reading.
      return "record " + Bare(record) + (record == "999999" ? " (end of reading)" : "");
    }
    case kReceipt: return "receipt " + Bare(fields.From(5));
  }
  return {};
}

std::string AnswerFields(AnswerData layout, const Fields& fields) {
  using enum trace::AnswerData;
  switch (layout) {
    // Even here, any data the frame carries is shown.
    case kNone: return "data " + Quoted(fields.From(5));
    case kIdentification: {
      std::string_view name = fields.At(9, 16);
      // The name is 16 bytes from 9, cut at its first NUL.
      name = name.substr(0, name.find('\0'));
      return Joined({"model " + Bare(fields.At(6, 3)), "name " + Quoted(name), "mode " + Bare(fields.At(55, 3))});
    }
    case kEntryValue: return Joined({"entry " + Bare(fields.At(5, 2)), "value " + Quoted(fields.From(7))});
    case kSlot: return "slot " + Bare(fields.At(5, 6));
    case kGoodsImage: return GoodsImageText(fields);
    case kJournalRecord: {
      const std::string_view type = fields.At(11, 1);
      std::string text = Joined({"record " + Bare(fields.At(5, 6)), "type " + Bare(type)});
      // Type E ends the journal, and no fields are shown after it.
      if (type == "E") return text + " (end of journal)";
      // Receipt and data are added only when the frame reaches them.
      if (!fields.At(12, 5).empty()) text += ", receipt " + Bare(fields.At(12, 5));
      if (!fields.From(17).empty()) text += ", data " + Quoted(fields.From(17));
      return text;
    }
    case kFirstRecord: return "first record " + Bare(fields.At(5, 6));
    case kJournalInfo:
      return Joined({"terminal " + Bare(fields.At(5, 4)), "last shift " + Bare(fields.At(9, 4)),
                     "state " + Bare(fields.At(13, 1))});
  }
  return {};
}

std::string Named(const Command& command) { return std::string(command.code) + ' ' + std::string(command.name); }

std::string WithData(std::string head, const std::string& data) {
  return data.empty() ? head : head + ": " + data;
}

std::string RequestText(std::string_view code, const Fields& fields) {
  const Command* command = FindCommand(code);
  if (command == nullptr) return "request " + Bare(code) + " (unknown): data " + Quoted(fields.From(5));
  return WithData(Named(*command), RequestFields(command->request, fields));
}

std::string AnswerText(std::string_view own, std::string_view lastRequest, const Fields& fields) {
  // An answer is named after the last request when there is one; its own command characters are
  // noted if they differ, and without a request its own code is used.
  const std::string_view code = lastRequest.empty() ? own : lastRequest;
  const Command* command = FindCommand(code);
  if (command == nullptr) return "answer to " + Bare(code) + " (unknown): data " + Quoted(fields.From(5));
  std::string head = "answer to " + Named(*command);
  if (own != code) head += " (carries " + Bare(own) + ")";
  return WithData(head, AnswerFields(command->answer, fields));
}

std::string StatusText(std::uint8_t status) {
  switch (status) {
    case 0x06: return "status ACK (accepted)";
    case 0x15: return "status NAK (check byte wrong)";
    case 0x18: return "status CAN (wrong data, state not allowed or no such data)";
    case 'B': return "status B (register state not allowed, data error or wrong password)";
    case 'F': return "status F (terminal without network)";
    default: return "status " + Hex(status) + " (unknown)";
  }
}

bool CommandCharactersGood(Bytes frame) {
  // The first character may be a digit, a, A, b or B; the second a digit or b.
  const auto digit = [](std::uint8_t c) { return c >= '0' && c <= '9'; };
  const std::uint8_t first = frame[2];
  const std::uint8_t second = frame[3];
  return (digit(first) || first == 'a' || first == 'A' || first == 'b' || first == 'B') &&
         (digit(second) || second == 'b');
}

// The program's verdict on a whole frame, from the bytes that went over the line.
// `masked`: the frame carries a secret, so the expected check byte is not shown.
std::string Judgement(Bytes frame, bool masked) {
  // Only whole frames come here: ETX second to last and the check byte last. The check starts at
  // 0xFF and XORs every byte from STX to ETX inclusive.
  const std::size_t etx = frame.size() - 2;
  std::uint8_t lrc = 0xFF;
  for (std::size_t i = 0; i <= etx; ++i) lrc ^= frame[i];
  // With a secret, the expected value is left out, since it would hint at the hidden digits.
  std::string text = lrc == frame[etx + 1] ? "check good"
                     : masked                ? "check bad"
                                             : "check bad (should be " + Hex(lrc) + ")";
  // The length byte counts the whole frame, STX and the check byte included.
  if (frame[1] == frame.size()) {
    text += ", length good";
  } else {
    text += ", length bad (the byte says " + std::to_string(frame[1]) + ", the frame has " +
            std::to_string(frame.size()) + ")";
  }
  if (!CommandCharactersGood(frame)) text += ", command characters bad";
  return text;
}

}  // namespace

FrameView DecodeFrame(Bytes frame, Direction direction, std::string_view lastRequest) {
  // A whole frame starts with STX and has its first ETX exactly second to last; anything else goes
  // to DecodeBroken, which still masks.
  if (frame.empty() || frame[0] != kStx || EtxPosition(frame) + 2 != frame.size()) {
    return DecodeBroken(frame, direction, lastRequest, "not one whole frame");
  }
  // This is checked after the shape, so 5 bytes with STX at 0 and ETX at 3 are reported as shorter
  // than the smallest frame.
  if (frame.size() < kSmallestFrame) {
    return DecodeBroken(frame, direction, lastRequest, "shorter than the smallest frame");
  }
  FrameView view{Masked(frame, direction, lastRequest), {}, {}};
  // The fields read the masked copy, so passwords never reach the text.
  const Fields fields(view.bytes);
  const std::string_view own = CommandOf(frame);
  // Eight bytes from the terminal are always a status; from the program, only with code "00".
  const bool status = frame.size() == kStatusFrame && (direction == Direction::kFromTerminal || own == "00");
  if (status) {
    view.text = StatusText(frame[5]);
  } else if (direction == Direction::kToTerminal) {
    view.text = RequestText(own, fields);
    view.request = own;
    // Tells DecodeNoise, through the caller, to mask what comes back after this request.
    view.answerSecret = AnswerCarriesSecret(own) || ReadsSalesEntrySetting(own, frame);
  } else {
    view.text = AnswerText(own, lastRequest, fields);
  }
  // Any difference between the bytes sent and the masked copy means a secret was hidden.
  const bool masked = !std::equal(frame.begin(), frame.end(), view.bytes.begin(), view.bytes.end());
  view.text += "; " + Judgement(frame, masked);
  return view;
}

FrameView DecodeBroken(Bytes bytes, Direction direction, std::string_view lastRequest, std::string_view reason) {
  // Only the reason is given as text, but the bytes are masked by the same rules as whole frames.
  return {Masked(bytes, direction, lastRequest), "not a frame: " + std::string(reason), {}};
}

FrameView DecodeNoise(Bytes bytes, Direction direction, std::string_view lastRequest, bool answerSecret) {
  FrameView view{{bytes.begin(), bytes.end()}, "noise, " + std::to_string(bytes.size()) +
                                                   (bytes.size() == 1 ? " byte" : " bytes") + " outside a frame",
                 {}};
  // Noise from the terminal after a request whose answer holds a password is masked whole, since
  // its layout cannot be read.
  if (direction == Direction::kFromTerminal && (answerSecret || AnswerCarriesSecret(lastRequest))) {
    std::fill(view.bytes.begin(), view.bytes.end(), kMask);
    view.text += ", masked after a password request";
  }
  return view;
}

}  // namespace lmk::trace
