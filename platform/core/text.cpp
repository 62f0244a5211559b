#include "platform/core/text.h"

#include <algorithm>
#include <iterator>

#include "platform/core/code_page_table.h"

namespace text {
namespace {

namespace cp = code_page;

// The lessons' code page is CP932, from the table make_code_page.py generates (the same in
// every build, no C library's converter needed). Shift_JIS, which some C libraries have
// instead, has the same codes but for the rows CP932 adds (the circled numbers, NEC's and
// IBM's signs): the lessons draw ① to ⑳, so CP932 it is.

// The row of kDoubleByte for a lead byte, or -1 when it leads no double-byte code.
int lead_row(unsigned char lead) {
  for (int row = 0; row < static_cast<int>(std::size(cp::kLeads)); ++row)
    if (cp::kLeads[row] == lead) return row;
  return -1;
}

// The character of a double-byte code, or 0 when it has none.
char32_t double_byte_char(unsigned char lead, unsigned char trail) {
  int row = lead_row(lead);
  if (row < 0 || trail < 0x40 || trail > 0xFC || trail == 0x7F) return 0;
  return cp::kDoubleByte[row * cp::kTrailCount + trail - 0x40 - (trail > 0x7F ? 1 : 0)];
}

constexpr char32_t kFirstHalfWidthKana = 0xFF61, kLastHalfWidthKana = 0xFF9F;
constexpr unsigned char kFirstKanaByte = 0xA1;

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {  // the code page's characters are all in the BMP
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code of one character (a double-byte one as lead*256+trail), or -1 when the code page
// has none for it.
int cp932_code(char32_t ch) {
  if (ch < 0x80) return static_cast<int>(ch);
  if (ch >= kFirstHalfWidthKana && ch <= kLastHalfWidthKana)
    return static_cast<int>(ch - kFirstHalfWidthKana) + kFirstKanaByte;
  const unsigned short* first = std::begin(cp::kByCharacter);
  const unsigned short* last = std::end(cp::kByCharacter);
  const unsigned short* at = std::lower_bound(
      first, last, ch, [](unsigned short index, char32_t c) { return cp::kDoubleByte[index] < c; });
  if (at == last || cp::kDoubleByte[*at] != ch) return -1;
  return cp::kLeads[*at / cp::kTrailCount] * 256 + 0x40 + *at % cp::kTrailCount +
         (*at % cp::kTrailCount >= 0x7F - 0x40 ? 1 : 0);
}

// The UTF-8 of code-page bytes, one or more characters; "" when any byte sequence is no
// character.
std::string from_cp932(std::string_view bytes) {
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    char32_t ch = 0;
    if (b < 0x80) {
      ch = b;
    } else if (b >= kFirstKanaByte && b <= kFirstKanaByte + (kLastHalfWidthKana - kFirstHalfWidthKana)) {
      ch = kFirstHalfWidthKana + (b - kFirstKanaByte);
    } else if (i + 1 < bytes.size()) {
      ch = double_byte_char(b, static_cast<unsigned char>(bytes[++i]));
      if (ch == 0) return {};
    } else {
      return {};
    }
    append_utf8(out, ch);
  }
  return out;
}

}  // namespace

std::size_t decode(std::string_view s, std::size_t i, char32_t& cp) {
  auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    cp = b;
    return 1;
  }
  std::size_t n = b >= 0xF0 && b < 0xF5 ? 4 : b >= 0xE0 ? 3 : b >= 0xC2 && b < 0xE0 ? 2 : 0;
  if (n == 0 || b >= 0xF5 || i + n > s.size()) {
    cp = b;
    return 1;
  }
  char32_t v = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
  for (std::size_t k = 1; k < n; ++k) {
    auto c = static_cast<unsigned char>(s[i + k]);
    if ((c & 0xC0) != 0x80) {
      cp = b;
      return 1;
    }
    v = (v << 6) | (c & 0x3F);
  }
  // Overlong forms, surrogates and code points past U+10FFFF are not UTF-8 either: drawing
  // one would leave the page's Cairo context in an error state that stops all later drawing.
  const bool overlong = (n == 3 && v < 0x800) || (n == 4 && v < 0x10000);
  if (overlong || (v >= 0xD800 && v <= 0xDFFF) || v > 0x10FFFF) {
    cp = b;
    return 1;
  }
  cp = v;
  return n;
}

std::size_t char_size(std::string_view s, std::size_t i) {
  char32_t cp;
  return decode(s, i, cp);
}

int sjis_width(std::string_view s, std::size_t i) {
  char32_t cp;
  std::size_t n = decode(s, i, cp);
  if (n == 1) return 1;                      // ASCII, or an invalid byte
  if (cp >= 0xFF61 && cp <= 0xFF9F) return 1;  // half-width katakana
  return 2;
}

int klen(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); i += char_size(s, i)) ++n;
  return n;
}

std::string kleft(std::string_view s, int n) {
  if (n <= 0) return {};
  std::size_t i = 0;
  for (int k = 0; k < n && i < s.size(); ++k) i += char_size(s, i);
  return std::string(s.substr(0, i));
}

std::string kright(std::string_view s, int n) {
  int total = klen(s);
  if (n <= 0) return {};
  if (n >= total) return std::string(s);
  return kmid(s, total - n + 1);
}

std::string kmid(std::string_view s, int start, int n) {
  if (start < 1 || n <= 0) return {};
  std::size_t i = 0;
  for (int k = 1; k < start && i < s.size(); ++k) i += char_size(s, i);
  std::size_t j = i;
  for (int k = 0; k < n && j < s.size(); ++k) j += char_size(s, j);
  return std::string(s.substr(i, j - i));
}

int kinstr(int start, std::string_view s, std::string_view sought) {
  if (start < 1) start = 1;
  int pos = 1;
  for (std::size_t i = 0; i <= s.size(); pos++) {
    if (pos >= start && s.substr(i).starts_with(sought)) {
      if (sought.empty() && i == s.size() && pos > klen(s)) return 0;
      return pos;
    }
    if (i == s.size()) break;
    i += char_size(s, i);
  }
  return 0;
}

int kinstr(std::string_view s, std::string_view sought) { return kinstr(1, s, sought); }

int len(std::string_view s) {
  int n = 0;
  for (std::size_t i = 0; i < s.size(); i += char_size(s, i)) n += sjis_width(s, i);
  return n;
}

int asc(std::string_view s) {
  if (s.empty()) return 0;
  std::size_t n = char_size(s, 0);
  if (n == 1) return static_cast<unsigned char>(s[0]);
  char32_t ch;
  decode(s, 0, ch);
  int code = cp932_code(ch);
  return code < 0 ? 0 : code;
}

std::string chr(int code) {
  if (code >= 0 && code < 0x80) return std::string(1, static_cast<char>(code));
  std::string bytes;
  if (code >= 0 && code < 0x100) {
    bytes = std::string(1, static_cast<char>(code));
  } else if (code >= 0x100 && code <= 0xFFFF) {
    bytes = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
  } else {
    return {};
  }
  return from_cp932(bytes);
}

int compare(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    std::size_t na = char_size(a, i), nb = char_size(b, j);
    int ca = na == 1 ? static_cast<unsigned char>(a[i]) : asc(a.substr(i, na));
    int cb = nb == 1 ? static_cast<unsigned char>(b[j]) : asc(b.substr(j, nb));
    // A double-byte code's lead byte is compared first, as bytes compare.
    int ka = ca > 0xFF ? ca : ca << 8, kb = cb > 0xFF ? cb : cb << 8;
    if (ka != kb) return ka < kb ? -1 : 1;
    i += na;
    j += nb;
  }
  if (i < a.size()) return 1;
  if (j < b.size()) return -1;
  return 0;
}

std::string remove_blanks(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

}  // namespace text
