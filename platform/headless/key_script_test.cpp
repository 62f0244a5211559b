#include "platform/headless/key_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

}  // namespace
