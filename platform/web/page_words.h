// The browser page's words (web_page.h): the page's reading (platform/core/page_reading.h)
// and what read() was last handed, so that a present hands over only what changed.
//
// Built without exceptions, as the page's reading is (platform/web/CMakeLists.txt): none
// passes through it (an allocation that fails ends the process), so the step that presents
// needs no unwinding paths through JavaScript, and Asyncify none of the code inlined there.
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/page_reading.h"

namespace platform {

class PageWords {
 public:
  void take(const DrawCall& call) { reading_.take(call); }
  void take(const SaidRun& run) { reading_.take(run); }
  LogicalBox take_run_ink() { return reading_.take_run_ink(); }
  // Where the words changed since the last time, hands the page its reading and the step's
  // new words (lessonPage.read(pageHtml, saidHtml), web_page.h) and begins the next step.
  void hand_over();

 private:
  PageReading reading_;
  std::uint64_t read_revision_ = ~std::uint64_t{0};  // the words' revision at the last read()
  std::string read_page_;                             // the page's reading handed over last
};

}  // namespace platform
