// Unit 5's answer pages (items ⑥, ⑧, ⑩ and ⑫): what each shows a key at a time, and where
// its lines and continued texts stand.
#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit5/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;

bool has_glyph(const platform::Headless& P, std::string_view s, float x, float y, int colour) {
  for (const Glyph& g : testing::page_glyphs(P))
    if (g.s == s && g.x == x && g.y == y && g.colour == colour) return true;
  return false;
}

using testing::drawn;

TEST(Unit5AnswerPages, ShowOnlyTheirHeadingBeforeTheFirstKey) {
  struct Case {
    void (*page)(shell::Lesson&);
    const char* heading;
    int colour;
  };
  for (const Case& c :
       {Case{show_q1_answers_page, "問1 解答", 3}, Case{show_q2_answers_page, "問2解答", 7},
        Case{show_q3_answers_page, "問3解答", 7}, Case{show_q4_answers_page, "問4解答", 7}}) {
    SCOPED_TRACE(c.heading);
    platform::Headless P;
    EXPECT_FALSE(testing::run_page(c.page, P));
    EXPECT_EQ(drawn(P), c.heading);
    for (const Glyph& g : testing::page_glyphs(P)) EXPECT_EQ(g.colour, c.colour);
  }
}

// Exercise 1: one key shows (1) and (2) whole, the next (3) and (4); each label in colour 3 at
// x 40, each answer in colour 5 on the line of its simplified fraction.
TEST(Unit5AnswerPages, ExerciseOneShowsTwoAnswersAKey) {
  struct Case {
    const char* keys;
    const char* label;
    float label_y, answer_y;
  };
  for (const Case& c : {Case{"k", "1", 100, 270}, Case{"k", "2", 360, 530},
                        Case{"kk", "3", 30, 200}, Case{"kk", "4", 290, 460}}) {
    SCOPED_TRACE(c.label);
    platform::Headless P{c.keys};
    testing::run_page(show_q1_answers_page, P);
    EXPECT_TRUE(has_glyph(P, c.label, 67, c.label_y, 3));
    bool answer = false;
    for (const Glyph& g : testing::page_glyphs(P)) answer |= g.s == "=" && g.colour == 5 && g.y == c.answer_y;
    EXPECT_TRUE(answer);
  }
  platform::Headless first{"k"};
  testing::run_page(show_q1_answers_page, first);
  EXPECT_EQ(drawn(first).find("(3)"), std::string::npos);
}

// Exercise 2: where each text that continues a line starts, from the drawer's advances; the
// "=" of " =" stands 27 + 4 right of its start, that of " x=" 54 + 4.
TEST(Unit5AnswerPages, ExerciseTwoContinuesItsLinesWhereTheTextsEnd) {
  struct Case {
    const char* keys;  // "kk": screen 1 whole; "kkkk": screen 2 too
    float x, y;
    bool names_x;  // " x=" rather than " ="
  };
  const Case cases[] = {
      {"kk", 455, 200, false},   {"kk", 706, 200, false},  {"kk", 450, 280, false},
      {"kk", 696, 280, true},    {"kk", 455, 510, false},  {"kk", 706, 510, false},
      {"kk", 450, 590, false},   {"kk", 664, 590, true},   {"kkkk", 423, 200, false},
      {"kkkk", 674, 200, false}, {"kkkk", 450, 280, false}, {"kkkk", 664, 280, true},
      {"kkkk", 391, 510, false}, {"kkkk", 610, 510, false}, {"kkkk", 386, 590, false},
      {"kkkk", 568, 590, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.keys << " at " << c.x << ", " << c.y);
    platform::Headless P{c.keys};
    testing::run_page(show_q2_answers_page, P);
    bool found = false;
    for (const Glyph& g : testing::page_glyphs(P))
      found |= g.s == "=" && g.x == c.x + (c.names_x ? 58 : 31) && g.y == c.y;
    EXPECT_TRUE(found);
  }
}

// Exercise 4: the first row stands level with "問4", the second level with "解答", its text
// after two blanks; the second screen comes whole after one more key.
TEST(Unit5AnswerPages, ExerciseFourStartsOnTheHeadingsLines) {
  platform::Headless P{"k"};
  EXPECT_FALSE(testing::run_page(show_q4_answers_page, P));
  EXPECT_TRUE(has_glyph(P, "(", 108, 30, 0));
  EXPECT_TRUE(has_glyph(P, "解", 40, 80, 7));
  EXPECT_TRUE(has_glyph(P, "解", 162, 80, 0));
  EXPECT_EQ(drawn(P).find("(2)"), std::string::npos);

  platform::Headless whole{"kk"};
  ASSERT_TRUE(testing::run_page(show_q4_answers_page, whole));
  const std::string all = drawn(whole);
  EXPECT_NE(all.find("(2)"), std::string::npos);
  EXPECT_TRUE(has_glyph(whole, "(", 108, 30, 0));
  EXPECT_TRUE(has_glyph(whole, "問", 40, 30, 7));
}

}  // namespace
}  // namespace pelimar
