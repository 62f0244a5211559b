#include "bench/key_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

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
  return at_ < got_ ? static_cast<unsigned char>(buf_[at_++]) : -1;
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

// One character of the file, line ends already taken out.
void KeyFile::take(char c) {
  if (c == ' ') {
    ++blanks_held_;
    return;
  }
  blanks_due_ = blanks_held_;
  blanks_held_ = 0;
  if (blanks_due_ == 0) {
    text_ += c;
  } else {
    after_blanks_ = c;
  }
}

// Decodes the next piece of the file into keys_ (none at its end). A NUL, which the decoder
// refuses, ends the piece: it is refused once read, not once a pipe has sent a piece more.
void KeyFile::refill() {
  const auto ends_at_nul = [this] { return !text_.empty() && text_.back() == '\0'; };
  while (text_.size() < kPiece && !ends_at_nul()) {
    if (blanks_due_ > 0) {
      const std::size_t n = std::min(blanks_due_, kPiece - text_.size());
      text_.append(n, ' ');
      blanks_due_ -= n;
      continue;
    }
    if (after_blanks_) {
      text_ += *after_blanks_;
      after_blanks_.reset();
      continue;
    }
    const int b = byte();
    if (b < 0) {
      if (cr_held_) take('\r');  // a CR last in the file, no line end after it
      cr_held_ = false;
      if (blanks_due_ == 0 && !after_blanks_) break;
      continue;
    }
    if (cr_held_) {
      cr_held_ = false;
      if (b == '\n') continue;  // CR LF: one line end
      take('\r');
    }
    if (b == '\r') {
      cr_held_ = true;
    } else if (b != '\n') {
      take(static_cast<char>(b));
    }
  }
  std::size_t cut = drained() || ends_at_nul() ? text_.size() : last_cut(text_);
  if (cut == 0) cut = text_.size();  // nothing but an escape or bytes that are no character
  const platform::DecodedKeys piece = platform::decode_keys(
      std::string_view(text_).substr(0, cut), [this](std::size_t i) { return "byte " + std::to_string(decoded_ + i + 1); });
  refused_ = piece.refused;
  keys_ = platform::KeyScript(piece.keys);
  decoded_ += cut;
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
