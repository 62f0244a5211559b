// The page-colour wipes: every place where a page, the menu or a banner is cleared, one
// routine per area (the answer field's areas are wiped by shell/interaction/answer_field.h
// and prompts.h, at the field's place). Each is a filled box whose border and inside are both the page colour
// (platform::kPageColour), drawn at the current pen width; none changes a field.
//
// Step tables (shell/pages/page_steps.h) have rows of the same names: wipe_page(w, h) and
// wipe_window() for the page wipes, wipe(x, y, w, h) (wipe_area) for any other area.
#pragma once

#include "shell/lesson/lesson.h"

namespace shell {

// An area from (0, 0) past every edge of the page (1366 x 720, platform::kLogicalWidth x
// kLogicalHeight): what wipe_window clears, so that nothing drawn anywhere on the page is left.
inline constexpr float kBeyondPageWidth = 1760, kBeyondPageHeight = 1800;

// The size of a page wipe, from (0, 0).
struct WipeArea {
  float w = 0, h = 0;
};

// The page wipes most pages use. Every one reaches below the page's bottom edge, the status
// band included; how far below changes nothing seen.
// The writing area: the page left of x 1320, which holds everything a page writes or draws
// (only the main menu's frame reaches further, and it is gone with the menu's own wipe).
inline constexpr WipeArea kWritingArea{1320, 1300};
// The writing area wiped further below the bottom edge: on the page, the same as kWritingArea.
inline constexpr WipeArea kWritingAreaDeep{1320, 1800};
// The whole page, past its right edge too (as wipe_window, less far down).
inline constexpr WipeArea kWholePage{1760, 1500};

// Any area of a page: (x, y), w x h. Every other wipe is one of these.
void wipe_area(Lesson& L, float x, float y, float w, float h);

// The first drawing of a page: the area from the top-left corner (0, 0), w x h, or one of the
// areas above.
void wipe_page(Lesson& L, float w, float h);
void wipe_page(Lesson& L, WipeArea a);

// The whole page and past it, kBeyondPageWidth x kBeyondPageHeight from (0, 0): the main menu's
// wipe, and the page wipe of the pages that clear everything.
void wipe_window(Lesson& L);

// The page from just above the current line down, (0, YI1 - 10), kWholePage's size: where a
// drill's next problem is written.
void wipe_from_line(Lesson& L);

// (0, 54)-(1440, 900), below the top strip: the main menu's first wipe on every visit.
void wipe_below_top_strip(Lesson& L);

// The status band (0, 657)-(992, 720), with the sub-menu line and the key banners.
void wipe_status_band(Lesson& L);

// (0, 657)-(400, 693): where the key-wait banner stood.
void wipe_key_wait_banner(Lesson& L);

// (96, 639)-(400, 675): the next-step banner.
void wipe_next_step_banner(Lesson& L);

}  // namespace shell
