#include "platform/web/web_page.h"

#include <emscripten.h>

#include <string>

#include "platform/core/local_clock.h"
#include "platform/web/page_calls.h"
#include "platform/web/page_words.h"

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
// Hands the page the frames' header (frame_header) and the way to the calls it shows
// (kept_words below), to paint itself anew at another size: a call into the program that
// never waits, so it may come while the program sleeps in a wait.
EM_JS(void, page_started, (const char* header), {
  lessonPage.started(JSON.parse(UTF8ToString(header)), () => {
    const words = _kept_words(), count = _kept_count();
    return HEAPU32.subarray(words >> 2, (words >> 2) + count);
  });
});

class WebPage final : public Surface {
 public:
  void draw(const DrawCall& call) override {
    calls_.draw(call);
    words_.take(call);
  }
  bool keeps_words() const override { return true; }
  void say(const SaidRun& run) override { words_.take(run); }
  LogicalBox take_run_ink() override { return words_.take_run_ink(); }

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
    Frame& frame = calls_.frame();
    if (!frame.empty()) {
      page_paint(frame.words().data(), static_cast<int>(frame.words().size()));
      frame.clear();
      calls_.settle();
    }
    words_.hand_over();  // once a present, and only then
  }

  PageCalls& calls() { return calls_; }

 private:
  static std::string take_key() {
    char key[8];  // one character: 4 bytes of UTF-8 at most, and the terminating NUL
    const int n = page_take_key(key, sizeof key);
    return std::string(key, static_cast<std::size_t>(n));
  }

  PageCalls calls_;
  PageWords words_;
};

// The page being run, for the page's calls back in (kept_words).
WebPage* running = nullptr;
// How many words kept_words() gave last.
int kept_words_count = 0;

}  // namespace

// The words of one frame that paints the whole page as it is (none before the first call or
// after the run); kept_count() says how many. They last until the program draws again.
extern "C" EMSCRIPTEN_KEEPALIVE const std::uint32_t* kept_words() {
  if (!running) {
    kept_words_count = 0;
    return nullptr;
  }
  const Frame& kept = running->calls().kept();
  kept_words_count = static_cast<int>(kept.words().size());
  return kept.words().data();
}
extern "C" EMSCRIPTEN_KEEPALIVE int kept_count() { return kept_words_count; }

int run_web(const std::function<void(Surface&)>& program) {
  WebPage page;
  running = &page;
  page_started(frame_header().c_str());
  try {
    program(page);
  } catch (const Stop&) {
  }
  page.present();
  running = nullptr;
  page_ended();
  return 0;
}

}  // namespace platform
