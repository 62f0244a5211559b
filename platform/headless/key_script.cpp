/*
 * Turns hand-written key text into a plain script and hands a script out key by key. decode_keys
 * replaces the escapes, or refuses the whole text at the first bad byte. KeyScript walks its
 * string by a byte offset that moves one character per call, and throws Stop at the end.
 */
#include "platform/headless/key_script.h"

#include "platform/core/command_line.h"
#include "platform/core/surface.h"
#include "platform/core/text.h"

namespace platform {

std::string KeyScript::next() {
  if (next_ >= keys_.size()) throw Stop{Stop::Why::ScriptEnded};
  const std::size_t n = text::char_size(keys_, next_);
  std::string k = keys_.substr(next_, n);
  next_ += n;
  return k;
}

DecodedKeys decode_keys(std::string_view escaped, const RefusalPlace& place) {
  static constexpr const char* kEscapes = "(escapes: \\n or \\r Enter, \\b Backspace, \\f Delete, \\\\ a backslash)";
  DecodedKeys d;
  // Drops the keys decoded so far, so a refusal carries no partial script.
  const auto refuse = [&](std::size_t at, std::size_t n, const std::string& what) {
    d.keys.clear();
    d.refused = quoted(escaped.substr(at, n)) + " at " + (place ? place(at) : "byte " + std::to_string(at + 1)) + what;
    return d;
  };
  for (std::size_t i = 0; i < escaped.size();) {
    char32_t cp = 0;
    const std::size_t n = text::decode(escaped, i, cp);
    // A well-formed character beyond ASCII takes at least two bytes, so length 1 on a high byte
    // means malformed.
    if (n == 1 && static_cast<unsigned char>(escaped[i]) >= 0x80) return refuse(i, 1, " is not UTF-8");
    if (escaped[i] == '\0') return refuse(i, 1, " is a NUL byte, not a key");
    if (escaped[i] != '\\') {
      d.keys.append(escaped.substr(i, n));
      i += n;
      continue;
    }
    if (i + 1 == escaped.size()) return refuse(i, 1, " has no escape after it " + std::string(kEscapes));
    switch (escaped[i + 1]) {
      case 'n': case 'r': d.keys += '\r'; break;
      case 'b': d.keys += '\b'; break;
      case 'f': d.keys += '\f'; break;
      case '\\': d.keys += '\\'; break;
      default: return refuse(i, 1 + text::char_size(escaped, i + 1), " is not an escape " + std::string(kEscapes));
    }
    i += 2;
  }
  return d;
}

}  // namespace platform
