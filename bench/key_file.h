// A walk's key file, read a piece at a time so that a file of any size takes little memory:
// the keys escaped as for lesson-replay (\n is Enter), on one line or several. A line end,
// LF or CR LF, is no key; blanks at the end of the file are none either. A NUL byte is
// refused as soon as it is read, even from a pipe whose writer sends nothing after it.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/headless/key_script.h"

namespace bench {

class KeyFile {
 public:
  // Opens `path` and reads its first piece; error() says why it could not.
  explicit KeyFile(const std::string& path);
  ~KeyFile();
  KeyFile(const KeyFile&) = delete;
  KeyFile& operator=(const KeyFile&) = delete;

  // The next key, reading on as needed; nullopt at the end of the file, or once reading
  // failed.
  std::optional<std::string> next();
  // Why the file could not be opened or read on ("" while it could).
  const std::string& error() const { return error_; }
  // Whether it is a regular file, which can be read again from its start; a pipe, a terminal
  // or another device can be read once.
  bool regular() const { return regular_; }
  // Why the keys read so far are refused, as lesson-replay would refuse them (bytes counted
  // in the file's text without its line ends); "" while they are taken. No key follows one.
  const std::string& refused() const { return refused_; }

  // The most text taken from the file at a time (line ends left out).
  static constexpr std::size_t kPiece = 65536;

 private:
  int byte();  // the next byte of the file, -1 at its end or on a failure
  bool wait_for_bytes();
  void take(char c);
  void refill();
  bool drained() const;

  int fd_ = -1;
  bool regular_ = false;
  std::string error_;
  std::string refused_;
  std::size_t decoded_ = 0;       // bytes of text decoded before text_
  std::unique_ptr<char[]> buf_ = std::make_unique<char[]>(kPiece);  // on the heap: a KeyFile may be on the stack
  std::size_t at_ = 0, got_ = 0;
  bool ended_ = false;
  bool cr_held_ = false;          // a CR read, which a LF after it makes a line end
  std::size_t blanks_held_ = 0;   // blanks read, keys only if more than line ends follow
  std::size_t blanks_due_ = 0;    // blanks known to be keys, not yet in text_
  std::optional<char> after_blanks_;  // what came after them
  std::string text_;              // text read but not decoded yet
  platform::KeyScript keys_;      // the keys decoded from the last piece
};

}  // namespace bench
