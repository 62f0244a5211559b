// The pages of units 1 to 4: how many keys each takes, what it draws last, where, and the pen
// width it leaves for the next page.
#include <gtest/gtest.h>

#include <string>

#include "dunsetra/unit1/pages.h"
#include "dunsetra/unit2/pages.h"
#include "dunsetra/unit3/pages.h"
#include "dunsetra/unit4/pages.h"
#include "dunsetra/units.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;

std::string keys(int n) { return std::string(static_cast<std::size_t>(n), 'k'); }

struct PageCase {
  const char* name;
  void (*page)(shell::Lesson&);
  std::string keys;  // exactly the keys the page takes
  std::string last;  // the end of its last text, as drawn (blanks and strokes draw no glyph)
  int colour;
  float y;  // of the last glyph
  int pen;  // the pen width the page leaves, from the start-up width 3
};

TEST(DunsetraPages, TakeTheirKeysAndEndOnTheirLastText) {
  const PageCase cases[] = {
      {"unit 1 ①", show_field_page, keys(20), "この二次方程式を解いて通路の幅を求めよう。", 7, 595, 5},
      {"unit 1 ②", show_solving_page, keys(12), "答 1m", 5, 480, 3},
      {"unit 1 ③", show_sliding_paths_page, keys(17), "答 1m", 5, 515, 5},
      {"unit 2 ①", show_integer_example_page, keys(17), "教科書P82 問2,問3　をしなさい。", 7, 590, 3},
      {"unit 2 ②", show_integer_q2_answer_page, keys(9), "答 8と9", 5, 395, 3},
      {"unit 2 ③", show_integer_q3_answer_page, keys(14), "答 3と4と5", 5, 510, 3},
      {"unit 3 ①", show_folded_box_page, keys(33), "教科書P83 問4,問5　をしなさい。", 3, 600, 2},
      {"unit 3 ②", show_box_q4_answer_page, keys(6), "答　縦3.2cm ,横5.2cm", 5, 350, 3},
      {"unit 3 ③", show_rectangle_q5_answer_page, keys(14), "答　17.2cmと12.8cm", 5, 510, 3},
      // "1" stops each run of the animation at once.
      {"unit 4 ①", show_rectangle_points_page, "1" + keys(21) + "1" + keys(2),
       "教科書P85 問6　をしなさい。", 3, 560, 7},
      {"unit 4 ②", show_triangle_points_page, keys(17), "答　10秒後", 5, 600, 7},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE(c.name);
    platform::Headless P{c.keys};
    ASSERT_TRUE(t::run_page(c.page, P));
    EXPECT_FALSE(P.keys_left());
    t::Glyph last;
    EXPECT_EQ(t::last_text(P, &last), c.last);
    EXPECT_EQ(last.colour, c.colour);
    EXPECT_EQ(last.y, c.y);
    EXPECT_EQ(P.pen_width(), c.pen);
    EXPECT_TRUE(platform::testing::all_coordinates_finite(P));

    platform::Headless short_of_one{c.keys.substr(0, c.keys.size() - 1)};
    EXPECT_FALSE(t::run_page(c.page, short_of_one)) << "the page needs its last key";
  }
}

// Page ② of unit 1 sets no pen width: its word boxes take the width the page before left,
// 3 from start-up and 5 after the field figure of page ①.
TEST(DunsetraPages, PenWidthCarriesFromPageToPage) {
  platform::Headless P{"2\r" + keys(12) + "1\r" + keys(20) + "2\r" + keys(12) + t::typed(kUnit1Menu.exit())};
  ASSERT_TRUE(t::run_page(run_unit_1, P));
  EXPECT_FALSE(P.keys_left());
  std::vector<int> word_box_pens;
  for (const platform::testing::LogEntry& e : platform::testing::log_entries(P, "fill"))
    if (e.matches("fill", {{"border", 3}, {"fill", 13}})) word_box_pens.push_back(static_cast<int>(e.num("pen")));
  EXPECT_EQ(word_box_pens, (std::vector<int>{3, 3, 3, 5, 5, 5, 5, 5, 5}));
}

// Page ① of unit 1 shows the title, then the figure takes four keys (land, arcs, paths,
// width arrows) before its first line of text.
TEST(DunsetraPages, FieldPageTakesFourKeysBeforeItsFirstLine) {
  for (int k : {3, 4}) {
    platform::Headless P{keys(k)};
    EXPECT_FALSE(t::run_page(show_field_page, P));
    std::string text;
    for (const t::Glyph& g : t::page_glyphs(P)) text += g.s;
    EXPECT_EQ(text, std::string("P79 通路のあるチューリップ畑をつくろう15m16m") +
                        (k == 4 ? "チューリップの球根は全部で12600個、1m2あたりに60個の球根を植える。" : ""));
  }
}

}  // namespace
}  // namespace dunsetra
