#include "platform/core/text.h"

#include <iconv.h>

#include <cstdint>

namespace text {
namespace {

// Opens the conversion between UTF-8 and the lessons' code page, `to_code_page` saying which
// way. The code page is CP932; a C library without that name (the web build's) has Shift_JIS,
// whose codes are the same but for the rows CP932 adds (the circled numbers, NEC's and IBM's
// signs), which it has none for: no comparison or label of the lessons turns on those (a
// double-byte key compares outside '-' to '9' either way).
iconv_t open_code_page(bool to_code_page) {
  for (const char* name : {"CP932", "SHIFT_JIS"}) {
    iconv_t cd = to_code_page ? iconv_open(name, "UTF-8") : iconv_open("UTF-8", name);
    if (cd != reinterpret_cast<iconv_t>(-1)) return cd;
  }
  return reinterpret_cast<iconv_t>(-1);
}

// Converts between UTF-8 and the code page with iconv; "" when the text has no form in the
// target.
std::string convert(bool to_code_page, std::string_view in_text) {
  iconv_t cd = open_code_page(to_code_page);
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in(in_text), out(8, '\0');
  char* ip = in.data();
  char* op = out.data();
  std::size_t il = in.size(), ol = out.size();
  std::size_t r = iconv(cd, &ip, &il, &op, &ol);
  iconv_close(cd);
  if (r == static_cast<std::size_t>(-1)) return {};
  out.resize(out.size() - ol);
  return out;
}

std::string cp932(std::string_view utf8) { return convert(true, utf8); }
std::string from_cp932(std::string_view bytes) { return convert(false, bytes); }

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
  std::string b = cp932(s.substr(0, n));
  if (b.size() == 1) return static_cast<unsigned char>(b[0]);
  if (b.size() == 2) return static_cast<unsigned char>(b[0]) * 256 + static_cast<unsigned char>(b[1]);
  return 0;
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
