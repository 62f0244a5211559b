/*
 * Drives the prompt routines with scripted keys on a headless surface and compares the number read
 * and the drawing log with exact expected entries. Text is logged character by character, so a
 * check of the first text entry pins only where a label starts, its colour and its first
 * character. Several tests clear the log between prompt and wipe, so that the second comparison
 * sees the wipe alone.
 */
#include "shell/interaction/prompts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"
#include "shell/lesson/wipes.h"

namespace {

using platform::testing::log_lines;

// P must stay declared before L: members are built in declaration order, and L is constructed on
// P.
struct Prompt {
  platform::Headless P;
  shell::Lesson L{P};
  explicit Prompt(std::string keys) : P(std::move(keys)) {}
};

TEST(Prompts, MenuNumberAsksAtTheLeftOfTheFieldAndClearingWipesBoth) {
  Prompt p{"4/2\r"};
  shell::ask_menu_number(p.L);
  EXPECT_EQ(p.L.AINP, 2);
  std::string echoed;  // the entry as the field echoed it, in colour 5
  // The label is drawn in colour 0, so the filter on colour 5 keeps it out; the typed "/" comes
  // back as "÷".
  for (const auto& e : platform::testing::log_entries(p.P, "text"))
    if (e.num("c") == 5) echoed += e.text;
  EXPECT_EQ(echoed, "４÷２");
  EXPECT_EQ(p.P.log().front(),
            "text x=816 y=648 h=1 v=1 c=0 face=gothic size=16 bold=1 italic=0 s=\"番\"");
  p.P.clear_log();
  shell::wipe_menu_prompt(p.L);
  EXPECT_EQ(p.P.log(), std::vector<std::string>{
                           "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=3"});
}

TEST(Prompts, SubMenuLineIsDrawnOnTheBand) {
  Prompt p{"3\r"};
  shell::show_sub_menu(p.L, " ①");
  EXPECT_EQ(p.L.AINP, 3);
  auto texts = log_lines(p.P, "text");
  EXPECT_EQ(texts[0], "text x=32 y=666 h=1 v=1 c=0 face=gothic size=16 bold=1 italic=0 s=\"①\"");
  p.P.clear_log();
  shell::wipe_status_band(p.L);
  EXPECT_EQ(p.P.log(), std::vector<std::string>{
                           "fill x1=0 y1=657 x2=992 y2=720 border=15 fill=15 pen=3"});
}

TEST(Prompts, EmptySubMenuLineStillReadsANumber) {
  Prompt p{"5\r"};
  shell::show_sub_menu(p.L, "");
  // With no line to draw, the first text logged is already the label of the entry field.
  EXPECT_EQ(p.L.AINP, 5);
  EXPECT_EQ(log_lines(p.P, "text").front(),
            "text x=1008 y=648 h=1 v=1 c=0 face=gothic size=16 bold=1 italic=0 s=\"入\"");
}

TEST(Prompts, NextStepBannerAtPenTwoIsErasedAndThePenRestored) {
  Prompt p{"2/2\r"};
  // Pen 5 and colour 7 differ from what the prompt uses, so a value left unrestored would show.
  p.P.set_pen_width(5);
  p.L.CCC1 = 7;
  shell::ask_next_step(p.L);
  EXPECT_EQ(p.L.AINP, 1);
  EXPECT_EQ(p.P.pen_width(), 5);
  EXPECT_EQ(p.L.CCC1, 5);  // the echo's colour, not the caller's
  auto fills = log_lines(p.P, "fill");
  ASSERT_EQ(fills.size(), 4u);
  EXPECT_EQ(fills[0], "fill x1=96 y1=639 x2=400 y2=675 border=13 fill=12 pen=2");
  EXPECT_EQ(fills[1], "fill x1=1008 y1=640 x2=1248 y2=670 border=15 fill=15 pen=2");  // the field
  EXPECT_EQ(fills[2], "fill x1=1008 y1=639 x2=1168 y2=666 border=15 fill=15 pen=2");
  // The same rectangle as the banner, still at pen 2: the erasing has to come before the caller's
  // pen 5 is set again.
  EXPECT_EQ(fills[3], "fill x1=96 y1=639 x2=400 y2=675 border=15 fill=15 pen=2");
  EXPECT_EQ(log_lines(p.P, "text").front(),
            "text x=128 y=648 h=1 v=1 c=9 face=gothic size=16 bold=1 italic=0 s=\"次\"");
}

TEST(Prompts, NextStepWithNothingTypedLeavesTheLabelColour) {
  Prompt p{"\r"};
  p.L.CCC1 = 7;
  shell::ask_next_step(p.L);
  // An empty entry reads as 0 and echoes nothing, so colour 0 from the label is the last one set.
  EXPECT_EQ(p.L.AINP, 0);
  EXPECT_EQ(p.L.CCC1, 0);
}

TEST(Prompts, KeyBannerTakesAnyKeyAndRestoresColourAndPen) {
  // Return and backspace count as keys here too; a new Prompt for each key starts with an empty
  // log.
  for (const char* key : {"\r", "\b", " ", "q", "1"}) {
    SCOPED_TRACE(key);
    Prompt p{key};
    p.P.set_pen_width(5);
    p.L.CCC1 = 3;
    shell::show_key_banner(p.L, "1で次へ。他のキーで動く");
    EXPECT_EQ(p.L.I_s, key);
    EXPECT_EQ(p.L.CCC1, 3);
    EXPECT_EQ(p.P.pen_width(), 5);
    auto fills = log_lines(p.P, "fill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0], "fill x1=16 y1=657 x2=496 y2=693 border=13 fill=4 pen=3");
    EXPECT_EQ(fills[1], "fill x1=0 y1=657 x2=992 y2=720 border=15 fill=15 pen=3");
    EXPECT_EQ(log_lines(p.P, "text").front(),
              "text x=48 y=666 h=1 v=1 c=9 face=gothic size=16 bold=1 italic=0 s=\"１\"");
  }
}

}  // namespace
