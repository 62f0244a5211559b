#include "platform/headless/key_script.h"

#include "platform/core/surface.h"
#include "platform/core/text.h"

namespace platform {

std::string KeyScript::next() {
  if (next_ >= keys_.size()) throw Stop{Stop::Why::ScriptEnded};
  const std::size_t n = text::char_size(keys_, next_);
  std::string k = keys_.substr(next_, n);
  next_ += n;
  return k;
}

}  // namespace platform
