#include "typeset/status_text.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/core/text.h"
#include "typeset/run_reading.h"

namespace typeset {

namespace {

// The two glyph tables: the one-byte character at position k of a key string stands for the
// character at position k of its value string. The first table is looked up first; what it
// gives (always a double-byte glyph) is never found in the second.
constexpr std::string_view kKey1 = " XYABCDEFGHIJKLMNOPQRSTUVWZ";
constexpr std::string_view kValue1 = "　ＸＹΑＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＺ";
constexpr std::string_view kKey2 = " 0123456789 */+-ﾀ=.?()!$@&'[]<>,%xyabcdefghijklmnopqrstuvw~:";
constexpr std::string_view kValue2 = "　０１２３４５６７８９　×÷＋－―＝．∽（）√≡±π∠≦≧＜＞，°χｙａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗ△：";

using Table = std::map<std::string, std::string, std::less<>>;

// Pairs the characters of a key string with those of its value string; the first
// occurrence of a key wins.
Table make_table(std::string_view keys, std::string_view values) {
  Table t;
  std::size_t i = 0, j = 0;
  while (i < keys.size() && j < values.size()) {
    const std::size_t a = text::char_size(keys, i), b = text::char_size(values, j);
    t.emplace(std::string(keys.substr(i, a)), std::string(values.substr(j, b)));
    i += a;
    j += b;
  }
  return t;
}

const Table& first_table() {
  static const Table t = make_table(kKey1, kValue1);
  return t;
}

const Table& second_table() {
  static const Table t = make_table(kKey2, kValue2);
  return t;
}

std::string look_up(const Table& t, std::string_view ch) {
  if (auto it = t.find(ch); it != t.end()) return it->second;
  return std::string(ch);
}

}  // namespace

std::string to_full_width(std::string_view ch) { return look_up(second_table(), look_up(first_table(), ch)); }

namespace {

// draw_typeset_chars, each character drawn told to `reading` when given.
float typeset_chars(State& S, float colour, std::string_view input, RunReading* reading) {
  const std::string chars = text::remove_blanks(input);
  float pen = S.X;
  S.P.set_bold(true);
  const int ink = rt::to_int(colour);

  // One cell per character; a text left empty by blank removal is one blank cell.
  std::size_t i = 0;
  do {
    const std::size_t n = i < chars.size() ? text::char_size(chars, i) : 0;
    std::string ch = chars.substr(i, n);
    i += n;
    if (ch == "^") {
      S.JYOU = kExponentNext;
      continue;
    }
    if (S.JYOU != kExponentNext) {
      ch = to_full_width(ch);
    } else {
      S.JYOU = kNoExponent;  // the character after "^" stays half-width
    }
    const float raise = text::len(ch) == 1 ? 4 : 0;
    const bool period = ch == "．";
    if (period) pen -= 4;
    if (!ch.empty()) S.P.text(pen, S.Y - raise, 1, 1, ink, ch);
    // (The table draws "x" as "χ", for the letter's look: it is read as the letter.)
    if (reading) reading->shown(ch == "χ" ? "ｘ" : ch);
    if (period) pen -= 12;
    pen += 16;
  } while (i < chars.size());
  return pen;
}

}  // namespace

float draw_typeset_chars(State& S, float colour, std::string_view input) {
  RunReading reading(S, RunReading::Kind::Status);
  const float end = typeset_chars(S, colour, input, reading.active() ? &reading : nullptr);
  reading.say(colour, end);
  return end;
}

void draw_status_text(State& S, float colour, std::string_view line) {
  RunReading reading(S, RunReading::Kind::Status);
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t n = text::char_size(line, i);
    const std::string_view ch = line.substr(i, n);
    i += n;
    if (ch == "^") {
      S.JYOU = kExponentNext;
      continue;
    }
    S.X = typeset_chars(S, colour, ch, reading.active() ? &reading : nullptr);
  }
  reading.say(colour, S.X);
}

}  // namespace typeset
