// Running a page in Pelimar's tests and reading what it drew from the headless log: the
// shell's page-test helpers under this folder's test namespace, and the checks that the
// units' page tables share.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "shell/testing/test_pages.h"
#include "pelimar/pelimar_lesson.h"

namespace pelimar::testing {

using platform::testing::all_coordinates_finite;
using platform::testing::log_entries;
using platform::testing::LogEntry;
using platform::testing::parsed_log;
using shell::testing::Glyph;
using shell::testing::last_text;
using shell::testing::page_glyphs;
using shell::testing::sub_menu_lines;

// Runs `page` on the lesson L the test keeps, or on a fresh Pelimar lesson over P, as
// shell::testing::run_page does.
template <class Page>
bool run_page(Page page, shell::Lesson& L, int seed = 0) {
  return shell::testing::run_page(page, L, seed);
}
template <class Page>
bool run_page(Page page, platform::Headless& P, int seed = 0) {
  PelimarLesson L{P};
  return shell::testing::run_page(page, L, seed);
}

// The `n`th problem `draw` takes from a generator seeded as a page run with `seed` starts it:
// what a page that draws its problems so drew, for a test to check the page against.
template <class Draw>
auto nth_problem(int seed, int n, Draw draw) {
  platform::Headless P;
  shell::Lesson L{P};
  L.RND.seed_with(static_cast<unsigned>(seed));
  for (int i = 1; i < n; ++i) draw(L);
  return draw(L);
}

// `s` n times over: the keys of n problems of a drill, say.
inline std::string repeat(std::string_view s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Every glyph the formula drawer put on the page, joined in drawing order.
inline std::string drawn(const platform::Headless& P) {
  std::string out;
  for (const Glyph& g : page_glyphs(P)) out += g.s;
  return out;
}

// A page with exactly the keys it takes and what it draws last.
struct PageCase {
  const char* name;
  void (*page)(shell::Lesson&);
  std::string keys;  // exactly the keys the page takes
  std::string last;  // the end of its last text, as drawn (signs and blanks included; root signs draw no glyph)
  int colour;
  float y;  // of the last glyph
};

// The page returns after its keys, all of them used, its last text ending on `last` (or,
// when `whole`, being `last`) in its colour and at its y; one key fewer leaves it waiting.
inline void expect_page_takes_its_keys(const PageCase& c, int seed = 0, bool whole = false) {
  SCOPED_TRACE(c.name);
  platform::Headless P{c.keys};
  ASSERT_TRUE(run_page(c.page, P, seed));
  EXPECT_FALSE(P.keys_left());
  Glyph last;
  const std::string text = last_text(P, &last);
  EXPECT_TRUE(whole ? text == c.last : text.ends_with(c.last)) << text << "\nexpected: " << c.last;
  EXPECT_EQ(last.colour, c.colour);
  EXPECT_EQ(last.y, c.y);

  if (c.keys.empty()) return;
  platform::Headless short_of_one{c.keys.substr(0, c.keys.size() - 1)};
  EXPECT_FALSE(run_page(c.page, short_of_one, seed)) << "the page needs its last key";
}

}  // namespace pelimar::testing
