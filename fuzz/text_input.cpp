/*
 * Feeds arbitrary text to one of the typeset drawers and reports the first fault found. The first
 * byte, modulo the number of drawers, chooses the drawer, and the rest, cut to the cap, is its
 * text. Each run gets its own surface and typeset state, while the page belongs to the caller and
 * carries over.
 */
#include "fuzz/text_input.h"

#include <cmath>
#include <string>

#include "fuzz/checked_surface.h"
#include "platform/core/runtime.h"
#include "typeset/boxed_text.h"
#include "typeset/markup.h"
#include "typeset/state.h"
#include "typeset/status_text.h"

namespace fuzz {
namespace {

// Runs the drawer; returns the width the measuring drawer gives, 0 for the others.
float draw(TextDrawer which, typeset::State& S, std::string_view text) {
  const typeset::BoxStyle box{.width = 400, .height = 88, .border = 4, .fill = 14};
  S.X = 100;
  S.Y = 300;
  switch (which) {
    case TextDrawer::Markup:
      typeset::draw_markup_text(S, 0, text);
      break;
    case TextDrawer::Width:
      return typeset::measure_text_width(S, std::string(text));
    case TextDrawer::Status:
      typeset::draw_status_text(S, 0, text);
      break;
    case TextDrawer::Boxed:
      typeset::draw_boxed_text(S, box, 0, std::string(text));
      break;
    case TextDrawer::BoxedOnLine:
      typeset::draw_boxed_text_on_line(S, box, 0, std::string(text));
      break;
    case TextDrawer::BoxedTwoLines: {
      // Splits at the first newline only: "a\nb\nc" gives "a" and "b\nc". Without a newline the
      // whole text is the upper line and the lower one is empty.
      const std::size_t cut = text.find('\n');
      const std::string upper(text.substr(0, cut));
      const std::string lower(cut == std::string_view::npos ? std::string_view() : text.substr(cut + 1));
      typeset::draw_boxed_two_lines(S, box, 0, upper, lower);
      break;
    }
    // The modulo in run_text_input keeps this value from being picked.
    case TextDrawer::Count: break;
  }
  return 0;
}

}  // namespace

std::string run_text_input(std::string_view bytes, platform::Headless& page) {
  if (bytes.empty()) return {};
  const auto which = static_cast<TextDrawer>(static_cast<unsigned char>(bytes[0]) % static_cast<int>(TextDrawer::Count));
  bytes.remove_prefix(1);
  if (bytes.size() > kMaxTextBytes) bytes = bytes.substr(0, kMaxTextBytes);

  CheckedSurface surface({}, "12:00:00");
  surface.paint_on(&page);
  typeset::State S(surface);
  float width = 0;
  try {
    width = draw(which, S, bytes);
  } catch (const rt::Error& e) {
    // Returns at once, so a bad drawing call made before the error is not told.
    return "run-time error " + std::to_string(e.number) + " at line " + std::to_string(e.line);
  }
  if (!surface.bad_call().empty()) return "not a finite number: " + surface.bad_call();
  // Catches a bad value that was left in the state or returned without reaching a drawing call;
  // width stays 0 for drawers that do not measure.
  for (float v : {S.X, S.Y, width})
    if (!std::isfinite(v)) return "the drawer left a position or width that is not finite";
  return check_page_draws(page);
}

}  // namespace fuzz
