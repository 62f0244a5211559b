// The walk's key file: line ends (LF or CR LF) and the blanks ending the file are no keys, and
// a file read in many pieces gives the keys its text gives read whole, whatever falls on the
// edge of a piece (an escape, a multi-byte character).
#include "bench/key_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/command_line.h"
#include "platform/headless/key_script.h"
#include "platform/testing/hang_guard.h"
#include "platform/testing/temp_folder.h"

namespace {

std::vector<std::string> keys_of_file(const std::string& bytes) {
  const platform::testing::TempFolder folder("key-file");
  bench::KeyFile file(folder.write("walk.keys", bytes));
  EXPECT_EQ(file.error(), "");
  std::vector<std::string> keys;
  while (std::optional<std::string> k = file.next()) keys.push_back(*k);
  return keys;
}

std::vector<std::string> keys_of_script(const std::string& escaped) {
  platform::KeyScript script(platform::decode_keys(escaped).keys);
  std::vector<std::string> keys;
  while (script.keys_left()) keys.push_back(script.next());
  return keys;
}

TEST(KeyFile, LineEndsAndTheLastBlanksAreNoKeys) {
  struct Case {
    std::string file, keys;  // the keys as escaped on a command line
  } cases[] = {
      {"1\\n2\\n\n", "1\\n2\\n"},
      {"1\\n2\\n\r\n", "1\\n2\\n"},
      {"1\\n\r\n2\\n\r\n\r\n", "1\\n2\\n"},
      {"1\\n\n2\\n\n", "1\\n2\\n"},
      {"1 \r\n 2  \n \r\n  ", "1  2"},
      {"1\r2\r", "1\\n2\\n"},      // a CR with no LF after it is the key Enter
      {"1 \r2 \r", "1 \\n2 \\n"},  // and blanks before it are keys
      {"\r\n\n  \r\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.file));
    EXPECT_EQ(keys_of_file(c.file), keys_of_script(c.keys));
  }
}

TEST(KeyFile, ReadInPiecesGivesTheKeysOfTheWholeText) {
  // 7 bytes a round (an escape, a three-byte character, an escaped backslash) over more than
  // three pieces: every kind of key falls on a piece's edge at some point.
  std::string text;
  while (text.size() < 3 * bench::KeyFile::kPiece + 100) text += "\\n\xE3\x81\x82\\\\";
  text += "x";
  EXPECT_EQ(keys_of_file(text), keys_of_script(text));
  // and with the text cut into lines, and an escape cut by a line end
  std::string lines;
  for (std::size_t i = 0; i < text.size(); i += 1000) lines += text.substr(i, 1000) + "\r\n";
  EXPECT_EQ(keys_of_file(lines), keys_of_script(text));
  // and with a line end after every byte, more than a piece holds the places of
  std::string short_lines;
  for (const char c : text) (short_lines += c) += '\n';
  EXPECT_EQ(keys_of_file(short_lines), keys_of_script(text));
  // a four-byte character cut after each of its first three bytes by the first piece's edge
  for (std::size_t held = 1; held <= 3; ++held) {
    const std::string cut = std::string(bench::KeyFile::kPiece - held, 'a') + "\xF0\x9F\x98\x80" + "b";
    EXPECT_EQ(keys_of_file(cut), keys_of_script(cut)) << held;
  }
}

// A refusal is worded as the script's, with the byte named where the file holds it: counted
// in the whole file, line ends and blanks too, with its line and its column in characters.
TEST(KeyFile, RefusesNamingWhereTheFileHoldsTheByte) {
  using namespace std::string_literals;  // the NUL bytes kept in the strings
  const std::string escapes = " (escapes: \\n or \\r Enter, \\b Backspace, \\f Delete, \\\\ a backslash)";
  const std::size_t piece = bench::KeyFile::kPiece;
  const auto repeat = [](const std::string& s, std::size_t n) {
    std::string r;
    while (n-- > 0) r += s;
    return r;
  };
  const std::string long_lines = repeat(std::string(999, 'a') + "\r\n", 70);  // more than a piece of text
  const std::string long_text = std::string(2 * piece + 9, 'a');
  const std::string third_piece = long_text.substr(0, 10) + "\r\n" + long_text.substr(10);
  struct Case {
    std::string file, refused;
  } cases[] = {
      {"1\n1\n\n12\0"s + "34", "'\\x00' at byte 8 (line 4, column 3) is a NUL byte, not a key"},
      {"1\\n\r\n2\\q\r\n", "'\\\\q' at byte 7 (line 2, column 2) is not an escape" + escapes},
      // a lone CR is a key, on its line
      {"1\r2\r\n\r3\xFF", "'\\xFF' at byte 8 (line 2, column 3) is not UTF-8"},
      {"1 \r\\q", "'\\\\q' at byte 4 (line 1, column 4) is not an escape" + escapes},
      // blanks held over line ends, then keys
      {"1 \n \r\n  \\q", "'\\\\q' at byte 9 (line 3, column 3) is not an escape" + escapes},
      {"1\\n\n2\\  \n ", "'\\\\' at byte 6 (line 2, column 2) has no escape after it" + escapes},
      // an escape cut by a line end
      {"1\\\r\nq", "'\\\\q' at byte 2 (line 1, column 2) is not an escape" + escapes},
      {"二\nｱ二\\x", "'\\\\x' at byte 11 (line 2, column 3) is not an escape" + escapes},
      // past the first piece, with the line ends before it
      {long_lines + "bc\\q", "'\\\\q' at byte 70073 (line 71, column 3) is not an escape" + escapes},
      {long_lines + "bc\xC3x", "'\\xC3' at byte 70073 (line 71, column 3) is not UTF-8"},
      {third_piece + "\\q", "'\\\\q' at byte 131084 (line 2, column 131072) is not an escape" + escapes},
      {third_piece + "\0b\\n"s, "'\\x00' at byte 131084 (line 2, column 131072) is a NUL byte, not a key"},
      // a line over a piece's edge
      {"二" + std::string(piece, 'a') + "\\q",
       "'\\\\q' at byte " + std::to_string(piece + 4) + " (line 1, column " + std::to_string(piece + 2) +
           ") is not an escape" + escapes},
      // more short lines than a piece holds places of
      {repeat("1\n", 100000) + "2\\q", "'\\\\q' at byte 200002 (line 100001, column 2) is not an escape" + escapes},
      // more blanks held than a piece holds
      {repeat("  \n", 40000) + "x\0"s, "'\\x00' at byte 120002 (line 40001, column 2) is a NUL byte, not a key"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::quoted(c.file.substr(c.file.size() - std::min<std::size_t>(c.file.size(), 40))));
    const platform::testing::TempFolder folder("key-file");
    bench::KeyFile file(folder.write("walk.keys", c.file));
    while (file.next()) {
    }
    EXPECT_EQ(file.error(), "");
    EXPECT_EQ(file.refused(), c.refused);
  }
}

// A NUL is refused as soon as it is read, and no key of its piece is given: from a pipe whose
// writer holds it open with nothing after the NUL, and from /dev/zero, all NULs.
TEST(KeyFile, RefusesANulOnceReadWithoutWaitingForMore) {
  const platform::testing::HangGuard guard("a key file holding a NUL");
  int p[2];
  ASSERT_EQ(::pipe2(p, O_CLOEXEC), 0) << std::strerror(errno);
  const std::string text("1\r\n\\n\0", 6);
  EXPECT_EQ(::write(p[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  struct Case {
    std::string path;
    std::string at;  // where the NUL lies
  } cases[] = {
      {"/proc/self/fd/" + std::to_string(p[0]), "byte 6 (line 2, column 3)"},
      {"/dev/zero", "byte 1 (line 1, column 1)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    bench::KeyFile file(c.path);
    EXPECT_EQ(file.next(), std::nullopt);
    EXPECT_EQ(file.error(), "");
    EXPECT_EQ(file.refused(), "'\\x00' at " + c.at + " is a NUL byte, not a key");
  }
  EXPECT_EQ(::close(p[0]), 0);
  EXPECT_EQ(::close(p[1]), 0);
}

// A key file may be a pipe, read as its bytes come: a named pipe whose writer comes only once
// the file is open (its open waits for none), or a pipe of the process's named through its
// descriptor, as the shell's <(...) names one. A regular file is known as one.
TEST(KeyFile, ReadsAPipeAsItsBytesCome) {
  const platform::testing::HangGuard guard("a key file read from a pipe");
  const std::string text = "1\\n\r\n2\\n\n";
  const platform::testing::TempFolder folder("key-file");
  const std::string named = folder.file("walk.keys");
  ASSERT_EQ(::mkfifo(named.c_str(), 0644), 0) << std::strerror(errno);
  std::thread writer([&] {
    const int fd = ::open(named.c_str(), O_WRONLY | O_CLOEXEC);  // waits for the reader
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    EXPECT_EQ(::close(fd), 0);
  });
  std::vector<std::string> keys;
  {
    bench::KeyFile file(named);
    EXPECT_FALSE(file.regular());
    while (std::optional<std::string> k = file.next()) keys.push_back(*k);
    EXPECT_EQ(file.error(), "");
  }
  writer.join();
  EXPECT_EQ(keys, keys_of_script("1\\n2\\n"));

  int p[2];
  ASSERT_EQ(::pipe2(p, O_CLOEXEC), 0) << std::strerror(errno);
  EXPECT_EQ(::write(p[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  EXPECT_EQ(::close(p[1]), 0);
  bench::KeyFile file("/proc/self/fd/" + std::to_string(p[0]));
  EXPECT_FALSE(file.regular());
  keys.clear();
  while (std::optional<std::string> k = file.next()) keys.push_back(*k);
  EXPECT_EQ(file.error(), "");
  EXPECT_EQ(keys, keys_of_script("1\\n2\\n"));
  EXPECT_EQ(::close(p[0]), 0);

  EXPECT_TRUE(bench::KeyFile(folder.write("regular.keys", text)).regular());
}

TEST(KeyFile, SaysWhyItCannotBeRead) {
  const platform::testing::TempFolder folder("key-file");
  bench::KeyFile file(folder.file("no-such-dir/none.keys"));
  EXPECT_EQ(file.error(), std::strerror(ENOENT));
  EXPECT_EQ(file.next(), std::nullopt);
}

}  // namespace
