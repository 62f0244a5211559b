/*
 * Clears areas of the page with boxes in the page colour. Every wipe ends in wipe_area, which
 * takes a position and a size, so an area known by its edges is written as a difference: 720 - 657
 * gives a height of 63.
 */
#include "shell/lesson/wipes.h"

#include "platform/core/surface.h"

namespace shell {

void wipe_area(Lesson& L, float x, float y, float w, float h) {
  L.P.fill_rel(x, y, w, h, platform::kPageColour, platform::kPageColour);
}

void wipe_page(Lesson& L, float w, float h) { wipe_area(L, 0, 0, w, h); }

void wipe_page(Lesson& L, WipeArea a) { wipe_page(L, a.w, a.h); }

void wipe_window(Lesson& L) { wipe_page(L, kBeyondPageWidth, kBeyondPageHeight); }

// YI1 is read at the call, so the line must be set first: with YI1 = 30 the wipe starts at y 20.
void wipe_from_line(Lesson& L) { wipe_area(L, 0, L.YI1 - 10, kWholePage.w, kWholePage.h); }

void wipe_below_top_strip(Lesson& L) { wipe_area(L, 0, 54, 1440, 900 - 54); }

void wipe_status_band(Lesson& L) { wipe_area(L, 0, 657, 992, 720 - 657); }

void wipe_key_wait_banner(Lesson& L) { wipe_area(L, 0, 657, 400, 693 - 657); }

void wipe_next_step_banner(Lesson& L) { wipe_area(L, 96, 639, 400 - 96, 675 - 639); }

}  // namespace shell
