// Unit 3 page ①: the collapses of its three stretches of working, and the dimension arcs
// that stay on the figures through them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dunsetra/unit3/pages.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;
using platform::testing::parse_entry;

TEST(FoldedBoxPage, EachCollapseWipesItsStretchAndTheNextLineTakesItsPlace) {
  platform::Headless P{std::string(33, 'k')};
  ASSERT_TRUE(t::run_page(show_folded_box_page, P));
  // Each collapse: the wipe's top, then the first text drawn after it.
  struct Collapse {
    float top;
    float next_y = -1;
    int next_colour = -1;
  };
  std::vector<Collapse> collapses;
  for (const LogEntry& e : platform::testing::parsed_log(P)) {
    if (e.matches("fill", {{"x1", 0}, {"x2", 704}})) {
      EXPECT_EQ(e.num("y2") - e.num("y1"), 1800);
      collapses.push_back({e.num("y1")});
    } else if (!collapses.empty() && collapses.back().next_y < 0 && e.kind == "text" &&
               !(e.num("h") == 1 && e.num("v") == 1) && e.word("face") == "gothic") {
      collapses.back().next_y = e.num("y");
      collapses.back().next_colour = static_cast<int>(e.num("c"));
    }
  }
  // 48 pixels under the saved lines 85, 140 and 195; the line after each stands where the
  // stretch's first line stood (140, 195, 275), in
  // colour 0.
  ASSERT_EQ(collapses.size(), 3u);
  const float tops[] = {133, 188, 243}, next[] = {140, 195, 275};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(collapses[i].top, tops[i]);
    EXPECT_EQ(collapses[i].next_y, next[i]);
    EXPECT_EQ(collapses[i].next_colour, 0);
  }
}

TEST(FoldedBoxPage, ArcsOnTheFiguresAtPenFiveAndTheirLabels) {
  platform::Headless P{std::string(33, 'k')};
  ASSERT_TRUE(t::run_page(show_folded_box_page, P));
  int dots = 0;
  for (const LogEntry& e : platform::testing::log_entries(P, "disc")) {
    if (e.num("r") != 0.5f) continue;
    ++dots;
    EXPECT_EQ(e.num("c"), 5);
    EXPECT_EQ(e.num("pen"), 5);
    EXPECT_GT(e.num("x"), 704) << "a dot under the collapse wipes";
  }
  EXPECT_EQ(dots, 37 + 61 + 26 + 37 + 61);
  // The glyphs right of the collapse wipes, in drawing order: the figures' texts and the
  // arc labels "x", "x+2", "3", "x-6", "x-4" (strokes draw no glyph), then the ends of the
  // two long lines of the solution that reach past x 704.
  std::string figure_text;
  for (const t::Glyph& g : t::page_glyphs(P))
    if (g.x >= 704) figure_text += g.s;
  EXPECT_EQ(figure_text, "2㎝長い3㎝51㎝3縦の長さは？xx+23x-6x-477。");
  EXPECT_EQ(P.pen_width(), 2);
}

TEST(FoldedBoxPage, SheetAndBoxFigures) {
  platform::Headless P{"kkkk"};
  EXPECT_FALSE(t::run_page(show_folded_box_page, P));  // waiting after the box's faces
  std::vector<std::string> shapes;
  for (const std::string& l : P.log()) {
    const LogEntry e = parse_entry(l);
    if (e.kind == "polygon" || e.matches("fill", {{"fill", 14}}) || e.kind == "box") shapes.push_back(l);
  }
  EXPECT_EQ(shapes, (std::vector<std::string>{
                        "polygon c=0 fill=13 pen=4 pts=792,20;1182,20;1182,320;792,320;792,20",
                        "fill x1=792 y1=20 x2=882 y2=110 border=0 fill=14 pen=4",
                        "fill x1=792 y1=230 x2=882 y2=320 border=0 fill=14 pen=4",
                        "fill x1=1092 y1=20 x2=1182 y2=110 border=0 fill=14 pen=4",
                        "fill x1=1092 y1=230 x2=1182 y2=320 border=0 fill=14 pen=4",
                        "box x1=882 y1=110 x2=1092 y2=230 c=3 pen=4 style=dash",
                        "polygon c=0 fill=12 pen=4 pts=1048,450;1198,390;1198,510;1048,570;1048,450",
                        "polygon c=0 fill=12 pen=4 pts=748,450;1048,450;1048,570;748,570;748,450",
                        "polygon c=0 fill=13 pen=4 pts=748,450;898,390;898,450;748,450",
                        "polygon c=0 fill=13 pen=4 pts=1048,450;898,450;898,390;1198,390;1048,450",
                    }));
}

}  // namespace
}  // namespace dunsetra
