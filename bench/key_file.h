// A walk's key file, read a piece at a time so that a file of any size takes little memory:
// the keys escaped as for lesson-replay (\n is Enter), on one line or several. A line end,
// LF or CR LF, is no key; blanks at the end of the file are none either. A NUL byte is
// refused as soon as it is read, even from a pipe whose writer sends nothing after it.
// A refusal names the byte refused where the file holds it (its byte, line and column), not
// where the text decoded, without the line ends, holds it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/headless/key_script.h"

namespace bench {

// How far a line of a key file has been read: the column its next character takes, and how
// many more bytes the UTF-8 character begun before it still takes. A byte that no whole
// character on the line holds takes a column of its own.
struct LineRead {
  std::uint64_t next = 1;
  int owed = 0;
  std::uint64_t column_of(unsigned char b);  // the column of b, read next on the line
};
// Where a byte of a key file lies: its byte (from 1), its line, and its line read up to it.
struct FilePlace {
  std::uint64_t byte = 0, line = 1;
  LineRead before;
};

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
  // Why the keys read so far are refused, worded as lesson-replay would refuse them but with
  // the byte named where the file holds it: "'\x00' at byte 8 (line 4, column 3) is a NUL
  // byte, not a key" (the byte counted from 1 in the whole file, line ends and blanks too;
  // lines ended by LF; columns counted in characters); "" while they are taken. No key
  // follows one.
  const std::string& refused() const { return refused_; }

  // The most text taken from the file at a time (line ends left out).
  static constexpr std::size_t kPiece = 65536;
  // The most places of text bytes kept at a time (see Mark): a piece of many short lines ends
  // sooner, so that their places take little memory.
  static constexpr std::size_t kMarks = 4096;

 private:
  // The place of text byte `text` (counted over the whole text, as decoded_), from which the
  // text runs on as the file holds it, no line end or blank between, up to the next mark or
  // blank. A byte of text_ that is no blank has a mark or lies in the run of the last mark
  // before it: a refusal, which never lies at a blank, is placed from that mark.
  struct Mark {
    std::uint64_t text;
    FilePlace place;
  };

  int byte();  // the next byte of the file, -1 at its end or on a failure
  bool wait_for_bytes();
  FilePlace place_of(int b);
  void take(char c, const FilePlace& p);
  void append(char c, const FilePlace& p);
  void refill();
  bool drained() const;
  std::string where(std::size_t i) const;
  void forget(std::size_t cut);

  int fd_ = -1;
  bool regular_ = false;
  std::string error_;
  std::string refused_;
  std::size_t decoded_ = 0;       // bytes of text decoded before text_
  std::unique_ptr<char[]> buf_ = std::make_unique<char[]>(kPiece);  // on the heap: a KeyFile may be on the stack
  std::size_t at_ = 0, got_ = 0;
  bool ended_ = false;
  std::uint64_t read_ = 0;        // bytes of the file read
  std::uint64_t line_ = 1;        // the line being read
  LineRead line_read_;            // and how far
  bool cr_held_ = false;          // a CR read, which a LF after it makes a line end
  FilePlace cr_place_;            // where it lies
  std::size_t blanks_held_ = 0;   // blanks read, keys only if more than line ends follow
  std::size_t blanks_due_ = 0;    // blanks known to be keys, not yet in text_
  std::optional<std::pair<char, FilePlace>> after_blanks_;  // what came after them, and where
  std::string text_;              // text read but not decoded yet
  std::vector<Mark> marks_;       // of bytes of text_, in its order (kMarks at most)
  std::uint64_t next_byte_ = 0;   // the file's byte after the last of text_ that is no blank
                                  // (0: none)
  platform::KeyScript keys_;      // the keys decoded from the last piece
};

}  // namespace bench
