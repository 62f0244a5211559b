#include "platform/core/command_line.h"

#include <cstdio>

#include "platform/core/stream_writes.h"
#include "platform/core/text.h"

namespace platform {

namespace {

// Characters that would break the line or turn the text around it: the C0 and C1 controls
// and DEL, the line and paragraph separators, the direction marks and embeddings, and the
// byte-order mark.
bool unprintable(char32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x200E || cp == 0x200F || cp == 0x2028 ||
         cp == 0x2029 || (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

// Appends `value` to `out` with the escapes quoted() makes, at most `max_chars` characters
// of it; returns how many of its bytes it took.
std::size_t append_escaped(std::string& out, std::string_view value, int max_chars) {
  int shown = 0;
  std::size_t i = 0;
  for (; i < value.size() && shown < max_chars; ++shown) {
    char32_t cp = 0;
    const std::size_t n = text::decode(value, i, cp);
    const bool invalid = n == 1 && static_cast<unsigned char>(value[i]) >= 0x80;
    if (value[i] == '\\') {
      out += "\\\\";
    } else if (invalid || unprintable(cp)) {
      for (std::size_t k = i; k < i + n; ++k) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(value[k]));
        out += hex;
      }
    } else {
      out.append(value.substr(i, n));
    }
    i += n;
  }
  return i;
}

}  // namespace

std::string quoted(std::string_view value) {
  std::string out = "'";
  const std::size_t i = append_escaped(out, value, kQuotedChars);
  out += '\'';
  if (i < value.size()) out += "... (" + std::to_string(value.size()) + " bytes)";
  return out;
}

std::string printable(std::string_view text) {
  std::string out;
  const std::size_t i = append_escaped(out, text, kPrintableChars);
  if (i < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
  return out;
}

std::optional<int> program_command_line(std::string_view name, std::string_view title, int argc,
                                        const char* const* argv) {
  if (argc <= 1) return std::nullopt;
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "--help") continue;
    std::fprintf(stderr, "%.*s: unexpected argument %s: it takes none (%.*s --help says more)\n",
                 static_cast<int>(name.size()), name.data(), quoted(argv[i]).c_str(), static_cast<int>(name.size()),
                 name.data());
    return 2;
  }
  const std::string usage = "usage: " + std::string(name) + "\n" + std::string(title) +
                            ": a lesson on quadratic equations, in Japanese, in a window of its own.\n"
                            "It takes no arguments. To leave it, choose the main menu's last item (終了)\n"
                            "or close the window.\n";
  return print_usage(name, usage);
}

int print_usage(std::string_view name, std::string_view usage, std::FILE* out, std::FILE* err) {
  std::fwrite(usage.data(), 1, usage.size(), out);  // a short write is an error of the stream, read below
  if (const std::string why = write_failure(out); !why.empty()) {
    std::fprintf(err, "%.*s: cannot write the usage: %s\n", static_cast<int>(name.size()), name.data(),
                 why.c_str());
    return 1;
  }
  return 0;
}

}  // namespace platform
