// The pages of units 1 to 4: how many keys each takes, what it draws last, where, and the pen
// width it leaves for the next page.
#include <gtest/gtest.h>

#include <string>

#include "applications/pages.h"
#include "platform/headless.h"
#include "shell/test_pages.h"

namespace applications {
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
      {"unit 1 ②", show_solving_page, keys(12), "答1m", 5, 480, 3},
      {"unit 1 ③", show_sliding_paths_page, keys(17), "答1m", 5, 515, 5},
      {"unit 2 ①", show_integer_example, keys(17), "教科書P82問2,問3　をしなさい。", 7, 590, 3},
      {"unit 2 ②", show_integer_q2_answer, keys(9), "答8と9", 5, 395, 3},
      {"unit 2 ③", show_integer_q3_answer, keys(14), "答3と4と5", 5, 510, 3},
      {"unit 3 ①", show_folded_box_page, keys(33), "教科書P83問4,問5　をしなさい。", 3, 600, 2},
      {"unit 3 ②", show_box_q4_answer, keys(6), "答　縦3.2cm,横5.2cm", 5, 350, 3},
      {"unit 3 ③", show_rectangle_q5_answer, keys(14), "答　17.2cmと12.8cm", 5, 510, 3},
      // "1" stops each run of the animation at once.
      {"unit 4 ①", show_rectangle_points_page, "1" + keys(21) + "1" + keys(2),
       "教科書P85問6　をしなさい。", 3, 560, 7},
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
    EXPECT_TRUE(t::all_coordinates_finite(P));

    platform::Headless short_of_one{c.keys.substr(0, c.keys.size() - 1)};
    EXPECT_FALSE(t::run_page(c.page, short_of_one)) << "the page needs its last key";
  }
}

}  // namespace
}  // namespace applications
