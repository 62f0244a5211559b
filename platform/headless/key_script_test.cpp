#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/core/surface.h"

namespace {

// One key per UTF-8 character, a byte that starts no well-formed character a key of its own;
// then Stop.
TEST(KeyScript, OneKeyPerCharacterThenStop) {
  struct Case {
    std::string script;
    std::vector<std::string> keys;
  };
  const Case cases[] = {
      {"1\r二", {"1", "\r", "二"}},
      {"ｱ\b😀", {"ｱ", "\b", "😀"}},
      {"a\xFF" "b", {"a", "\xFF", "b"}},
      {"\xE4\xBA", {"\xE4", "\xBA"}},  // cut short
  };
  for (const Case& c : cases) {
    platform::KeyScript k(c.script);
    std::vector<std::string> got;
    while (k.keys_left()) got.push_back(k.next());
    EXPECT_EQ(got, c.keys) << c.script;
    EXPECT_THROW(k.next(), platform::Stop);
  }
}


TEST(DecodeKeys, EscapesAndPlainCharacters) {
  struct Case {
    const char* in;
    std::string out;
  } cases[] = {
      {"1\\n", "1\r"}, {"\\b\\f", "\b\f"}, {"\\\\", "\\"}, {"2/2\\n", "2/2\r"}, {"", ""},
      {"8\\r", "8\r"}, {"\\\\q", "\\q"}, {"二\\nｱ", "二\rｱ"},
  };
  for (const Case& c : cases) {
    const platform::DecodedKeys d = platform::decode_keys(c.in);
    EXPECT_EQ(d.keys, c.out) << c.in;
    EXPECT_EQ(d.refused, "") << c.in;
  }
}

// An escape it does not know, a backslash with nothing after it, a byte that is no UTF-8 and a
// NUL byte, wherever it is, are refused, named as platform::quoted shows them, with their
// byte; no keys are kept.
TEST(DecodeKeys, RefusesWhatIsNoKeyNamingItAndItsByte) {
  using namespace std::string_literals;  // the NUL bytes kept in the strings
  const std::string escapes = " (escapes: \\n or \\r Enter, \\b Backspace, \\f Delete, \\\\ a backslash)";
  struct Case {
    std::string in;
    std::string refused;
  } cases[] = {
      {"1\\q", "'\\\\q' at byte 2 is not an escape" + escapes},
      {"\\n\\N", "'\\\\N' at byte 3 is not an escape" + escapes},
      {"\\二", "'\\\\二' at byte 1 is not an escape" + escapes},
      {"a\\", "'\\\\' at byte 2 has no escape after it" + escapes},
      {"\\\\\\", "'\\\\' at byte 3 has no escape after it" + escapes},
      {"\xFF", "'\\xFF' at byte 1 is not UTF-8"},
      {"1\\n二\xE4\xBA", "'\\xE4' at byte 7 is not UTF-8"},  // cut short
      {"\xC0\x80", "'\\xC0' at byte 1 is not UTF-8"},         // overlong
      {"\xED\xA0\x80", "'\\xED' at byte 1 is not UTF-8"},     // a surrogate
      {"\\\xFF", "'\\\\\\xFF' at byte 1 is not an escape" + escapes},
      {"\0\\n"s, "'\\x00' at byte 1 is a NUL byte, not a key"},
      {"二\0ｱ"s, "'\\x00' at byte 4 is a NUL byte, not a key"},
      {"1\\n2\0"s, "'\\x00' at byte 5 is a NUL byte, not a key"},
  };
  for (const Case& c : cases) {
    const platform::DecodedKeys d = platform::decode_keys(c.in);
    EXPECT_EQ(d.refused, c.refused) << platform::quoted(c.in);
    EXPECT_EQ(d.keys, "") << platform::quoted(c.in);
  }
}

}  // namespace
