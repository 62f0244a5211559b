// The pages of the review units, run through the whole program: how many keys each takes,
// what it draws last, where its lines and columns stand, and the blanks filled in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dunsetra/program.h"
#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/testing/test_pages.h"
#include "tools/replay/replay.h"

namespace dunsetra {
namespace {

namespace t = shell::testing;
using platform::testing::LogEntry;
using platform::testing::parse_entry;

struct PageRun {
  replay::State state = replay::State::Exit;
  std::vector<std::string> log;
  std::vector<t::Glyph> glyphs;
  bool at_sub_menu = false;  // the page returned and its unit's sub-menu line came after it
};

// Enters `unit` from the main menu, chooses `item` and presses `keys` keys.
PageRun run_page(int unit, int item, int keys) {
  platform::Headless P{std::to_string(unit) + "\r" + std::to_string(item) + "\r" +
                       std::string(static_cast<std::size_t>(keys), 'k')};
  PageRun r;
  r.state = replay::run(run_dunsetra, P).state;
  r.log = P.log();
  r.glyphs = t::page_glyphs(P);
  std::size_t last_page_text = 0, last_sub_menu = 0;
  for (std::size_t i = 0; i < r.log.size(); ++i) {
    const LogEntry e = parse_entry(r.log[i]);
    if (e.kind != "text") continue;
    if (!e.matches("text", {{"h", 1}, {"v", 1}})) last_page_text = i;
    if (e.matches("text", {{"x", 16}, {"y", 666}})) last_sub_menu = i;
  }
  r.at_sub_menu = last_sub_menu > last_page_text && !P.keys_left();
  return r;
}

struct PageCase {
  int unit, item;
  int keys;          // exactly the keys the page takes
  const char* last;  // its last text, as drawn ("-" and "+" are strokes, "@" shows "±")
  int colour;
  float y;  // of the last glyph
};

TEST(ReviewPages, TakeTheirKeysAndEndOnTheirLastText) {
  const PageCase cases[] = {
      {5, 1, 0, "答　1と3", 5, 590},
      {5, 2, 6, "36363666", 5, 440},  // the five values, in their blanks
      // A fraction draws its denominator first; the numerator, drawn last, stands 10 above
      // the line (570).
      {5, 3, 1, "=6-9±21", 5, 560},
      {5, 4, 0, "x=-5", 5, 600},
      {5, 5, 0, "x=5,-4", 5, 230},
      {5, 6, 0, "　　2つの整数は、7と8", 5, 590},
      {5, 7, 0, "答　縦の長さ5cm、横の長さ8cm", 5, 540},
      {6, 1, 2, "=-32,-2", 5, 500},  // "-2" ends the line
      {6, 2, 0, "n=7,-2", 5, 600},
      {6, 3, 2, "x=1,2", 5, 390},
      {6, 4, 1, "答 xは12と-10", 5, 390},
      {6, 5, 10, "答 -9と-5,5と9", 5, 590},
      {6, 6, 10, "答　8秒後", 5, 560},
      {6, 7, 12, "答　5cmと15cm", 5, 600},
      {6, 8, 3, "答 十一角形", 5, 225},
  };
  for (const PageCase& c : cases) {
    SCOPED_TRACE("unit " + std::to_string(c.unit) + " item " + std::to_string(c.item));
    const PageRun r = run_page(c.unit, c.item, c.keys);
    EXPECT_EQ(r.state, replay::State::Waiting);
    EXPECT_TRUE(r.at_sub_menu) << "the page should be over";
    ASSERT_FALSE(r.glyphs.empty());
    t::Glyph last;
    EXPECT_EQ(t::last_text(r.glyphs, &last), c.last);
    EXPECT_EQ(last.colour, c.colour);
    EXPECT_EQ(last.y, c.y);
    if (c.keys > 0) {
      EXPECT_FALSE(run_page(c.unit, c.item, c.keys - 1).at_sub_menu) << "one key short";
    }
  }
}

// The first glyph of the first run of glyphs in one colour that spells `text`, as drawn.
const t::Glyph* find_text(const std::vector<t::Glyph>& g, std::string_view text) {
  for (std::size_t i = 0; i < g.size(); ++i) {
    std::string run;
    for (std::size_t j = i; j < g.size() && g[j].colour == g[i].colour && run.size() < text.size(); ++j)
      run += g[j].s;
    if (run == text) return &g[i];
  }
  return nullptr;
}

// Where the columns and the lines that break the page's rhythm stand. (An italic "x" and a
// "=" are drawn off the pen's place, so no anchor starts with them.)
TEST(ReviewPages, ColumnsAndLinesStandWhereTheyShould) {
  struct Anchor {
    int unit, item, keys;
    const char* text;  // as drawn
    float x, y;
    int colour;
  };
  const Anchor anchors[] = {
      // The answer under the second column, the sentence above it at the margin.
      {5, 1, 0, "答　1と3", 574, 590, 5},
      {5, 1, 0, "右辺0", 40, 540, 3},
      // Exercise 2's second column; exercise 3's column after the key.
      {5, 2, 0, "(3)", 321, 90, 3},
      {5, 2, 1, "数の項を移項して、", 681, 130, 0},
      // Screen 2 starts 80 below the header; (4)'s hint has a line of its own.
      {5, 3, 1, "(3)", 40, 110, 3},
      {5, 3, 1, "解の公式に、a=3,b=9,c=5を代入して", 121, 400, 3},
      // Second columns whose first number stands level with the title box.
      {5, 4, 0, "(4)", 600, 30, 3},
      {5, 4, 0, "(6)", 600, 450, 3},
      {5, 5, 0, "(2)", 600, 30, 3},
      {5, 6, 0, "連続する2つの整数のうち、小さい方の整数を", 40, 90, 0},
      {5, 7, 0, "長方形の縦の長さを xcm とすると、", 121, 90, 0},
      {6, 1, 0, "(3)", 400, 90, 3},
      {6, 1, 0, "(4)", 400, 350, 3},
      {6, 1, 2, "(8)", 20, 340, 3},
      {6, 2, 0, "(4)", 600, 30, 3},
      {6, 3, 0, "(3)", 600, 90, 3},
      {6, 3, 0, "(4)", 600, 400, 3},
      {6, 3, 1, "(5)", 40, 90, 3},
      {6, 3, 1, "解の公式に、a=2,b=5,c=-1を代入して", 121, 290, 3},
      {6, 4, 0, "5を代入して", -1, 90, 3},  // "x=5" and what follows: both 3
      {6, 4, 1, "2xはx2より120小さいから", 707, 90, 3},
      {6, 5, 9, "両方とも問題にあっている。", 101, 530, 0},
      {6, 8, 3, "nは正の数だから、", 660, 55, 0},
      {6, 8, 3, "n(n-3)=88", 101, 340, 0},
  };
  for (const Anchor& a : anchors) {
    SCOPED_TRACE(std::string(a.text) + " on unit " + std::to_string(a.unit) + " item " +
                 std::to_string(a.item));
    const PageRun r = run_page(a.unit, a.item, a.keys);
    const t::Glyph* g = find_text(r.glyphs, a.text);
    ASSERT_NE(g, nullptr);
    if (a.x >= 0) {
      EXPECT_EQ(g->x, a.x);
    }
    EXPECT_EQ(g->y, a.y);
    EXPECT_EQ(g->colour, a.colour);
  }
}

// Exercise 3 of unit 5 page ②: five labelled blanks, then one value a key, each in a box
// drawn again exactly where its blank stood.
TEST(ReviewPages, BlanksAreFilledInPlaceOneAKey) {
  auto blanks = [](const PageRun& r) {
    std::vector<std::string> out;
    for (const std::string& l : r.log) {
      const LogEntry e = parse_entry(l);
      if (e.matches("fill", {{"border", 3}, {"fill", 13}}) && e.num("x2") - e.num("x1") == 60) out.push_back(l);
    }
    return out;
  };
  const PageRun labelled = run_page(5, 2, 1);
  const std::vector<std::string> places = blanks(labelled);
  ASSERT_EQ(places.size(), 5u);
  EXPECT_EQ(places[0], "fill x1=681 y1=290 x2=741 y2=334 border=3 fill=13 pen=3");
  const float line_of[5] = {290, 340, 340, 390, 440};
  const char* labels[5] = {"①", "②", "③", "④", "⑤"};
  for (int k = 0; k < 5; ++k) {
    const LogEntry place = parse_entry(places[k]);
    EXPECT_EQ(place.num("y1"), line_of[k]);
    const t::Glyph* g = find_text(labelled.glyphs, labels[k]);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->colour, 5);
    EXPECT_GT(g->x, place.num("x1"));
    EXPECT_LT(g->x, place.num("x2"));
  }
  // Blanks ② and ③ share a line, ③ after "=-3+".
  EXPECT_LT(parse_entry(places[1]).num("x2"), parse_entry(places[2]).num("x1"));

  const char* values[5] = {"36", "36", "36", "6", "6"};
  for (int filled = 1; filled <= 5; ++filled) {
    SCOPED_TRACE(std::to_string(filled) + " filled");
    const PageRun r = run_page(5, 2, 1 + filled);
    const std::vector<std::string> boxes = blanks(r);
    ASSERT_EQ(boxes.size(), 5u + static_cast<std::size_t>(filled));
    const std::string& box = boxes.back();
    EXPECT_EQ(box, places[static_cast<std::size_t>(filled - 1)]);
    // The value, centred in the new box: the page's last glyphs.
    const LogEntry b = parse_entry(box);
    std::string drawn;
    for (const t::Glyph& g : r.glyphs) {
      if (g.colour == 5 && g.y == b.num("y1") && g.x > b.num("x1") && g.x < b.num("x2")) drawn += g.s;
    }
    EXPECT_EQ(drawn, std::string(labels[filled - 1]) + values[filled - 1]);
    EXPECT_EQ(r.at_sub_menu, filled == 5);
  }
}

}  // namespace
}  // namespace dunsetra
