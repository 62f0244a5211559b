#include "typeset/status_text.h"

#include <map>
#include <string>
#include <string_view>

#include "platform/core/text.h"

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

void look_up(const Table& t, std::string& b) {
  if (auto it = t.find(b); it != t.end()) b = it->second;
}

}  // namespace

void remove_spaces(State& S) { S.A_s = text::remove_blanks(S.A_s); }

void to_full_width(State& S) {
  look_up(first_table(), S.B_s);
  look_up(second_table(), S.B_s);
}

float draw_typeset_chars(State& S) {
  remove_spaces(S);
  float pen = S.X;
  S.P.set_bold(true);
  const std::string chars = S.A_s;
  const int colour = rt::to_int(S.CCC1);

  // One cell per character; a text left empty by blank removal is one blank cell.
  std::size_t i = 0;
  do {
    const std::size_t n = i < chars.size() ? text::char_size(chars, i) : 0;
    S.B_s = chars.substr(i, n);
    i += n;
    if (S.B_s == "^") {
      S.JYOU = kExponentNext;
      continue;
    }
    if (S.JYOU != kExponentNext) {
      to_full_width(S);
    } else {
      S.JYOU = kNoExponent;  // the character after "^" stays half-width
    }
    const float raise = text::len(S.B_s) == 1 ? 4 : 0;
    const bool period = S.B_s == "．";
    if (period) pen -= 4;
    if (!S.B_s.empty()) S.P.text(pen, S.Y - raise, 1, 1, colour, S.B_s);
    if (period) pen -= 12;
    pen += 16;
  } while (i < chars.size());
  return pen;
}

void draw_status_text(State& S) {
  while (!S.AA_s.empty()) {
    const std::size_t n = text::char_size(S.AA_s, 0);
    S.A_s = S.AA_s.substr(0, n);
    S.AA_s.erase(0, n);
    if (S.A_s == "^") {
      S.JYOU = kExponentNext;
      continue;
    }
    S.X = draw_typeset_chars(S);
  }
}

}  // namespace typeset
