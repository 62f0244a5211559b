#include "platform/web/web_page.h"

#include <emscripten.h>

#include <string>

#include "platform/core/local_clock.h"
#include "platform/web/frame.h"

namespace platform {
namespace {

// The page's side of each crossing (web/site/page.js).
EM_JS(void, page_paint, (const std::uint32_t* words, int count), {
  lessonPage.paint(HEAPU32.subarray(words >> 2, (words >> 2) + count));
});
// The next key typed, as UTF-8 into `out` (at most `size` bytes); its length, 0 for none.
EM_JS(int, page_take_key, (char* out, int size), {
  const key = lessonPage.takeKey();
  return key === null ? 0 : stringToUTF8(key, out, size);
});
// Sleeps until a key is typed.
EM_ASYNC_JS(void, page_wait_for_key, (), { await lessonPage.waitForKey(); });
// The error screen is shown: it waits for ever.
EM_ASYNC_JS(void, page_halted, (), {
  lessonPage.halted();
  await new Promise(() => {});
});
EM_JS(void, page_ended, (), { lessonPage.ended(); });

class WebPage final : public Surface {
 public:
  void draw(const DrawCall& call) override { frame_.add(call); }

  // With no key queued, sleeps until one comes: nothing a page shows changes without a key.
  // (The answer field's dot is drawn again after a wait with no key, to blink; on the page it
  // would be drawn again within the frame, which shows it all the same, so it stays lit.)
  std::string poll_key() override {
    std::string key = take_key();
    if (!key.empty()) return key;
    present();
    page_wait_for_key();
    return take_key();
  }

  std::string clock() override { return local_clock(); }

  void halt(int, int) override {
    present();
    page_halted();
  }

  void present() {
    if (frame_.empty()) return;
    page_paint(frame_.words().data(), static_cast<int>(frame_.words().size()));
    frame_.clear();
  }

 private:
  static std::string take_key() {
    char key[8];  // one character: 4 bytes of UTF-8 at most, and the terminating NUL
    const int n = page_take_key(key, sizeof key);
    return std::string(key, static_cast<std::size_t>(n));
  }

  Frame frame_;
};

}  // namespace

int run_web(const std::function<void(Surface&)>& program) {
  WebPage page;
  try {
    program(page);
  } catch (const Stop&) {
  }
  page.present();
  page_ended();
  return 0;
}

}  // namespace platform
