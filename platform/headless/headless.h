// The headless back-end: a Cairo image of the logical page, keys from a script, and a log
// of every drawing call and key read, one line each (see draw_log.h). Nothing is logged or
// painted while measuring.
//
// The image is painted lazily: the calls are kept, and painted in order when its pixels are
// asked for (pixel(), png()) or once those kept reach kKeptBytes, so the pixels come out as if
// each call had been painted when made, a short run that reads only the log or the fields
// paints nothing, and the calls kept take no more memory however many keys a run is given.
// A call that covers the whole page drops those kept before it, which it would paint over.
//
// A run keeps only what it is asked for (HeadlessKeeps): a tool that writes no log keeps none, one
// that writes no picture keeps no calls to paint, and one that writes no reading keeps no words,
// so that its memory stays flat however many keys it is given.
//
// The reading (lesson-replay --reading) is what a screen reader gets of the run, the page's words
// kept by platform/core/page_reading.h: one block a wait for a key, each opened by a line, `start`
// for the first and the key's log line (`key k="1"`) for each after, then a `said: ` line for each
// run the step drew that is still on the page (SaidRun::html, in the order PageReading::said
// gives), then `page:` and the page's reading (PageReading::page_html) when it differs from the
// one written last, and always in the run's last block.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/draw_call.h"
#include "platform/core/page_reading.h"
#include "platform/headless/draw_log.h"
#include "platform/headless/key_script.h"
#include "platform/core/surface.h"

namespace platform {

class Painter;

// What a headless run keeps: the log's lines, and the calls that the picture is painted from.
struct HeadlessKeeps {
  bool log = true;
  bool picture = true;
  bool reading = true;
};

class Headless : public Surface {
 public:
  // `keys`: one key per character, taken in order; when they are used up and the program
  // asks for another, poll_key throws Stop{ScriptEnded}. `clock`: what clock() answers.
  explicit Headless(std::string keys = {}, std::string clock = "12:00:00", HeadlessKeeps keep = {});
  ~Headless() override;

  void draw(const DrawCall& call) override;
  bool keeps_words() const override { return keep_.reading; }
  void say(const SaidRun& run) override { words_.take(run); }
  std::string poll_key() override;
  std::string clock() override { return clock_; }
  void halt(int error_number, int line) override;

  bool keys_left() const { return keys_.keys_left(); }

  // The drawing log (empty when it is not kept).
  const std::vector<std::string>& log() const { return log_; }
  std::string log_text() const;  // every line, each ending in '\n'

  // The reading so far, its last block ended as the run's last (empty when it is not kept).
  std::string reading_text() const;
  const PageReading& words() const { return words_; }
  std::vector<std::string> take_log() { return std::move(log_); }  // the log, left empty
  void clear_log() { log_.clear(); }

  // The image: 0xRRGGBB of a logical pixel; the whole page as a PNG file's bytes (empty when
  // the page could not be painted whole or encoded, with why in `why`). Each paints what is
  // still unpainted first. Only for a run that keeps the picture (std::logic_error otherwise);
  // pixel() throws std::runtime_error for a page not painted whole. Out of memory ends the
  // process (platform/core/out_of_memory.h).
  std::uint32_t pixel(int x, int y) const;
  std::string png(std::string& why) const;

  // The most the calls kept unpainted take (their points and text with them) before they are
  // painted.
  static constexpr std::size_t kKeptBytes = std::size_t{1} << 20;

  // Set by halt(), which then stops the run: the error the program stopped on.
  bool halted() const { return halted_; }
  int error_number() const { return error_number_; }
  int error_line() const { return error_line_; }

 private:
  // The reading's page as it stands, and whether it differs from the one written last.
  struct Page {
    std::string html;
    bool changed = false;
  };
  Page page_now() const;
  // Ends the reading's open block in `out`: its said lines, and the page when it changed or
  // `always`. Returns the page, `changed` when it was written.
  Page end_block(std::string& out, bool always) const;
  // Keeps a call for the picture, painting those kept when they reach kKeptBytes.
  void keep_for_picture(const DrawCall& call);
  // The image with every call made so far painted on it.
  Painter& painted() const;
  KeyScript keys_;
  std::string clock_;
  HeadlessKeeps keep_;
  std::vector<std::string> log_;
  PageReading words_;
  std::string reading_ = "start\n";  // the reading's blocks ended so far, and the open one's first line
  bool block_open_ = true;            // a block's first line is written, and the block not ended
  bool page_in_last_block_ = false;   // the block ended last wrote the page
  std::string page_written_;          // the page's reading as written last
  std::uint64_t written_revision_ = ~std::uint64_t{0};  // the words' revision when it was made
  mutable std::vector<KeptCall> unpainted_;
  mutable std::size_t unpainted_bytes_ = 0;  // what unpainted_ takes, as kKeptBytes counts it
  // Painter is complete only where the picture is painted (headless_picture.cpp).
  struct PainterRelease {
    void operator()(Painter* p) const;
  };
  mutable std::unique_ptr<Painter, PainterRelease> painter_;  // made with the first pixel asked for
  bool halted_ = false;
  int error_number_ = 0;
  int error_line_ = 0;
};

}  // namespace platform
