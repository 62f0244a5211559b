/*
 * Checks that a page reader fed drawn text and drawing calls keeps just the words still visible,
 * and gives them back in reading order as HTML or as what the latest step added. Cases are lists
 * of events; play turns them into take and next_step calls on one fresh PageReading, and the
 * assertions read the result. Text goes in through said, whose fixed cell sizes make the
 * coordinates predictable without any font.
 */
#include "platform/core/page_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "platform/core/surface.h"

namespace platform {
namespace {

// What a case hands the keeper, in order.
struct Text {
  // The left end and top of the line box that said builds, not a baseline.
  float x, y;
  std::string text;
  int colour = 0;
  Role role = Role::Body;
};
// Two opposite corners, not a corner and a size.
struct Fill {
  float x1, y1, x2, y2;
  int colour;
};
// Empty types are enough here, since the variant's alternative itself tells play what to do.
struct Clear {};
struct Step {};
using Event = std::variant<Text, Fill, Clear, Step>;

// A run as the typesetter hands it: one 32-pixel cell a character (a byte here), its line 44
// tall from the pen, its ink the cells' middles.
SaidRun said(const Text& r) {
  // For "AB" at 100, 100 this is 64: the line runs to 164, 144 and the ink covers 108, 112 to 156,
  // 136, the very box of the case where a fill shares the edges.
  const float wide = 32 * static_cast<float>(r.text.size());
  return {.ink = {r.x + 8, r.y + 12, r.x + wide - 8, r.y + 36},
          .line = {r.x, r.y, r.x + wide, r.y + 44},
          .colour = r.colour,
          .role = r.role,
          .text = r.text,
          .html = r.text};
}

// Order matters: the cases expect a fill to hide text taken before it and to lie under text taken
// after it.
PageReading play(const std::vector<Event>& events) {
  PageReading page;
  for (const Event& e : events) {
    if (const auto* r = std::get_if<Text>(&e)) page.take(said(*r));
    if (const auto* f = std::get_if<Fill>(&e))
      page.take(DrawCall{.op = DrawCall::Op::Fill, .x1 = f->x1, .y1 = f->y1, .x2 = f->x2, .y2 = f->y2,
                         .colour = f->colour, .fill = f->colour, .pen = 1});
    if (std::holds_alternative<Clear>(e)) page.take(DrawCall{.op = DrawCall::Op::Clear});
    if (std::holds_alternative<Step>(e)) page.next_step();
  }
  return page;
}

// With no blocks the empty div is still expected, so a wiped page is not an empty string.
std::string page(const std::string& blocks) { return "<div lang=\"ja\">\n" + blocks + "</div>\n"; }

// Spacing decides the expected blocks. In the title case "Title" starts at 44 and ends at 204, so
// "goes on" at 300 follows a gap of 96 and joins the heading; it ends at 524, and "Far" at 800, a
// gap of 276, becomes a paragraph. Tops of 96, 100 and 104 still count as one line. Three
// staggered rows on each side read as columns, while two level rows read straight across.
TEST(PageReading, KeepsTheWordsThePageShowsInReadingOrder) {
  const int white = kPageColour, menu = 10;
  struct Case {
    const char* what;
    std::vector<Event> events;
    std::string blocks;
  } cases[] = {
      {"a run", {Text{100, 100, "A"}}, "<p>A</p>\n"},
      {"a fill that holds it hides it", {Text{100, 100, "A"}, Fill{90, 90, 200, 160, white}}, ""},
      {"its edges shared", {Text{100, 100, "AB"}, Fill{108, 112, 156, 136, white}}, ""},
      {"a fill over part of it leaves it", {Text{100, 100, "AB"}, Fill{90, 90, 130, 160, white}}, "<p>AB</p>\n"},
      {"a fill before it is under it", {Fill{90, 90, 200, 160, menu}, Text{100, 100, "A", 0}}, "<p>A</p>\n"},
      {"a fill past the page's edge", {Text{100, 100, "A"}, Fill{-10, 90, 2000, 2000, white}}, ""},
      {"a clear", {Text{100, 100, "A"}, Text{100, 300, "B"}, Clear{}}, ""},
      {"a fill over the whole page", {Text{100, 100, "A"}, Fill{0, 0, 1366, 720, menu}}, ""},
      {"white on a menu's fill is seen", {Fill{0, 0, 1366, 720, menu}, Text{100, 100, "A", white}}, "<p>A</p>\n"},
      {"white on white is not", {Text{100, 100, "A", white}}, ""},
      {"white on white over a coloured fill",
       {Fill{0, 0, 1366, 720, menu}, Fill{90, 90, 400, 160, white}, Text{100, 100, "A", white}, Text{100, 300, "B", white}},
       "<p>B</p>\n"},
      {"red on a red box", {Fill{90, 90, 400, 160, 3}, Text{100, 100, "A", 3}}, ""},
      {"the same text again replaces it", {Text{100, 100, "A"}, Text{100, 100, "A", 5}}, "<p>A</p>\n"},
      {"and erases it in the page colour", {Text{100, 100, "A"}, Text{100, 100, "A", white}}, ""},
      {"a hidden text shown", {Text{100, 100, "A", white}, Text{100, 100, "A", 0}}, "<p>A</p>\n"},
      {"another text there stays", {Text{100, 100, "A"}, Text{100, 100, "B"}}, "<p>A B</p>\n"},
      {"lines from the top, each from the left",
       {Text{100, 300, "E"}, Text{400, 104, "B"}, Text{100, 100, "A"}, Text{700, 96, "C"}, Text{100, 200, "D"}},
       "<p>A B C</p>\n<p>D</p>\n<p>E</p>\n"},
      {"two columns, the left one first",
       {Text{44, 100, "L1"}, Text{700, 80, "R1"}, Text{44, 150, "L2"}, Text{700, 130, "R2"}, Text{44, 200, "L3"},
        Text{700, 180, "R3"}, Text{44, 400, "and a last line across both"}},
       "<p>L1</p>\n<p>L2</p>\n<p>L3</p>\n<p>R1</p>\n<p>R2</p>\n<p>R3</p>\n<p>and a last line across both</p>\n"},
      {"rows of two are no columns", {Text{44, 100, "L1"}, Text{700, 100, "R1"}, Text{44, 150, "L2"}, Text{700, 150, "R2"}},
       "<p>L1 R1</p>\n<p>L2 R2</p>\n"},
      {"a heading, a menu and the status band",
       {Fill{0, 0, 1366, 720, menu}, Text{264, 30, "Title", white, Role::Heading}, Text{44, 180, "2 b", 15, Role::MenuItem},
        Text{44, 120, "1 a", 13, Role::MenuItem}, Text{100, 666, "prompt", 0, Role::Status}},
       "<h2>Title</h2>\n<ul>\n<li>1 a</li>\n<li>2 b</li>\n</ul>\n<p>prompt</p>\n"},
      {"a title going on after a blank", {Text{44, 30, "Title", 0, Role::Heading}, Text{300, 30, "goes on"}, Text{800, 30, "Far"}},
       "<h2>Title goes on</h2>\n<p>Far</p>\n"},
      {"a menu line of circled numbers", {Text{16, 666, "①One　②Two　③End", 0, Role::MenuItem}},
       "<ul>\n<li>①One</li>\n<li>②Two</li>\n<li>③End</li>\n</ul>\n"},
      {"a figure after the text beside it",
       {Text{100, 100, "Text"}, Text{800, 90, "A", 0, Role::FigureLabel}, Text{1000, 300, "B", 0, Role::FigureLabel},
        Text{100, 300, "More"}, Text{100, 500, "After"}},
       "<p>Text</p>\n<p>More</p>\n<figure aria-label=\"A B\">\n<p>A</p>\n<p>B</p>\n</figure>\n<p>After</p>\n"},
      {"a label's text escaped in its name", {Text{800, 90, "a<b", 0, Role::FigureLabel}},
       "<figure aria-label=\"a&lt;b\">\n<p>a<b</p>\n</figure>\n"},
  };
  // The trace names the failing case, and EXPECT_EQ lets the later ones still run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(play(c.events).page_html(), page(c.blocks));
  }
}

// The heading is expected first although it was taken after "Body"; the others follow in the order
// taken, so "Old" comes last despite standing higher on the page.
TEST(PageReading, AStepSaysTheRunsItAddedThatAreStillThereTitleFirst) {
  // "Old" counts as added because it is drawn again in another colour after the step. "Gone" has
  // its ink from 108, 312 to 220, 336, inside the later fill, so it is not said.
  const PageReading p = play({Text{100, 100, "Old"}, Step{}, Text{100, 300, "Gone"}, Text{100, 500, "Body"},
                              Text{100, 30, "Title", 0, Role::Heading}, Fill{90, 290, 400, 360, kPageColour},
                              Text{100, 100, "Old", 5}});
  EXPECT_EQ(p.said(), (std::vector<std::string>{"Title", "Body", "Old"}));
  EXPECT_EQ(play({Text{100, 100, "A"}, Step{}}).said(), std::vector<std::string>{});
  // A figure drawn anew after its wipe says only what moved.
  EXPECT_EQ(play({Text{800, 100, "A"}, Text{800, 300, "1cm"}, Step{}, Fill{700, 0, 1300, 600, kPageColour},
                  Text{800, 100, "A"}, Text{800, 300, "2cm"}})
                .said(),
            std::vector<std::string>{"2cm"});
}

// A page that moves a point for ever (dunsetra's moving points): the words and fills kept stay
// as many as the page shows, and the revision moves only when the words do.
TEST(PageReading, WhatIsKeptStaysAsMuchAsThePageShows) {
  PageReading p;
  p.take(said(Text{100, 30, "Title"}));
  for (int step = 0; step < 20000; ++step) {
    // Runs through 0 to 400 in steps of 40, so positions and labels recur every 11 turns.
    const float at = static_cast<float>(step % 11) * 40;
    // This wipe must hold all that the last turn drew in the figure. The widest label, "10cm" at
    // 720, has ink up to 840, short of the right edge at 900, and the title's ink ends at 66,
    // above the top edge at 100.
    p.take(DrawCall{.op = DrawCall::Op::Fill, .x1 = 300, .y1 = 100, .x2 = 900, .y2 = 600, .colour = 15, .fill = 15, .pen = 1});
    p.take(DrawCall{.op = DrawCall::Op::Fill, .x1 = 300 + at, .y1 = 200, .x2 = 340 + at, .y2 = 240, .colour = 13,
                    .fill = 13, .pen = 1});
    p.take(said(Text{320 + at, 300, std::to_string(step % 11) + "cm"}));
    // No fill covers this line, so only replacing the same text in the same place keeps it from
    // piling up.
    p.take(said(Text{100, 666, "status", 0, Role::Status}));
    p.next_step();
  }
  // The title, the latest label and the status line.
  EXPECT_EQ(p.runs(), 3u);
  EXPECT_LE(p.fills(), 2u);
  const std::uint64_t r = p.revision();
  // The title's ink starts at x 108, so this fill touches no words and the revision must hold
  // still.
  p.take(DrawCall{.op = DrawCall::Op::Fill, .x1 = 0, .y1 = 0, .x2 = 50, .y2 = 50, .colour = 4, .fill = 4, .pen = 1});
  EXPECT_EQ(p.revision(), r);
}

}  // namespace
}  // namespace platform
