/*
 * The tests type numbers into a small main menu on a headless platform and read the result from
 * its drawing log. The menu has one item that runs a unit, one without a unit and the exit. The
 * unit counts its runs and changes the pen, so the log shows both that it ran and what the next
 * menu inherits from it. Each key script must end by choosing the exit, since nothing else makes
 * the menu return.
 */
#include "shell/interaction/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "platform/testing/log_query.h"

namespace {

using platform::testing::log_lines;
using platform::testing::parse_entry;

// Global because MenuItem::run is a plain function pointer and can carry no state; the Menu
// constructor resets it for each test.
int visits = 0;
void unit_leaving_pen_5(shell::Lesson& L) {
  ++visits;
  L.P.set_pen_width(5);
}

// The null unit of item 2 makes the menu draw itself again. The one of item 3 is never looked at,
// because the last item returns first.
constexpr std::array<shell::MenuItem, 3> kMenu{{
    {"1　a", unit_leaving_pen_5},
    {"2　", nullptr},
    {"3　終了", nullptr},
}};

// P is declared before L because L is built on it; the keys must be given at construction.
struct Menu {
  platform::Headless P;
  shell::Lesson L{P};
  explicit Menu(std::string keys) : P(std::move(keys)) {
    L.TITLE_s = "T";
    visits = 0;
  }
  // The frame is filled once per visit, so the number of lines returned is the number of times the
  // menu was drawn.
  std::vector<std::string> frames() const {
    std::vector<std::string> out;
    for (const auto& f : log_lines(P, "fill"))
      if (parse_entry(f).matches("fill x1=22 y1=10")) out.push_back(f);
    return out;
  }
};

TEST(MainMenu, FrameIsDrawnAtThePenTheLastUnitLeft) {
  Menu m{"1\r3\r"};
  shell::show_main_menu(m.L, kMenu);
  EXPECT_EQ(visits, 1);
  // The second frame has pen 5 because the menu sets no width of its own and the unit left 5
  // behind.
  EXPECT_EQ(m.frames(), (std::vector<std::string>{
                            "fill x1=22 y1=10 x2=1342 y2=610 border=15 fill=10 pen=3",
                            "fill x1=22 y1=10 x2=1342 y2=610 border=15 fill=10 pen=5"}));
  EXPECT_EQ(m.P.pen_width(), 5);
}

TEST(MainMenu, DrawsWipeFrameHeadingAndItemsInAlternateColours) {
  Menu m{"3\r"};
  shell::show_main_menu(m.L, kMenu);
  const auto& log = m.P.log();
  EXPECT_EQ(log[0], "fill x1=0 y1=54 x2=1440 y2=900 border=15 fill=15 pen=3");  // wipe_below_top_strip
  EXPECT_EQ(log[1], "fill x1=0 y1=0 x2=1760 y2=1800 border=15 fill=15 pen=3");
  EXPECT_EQ(log[2], "fill x1=22 y1=10 x2=1342 y2=610 border=15 fill=10 pen=3");
  auto texts = log_lines(m.P, "text");
  // Matches a whole log line wherever it stands among the texts, so the order of the glyphs is not
  // checked here.
  auto drawn = [&](const std::string& line) { return std::find(texts.begin(), texts.end(), line) != texts.end(); };
  EXPECT_TRUE(drawn("text x=264 y=30 h=2 v=3 c=15 face=gothic size=16 bold=1 italic=0 s=\"＜\""));
  EXPECT_TRUE(drawn("text x=44 y=120 h=3 v=3 c=13 face=gothic size=16 bold=1 italic=0 s=\"1\""));
  EXPECT_TRUE(drawn("text x=44 y=180 h=3 v=3 c=15 face=gothic size=16 bold=1 italic=0 s=\"2\""));
  EXPECT_TRUE(drawn("text x=44 y=240 h=3 v=3 c=13 face=gothic size=16 bold=1 italic=0 s=\"3\""));
  // The exit: the prompt and field are erased and nothing follows.
  EXPECT_EQ(log.back(), "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=3");
  EXPECT_EQ(m.L.AINP, 3);
}

TEST(MainMenu, ChoiceWithAFractionTakesItsWholePart) {
  // 1.9 runs item 1; 2.5 is the item without a unit, which draws the menu again; 2.99 too.
  Menu m{"1.9\r2.5\r2.99\r6/2\r"};
  shell::show_main_menu(m.L, kMenu);
  EXPECT_EQ(visits, 1);
  // One frame for each number typed: 1.9, 2.5, 2.99 and 6/2. The last is worth 3, the exit. 2.99
  // is still below 3, so it must not leave the menu.
  EXPECT_EQ(m.frames().size(), 4u);
}

TEST(MainMenu, UnitStartsOnAWipedWindow) {
  Menu m{"1\r3\r"};
  shell::show_main_menu(m.L, kMenu);
  const auto& log = m.P.log();
  // After the prompt is cleared: the wipe, then (the unit draws nothing) the next menu's page
  // clear and wipe.
  auto prompt = std::find(log.begin(), log.end(),
                          "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=3");
  // Stops the test before prompt[1] to prompt[3] would index past the end of the log.
  ASSERT_NE(prompt, log.end());
  EXPECT_EQ(prompt[1], "fill x1=0 y1=0 x2=1760 y2=1800 border=15 fill=15 pen=3");
  // The change from pen 3 to pen 5 between these two wipes marks where the unit ran.
  EXPECT_EQ(prompt[2], "fill x1=0 y1=54 x2=1440 y2=900 border=15 fill=15 pen=5");
  EXPECT_EQ(prompt[3], "fill x1=0 y1=0 x2=1760 y2=1800 border=15 fill=15 pen=5");
}

TEST(MainMenu, PromptIsDrawnOnceOrAsAStatusLineFirstOnEveryVisit) {
  struct Case {
    shell::MenuPrompt prompt;
    int per_visit;
  };
  for (const Case c : {Case{shell::MenuPrompt::kAsk, 1}, Case{shell::MenuPrompt::kStatusLineThenAsk, 2}}) {
    // Three visits: a refused number, the item without a unit, the exit.
    Menu m{"0\r2\r3\r"};
    shell::show_main_menu(m.L, kMenu, c.prompt);
    // Each visit's prompts, all drawn before the first key of its number is read.
    std::vector<int> prompts_per_visit;
    // Set by the first key of a visit and cleared only by the next frame, so a prompt drawn after
    // typing began is caught.
    bool reading = false;
    for (const std::string& line : m.P.log()) {
      const auto e = parse_entry(line);
      if (e.matches("fill x1=22 y1=10")) {
        prompts_per_visit.push_back(0);
        reading = false;
      } else if (e.kind == "key") {
        reading = true;
      } else if (e.matches("text x=816 y=648 h=1 v=1 c=0") && e.text == "番") {
        // Only the first glyph of the prompt, at x = 816, is matched, so each drawing of the
        // prompt counts once. The assertion keeps back() from being called on an empty vector.
        ASSERT_FALSE(prompts_per_visit.empty());
        EXPECT_FALSE(reading) << "a prompt drawn after the number was typed";
        ++prompts_per_visit.back();
      }
    }
    EXPECT_EQ(prompts_per_visit, std::vector<int>(3, c.per_visit));
  }
}

}  // namespace
