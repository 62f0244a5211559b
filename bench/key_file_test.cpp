// The walk's key file: line ends (LF or CR LF) and the blanks ending the file are no keys, and
// a file read in many pieces gives the keys its text gives read whole, whatever falls on the
// edge of a piece (an escape, a multi-byte character).
#include "bench/key_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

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
  // a four-byte character cut after each of its first three bytes by the first piece's edge
  for (std::size_t held = 1; held <= 3; ++held) {
    const std::string cut = std::string(bench::KeyFile::kPiece - held, 'a') + "\xF0\x9F\x98\x80" + "b";
    EXPECT_EQ(keys_of_file(cut), keys_of_script(cut)) << held;
  }
}

TEST(KeyFile, RefusesWhatTheScriptRefusesCountingBytesPastEveryPiece) {
  using namespace std::string_literals;
  // What is refused in the file's third piece, after line ends that the count leaves out: a
  // bad escape, a NUL with keys after it.
  const std::string text = std::string(2 * bench::KeyFile::kPiece + 9, 'a');
  for (const std::string& refused : {"\\q"s, "\0b\\n"s}) {
    SCOPED_TRACE(platform::quoted(refused));
    const platform::testing::TempFolder folder("key-file");
    bench::KeyFile file(folder.write("walk.keys", text.substr(0, 10) + "\r\n" + text.substr(10) + refused));
    while (file.next()) {
    }
    EXPECT_EQ(file.error(), "");
    EXPECT_EQ(file.refused(), platform::decode_keys(text + refused).refused);
    EXPECT_NE(file.refused(), "");
  }
}

// A NUL is refused as soon as it is read, and no key of its piece is given: from a pipe whose
// writer holds it open with nothing after the NUL, and from /dev/zero, all NULs.
TEST(KeyFile, RefusesANulOnceReadWithoutWaitingForMore) {
  const platform::testing::HangGuard guard("a key file holding a NUL");
  int p[2];
  ASSERT_EQ(::pipe2(p, O_CLOEXEC), 0) << std::strerror(errno);
  const std::string text("1\\n\0", 4);
  EXPECT_EQ(::write(p[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  struct Case {
    std::string path;
    std::size_t at;  // the NUL's byte
  } cases[] = {
      {"/proc/self/fd/" + std::to_string(p[0]), 4},
      {"/dev/zero", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    bench::KeyFile file(c.path);
    EXPECT_EQ(file.next(), std::nullopt);
    EXPECT_EQ(file.error(), "");
    EXPECT_EQ(file.refused(), "'\\x00' at byte " + std::to_string(c.at) + " is a NUL byte, not a key");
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
