// The browser back-end: the page painted on the site's canvas, the keys from the browser's
// events. The lesson code runs as it does in the window; each wait for a key presents what was
// drawn since the last (one Frame, frame.h, one crossing into JavaScript) and then sleeps on
// the browser's next key event, the program's stack put aside meanwhile (Asyncify), so that a
// waiting page takes no processor time. The program keeps the calls the page shows
// (page_calls.h) and hands them over when the page must paint itself anew, as its canvas
// changes size. The page's side is the site's `lessonPage` object (web/site/page.js):
// started(header, keptWords), paint(words), read(pageHtml, saidHtml), takeKey(), waitForKey(), halted()
// and ended().
//
// The program keeps the page's words too (page_words.h, over platform/core/page_reading.h).
// When they changed since the last present, present() hands them over after painting, in the
// same crossing's wake:
// read(pageHtml, saidHtml), two strings of UTF-8 HTML. pageHtml is the page's whole reading,
// `<div lang="ja">` holding a block a line in reading order (<h2>, <p>, <ul><li>, <figure
// aria-label>; formulas as <math>). saidHtml is what is new since the last read(), for a polite
// live region: `<div lang="ja">` holding a <p> for each run drawn since that is still on the
// page, in the order drawn, the title first; or "" when nothing new was drawn (a run erased
// changes only the page).
#pragma once

#include <functional>

#include "platform/core/surface.h"

namespace platform {

// Runs `program` on the page until it ends (the main menu's exit), then hands the page back to
// the site (ended(): the site's index). A run-time error's screen waits for ever, reading no
// keys (halt). Returns 0.
int run_web(const std::function<void(Surface&)>& program);

}  // namespace platform
