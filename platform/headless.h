// The headless back-end: a Cairo image of the logical page, keys from a script, and a log
// of every drawing call, one readable line per operation:
//
//   clear
//   line x1= y1= x2= y2= c= pen= style=solid|dash
//   box x1= y1= x2= y2= c= pen= style=solid|dash
//   fill x1= y1= x2= y2= border= fill= pen=
//   disc x= y= r= c= pen=
//   poly c= pen= pts=x,y;x,y;...
//   polygon c= fill= pen= pts=x,y;x,y;...
//   text x= y= h= v= c= face= size= bold=0|1 italic=0|1 s="..."
//   key k="..."
//
// Numbers are the shortest decimal that reads back as the same float; strings are UTF-8
// with '"' and '\' escaped and control characters written \r \n \b \f (others \xNN).
// Nothing is logged or painted while measuring.
//
// The image is painted only when its pixels are first asked for (pixel(), write_png()): the
// calls are kept until then and painted in order, so the pixels come out as if each call
// had been painted when made, and a run that reads only the log or the fields paints nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw_call.h"
#include "platform/surface.h"

namespace platform {

class Painter;

class Headless : public Surface {
 public:
  // `keys`: one key per character, taken in order; when they are used up and the program
  // asks for another, poll_key throws Stop{ScriptEnded}. `clock`: what clock() answers.
  explicit Headless(std::string keys = {}, std::string clock = "12:00:00");
  ~Headless() override;

  void clear() override;
  void line(float x1, float y1, float x2, float y2, int colour, LineStyle style) override;
  void box(float x1, float y1, float x2, float y2, int colour, LineStyle style) override;
  void fill(float x1, float y1, float x2, float y2, int border, int fill) override;
  void disc(float x, float y, float r, int colour) override;
  void poly(std::span<const Point> pts, int colour) override;
  void polygon(std::span<const Point> pts, int colour, int fill) override;
  void text(float x, float y, float h, float v, int colour, std::string_view s) override;
  std::string poll_key() override;
  std::string clock() override { return clock_; }
  void halt(int error_number, int line) override;

  // More keys for the script.
  void push_keys(std::string_view keys) { keys_ += keys; }
  bool keys_left() const { return next_key_ < keys_.size(); }

  // The drawing log.
  const std::vector<std::string>& log() const { return log_; }
  std::string log_text() const;  // every line, each ending in '\n'
  void clear_log() { log_.clear(); }

  // The image: 0xRRGGBB of a logical pixel; a PNG of the whole page. Both paint what is
  // still unpainted first.
  std::uint32_t pixel(int x, int y) const;
  bool write_png(const std::string& path) const;

  // Set by halt(), which then stops the run: the error the program stopped on.
  bool halted() const { return halted_; }
  int error_number() const { return error_number_; }
  int error_line() const { return error_line_; }

 private:
  void add(std::string line);
  void record(DrawCall call);
  // The image with every call made so far painted on it.
  Painter& painted() const;
  std::string keys_;
  std::size_t next_key_ = 0;
  std::string clock_;
  std::vector<std::string> log_;
  mutable std::vector<DrawCall> unpainted_;
  mutable std::unique_ptr<Painter> painter_;  // made with the first pixel asked for
  bool halted_ = false;
  int error_number_ = 0;
  int error_line_ = 0;
};

// The shortest decimal text that reads back as the same float ("71", "30.5", "1.570795").
std::string format_number(float v);

}  // namespace platform
