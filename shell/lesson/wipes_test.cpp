#include "shell/lesson/wipes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/testing/wipe_cases.h"

namespace {

// Each wipe paints its own area in the page colour at the pen width it finds, and leaves
// the pen and every field as they were.
TEST(Wipes, EachPaintsItsAreaInThePageColourAtTheCurrentPen) {
  const shell::testing::WipeCase cases[] = {
      {shell::wipe_window, "fill x1=0 y1=0 x2=1760 y2=1800 border=15 fill=15 pen=7"},
      {shell::wipe_below_top_strip, "fill x1=0 y1=54 x2=1440 y2=900 border=15 fill=15 pen=7"},
      {shell::wipe_status_band, "fill x1=0 y1=657 x2=992 y2=720 border=15 fill=15 pen=7"},
      {shell::wipe_key_wait_banner, "fill x1=0 y1=657 x2=400 y2=693 border=15 fill=15 pen=7"},
      {shell::wipe_next_step_banner, "fill x1=96 y1=639 x2=400 y2=675 border=15 fill=15 pen=7"},
      {[](shell::Lesson& L) { shell::wipe_page(L, 1320, 1300); },
       "fill x1=0 y1=0 x2=1320 y2=1300 border=15 fill=15 pen=7"},
      {[](shell::Lesson& L) { shell::wipe_area(L, 616, 80, 1320, 1800); },
       "fill x1=616 y1=80 x2=1936 y2=1880 border=15 fill=15 pen=7"},
  };
  shell::testing::expect_each_wipe_paints_only_its_area(cases);
}

}  // namespace
