// The key-script format, in one place. A script is one key per UTF-8 character, a multi-byte
// character kept whole, read by KeyScript for the back-ends that run without a keyboard
// (headless, fuzz, bench); a byte that is no valid UTF-8 is a key of its own there (the fuzz
// targets type any bytes). As written by hand (lesson-replay's --keys, records/runs.txt,
// window_bench's keys and key files) it has escapes, which decode_keys takes out, refusing
// what is no key, a NUL byte too: every reader of written keys refuses through it alike.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

class KeyScript {
 public:
  explicit KeyScript(std::string keys = {}) : keys_(std::move(keys)) {}

  // The next key; throws Stop{ScriptEnded} when the script is used up.
  std::string next();
  bool keys_left() const { return next_ < keys_.size(); }

 private:
  std::string keys_;
  std::size_t next_ = 0;
};

// A key script as written: one key per UTF-8 character, and the escapes
//   \n  Enter (the key "\r", code 13)      \r  Enter too
//   \b  Backspace (code 8)                 \f  Delete (code 12)
//   \\  a backslash
// Any other escape, a backslash with nothing after it, a byte that is no UTF-8 and a NUL byte
// are refused: `refused` names the first of them, quoted, and where it lies: its byte (counted
// from 1), or what `place` says.
struct DecodedKeys {
  std::string keys;     // what the script types, when taken
  std::string refused;  // why it is not taken; empty when it is
};
// The words that say where the refused byte escaped[index] lies, as they follow "at " (a piece
// of a file names the byte's place in the file).
using RefusalPlace = std::function<std::string(std::size_t index)>;
DecodedKeys decode_keys(std::string_view escaped, const RefusalPlace& place = {});

}  // namespace platform
