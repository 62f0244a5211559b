// Keys from a script, for the back-ends that run without a keyboard (headless, fuzz, bench):
// one key per UTF-8 character, a multi-byte character kept whole (a byte that is no valid
// UTF-8 is a key of its own: the fuzz targets type any bytes; a script written by hand is
// checked first by the tools' decoder, replay::decode_keys, which refuses such bytes).
#pragma once

#include <string>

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

}  // namespace platform
