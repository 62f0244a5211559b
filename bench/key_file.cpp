#include "bench/key_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "platform/core/text.h"

namespace bench {

namespace {

// Where `text` may be cut with both parts decoded as the whole would be: before a whole
// character or escape (never inside one, nor before a character the piece may hold only the
// start of); 0 when nowhere. A byte that starts no character is refused wherever the cut falls.
std::size_t last_cut(std::string_view text) {
  std::size_t cut = 0;
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t n = text::decode(text, i, cp);
    if (i > 0 && (n > 1 || cp < 0x80)) cut = i;
    if (text[i] == '\\' && i + 1 < text.size()) n += text::char_size(text, i + 1);
    i += n;
  }
  return cut;
}

}  // namespace

KeyFile::KeyFile(const std::string& path) {
  // Opened without waiting for a named pipe's writer, which its first read waits for instead.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) {
    error_ = std::strerror(errno);
    ended_ = true;
    return;
  }
  regular_ = S_ISREG(st.st_mode);
  refill();
}

KeyFile::~KeyFile() {
  if (fd_ >= 0) ::close(fd_);
}

int KeyFile::byte() {
  if (at_ == got_ && !ended_) {
    at_ = got_ = 0;
    for (;;) {
      if (!regular_ && !wait_for_bytes()) break;
      const ssize_t n = ::read(fd_, buf_.get(), kPiece);
      if (n > 0) {
        got_ = static_cast<std::size_t>(n);
        break;
      }
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n < 0) error_ = std::strerror(errno);
      ended_ = true;
      break;
    }
  }
  if (at_ == got_) return -1;
  ++read_;
  return static_cast<unsigned char>(buf_[at_++]);
}

// Waits until a read of a file that is no regular file (a pipe, a terminal) has something to
// give: bytes, or the end once a pipe's writers have come and gone (a named pipe that no
// writer has opened yet is waited on, as a reader that opened it waiting would). False, with
// the reason noted and the file ended, when the wait fails.
bool KeyFile::wait_for_bytes() {
  pollfd p{fd_, POLLIN, 0};
  while (::poll(&p, 1, -1) < 0) {
    if (errno == EINTR) continue;
    error_ = std::strerror(errno);
    ended_ = true;
    return false;
  }
  return true;
}

std::uint64_t LineRead::column_of(unsigned char b) {
  if (owed > 0 && (b & 0xC0) == 0x80) {
    --owed;
    return next - 1;
  }
  owed = b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 0;
  return next++;
}

// Where the byte b just read lies, going on past it.
FilePlace KeyFile::place_of(int b) {
  const FilePlace p{read_, line_, line_read_};
  if (b == '\n') {
    ++line_;
    line_read_ = {};
  } else {
    line_read_.column_of(static_cast<unsigned char>(b));
  }
  return p;
}

// One character of the file, line ends already taken out, and where it lies.
void KeyFile::take(char c, const FilePlace& p) {
  if (c == ' ') {
    ++blanks_held_;
    return;
  }
  blanks_due_ = blanks_held_;
  blanks_held_ = 0;
  if (blanks_due_ == 0) {
    append(c, p);
  } else {
    after_blanks_.emplace(c, p);
  }
}

// A character that is no blank into text_, marked unless it follows the byte before it in the
// file.
void KeyFile::append(char c, const FilePlace& p) {
  if (p.byte != next_byte_) marks_.push_back({decoded_ + text_.size(), p});
  text_ += c;
  next_byte_ = p.byte + 1;
}

// Decodes the next piece of the file into keys_ (none at its end). A NUL, which the decoder
// refuses, ends the piece: it is refused once read, not once a pipe has sent a piece more.
void KeyFile::refill() {
  const auto ends_at_nul = [this] { return !text_.empty() && text_.back() == '\0'; };
  while (text_.size() < kPiece && marks_.size() < kMarks && !ends_at_nul()) {
    if (blanks_due_ > 0) {
      const std::size_t n = std::min(blanks_due_, kPiece - text_.size());
      text_.append(n, ' ');
      blanks_due_ -= n;
      continue;
    }
    if (after_blanks_) {
      append(after_blanks_->first, after_blanks_->second);
      after_blanks_.reset();
      continue;
    }
    const int b = byte();
    if (b < 0) {
      if (cr_held_) take('\r', cr_place_);  // a CR last in the file, no line end after it
      cr_held_ = false;
      if (blanks_due_ == 0 && !after_blanks_) break;
      continue;
    }
    if (cr_held_ && b != '\n') {  // the CR held is a key
      cr_held_ = false;
      take('\r', cr_place_);
      if (after_blanks_) {  // after blanks held, which go into text_ before it: b is read again
        --at_;
        --read_;
        continue;
      }
    }
    const FilePlace p = place_of(b);
    if (b == '\r') {
      cr_held_ = true;
      cr_place_ = p;
    } else if (b != '\n') {
      take(static_cast<char>(b), p);
    } else {
      cr_held_ = false;  // a line end, LF or CR LF
    }
  }
  std::size_t cut = drained() || ends_at_nul() ? text_.size() : last_cut(text_);
  if (cut == 0) cut = text_.size();  // nothing but an escape or bytes that are no character
  const platform::DecodedKeys piece = platform::decode_keys(std::string_view(text_).substr(0, cut),
                                                            [this](std::size_t i) { return where(i); });
  refused_ = piece.refused;
  keys_ = platform::KeyScript(piece.keys);
  forget(cut);
}

// Where text_[i], a byte that is no blank (the decoder refuses none), lies in the file: from
// the last mark at or before it, read on over the bytes of its run.
std::string KeyFile::where(std::size_t i) const {
  const std::uint64_t at = decoded_ + i;
  const Mark& m = *(std::upper_bound(marks_.begin(), marks_.end(), at,
                                     [](std::uint64_t t, const Mark& k) { return t < k.text; }) - 1);
  LineRead line = m.place.before;
  for (std::size_t k = m.text - decoded_; k < i; ++k) line.column_of(static_cast<unsigned char>(text_[k]));
  return "byte " + std::to_string(m.place.byte + (at - m.text)) + " (line " + std::to_string(m.place.line) +
         ", column " + std::to_string(line.column_of(static_cast<unsigned char>(text_[i]))) + ")";
}

// Takes the first `cut` bytes, decoded, out of text_, and the marks before what is left; the
// mark of the run that goes on into it is moved on to its first byte.
void KeyFile::forget(std::size_t cut) {
  const std::uint64_t start = decoded_ + cut;
  auto kept = std::upper_bound(marks_.begin(), marks_.end(), start,
                               [](std::uint64_t t, const Mark& k) { return t < k.text; });
  if (kept != marks_.begin() && cut < text_.size() && text_[cut] != ' ') {
    Mark& m = *--kept;
    for (std::size_t k = m.text - decoded_; k < cut; ++k)
      m.place.before.column_of(static_cast<unsigned char>(text_[k]));
    m.place.byte += start - m.text;
    m.text = start;
  }
  marks_.erase(marks_.begin(), kept);
  if (cut == text_.size()) next_byte_ = 0;  // nothing left for the next byte to follow
  decoded_ = start;
  text_.erase(0, cut);
}

// Whether every character of the file is in text_ or dropped.
bool KeyFile::drained() const {
  return ended_ && at_ == got_ && !cr_held_ && blanks_due_ == 0 && !after_blanks_;
}

std::optional<std::string> KeyFile::next() {
  while (!keys_.keys_left()) {
    if (!refused_.empty() || (text_.empty() && drained())) return std::nullopt;
    refill();
  }
  return keys_.next();
}

}  // namespace bench
