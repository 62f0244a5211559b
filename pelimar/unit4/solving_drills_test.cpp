// Unit 4 page ②: the composed working of both drills, hidden text revealed in place, where the
// lines stand, and every seed's problems solved by the solutions shown.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "platform/core/runtime.h"
#include "platform/headless/headless.h"
#include "pelimar/testing/test_pages.h"
#include "pelimar/unit4/drills.h"
#include "pelimar/unit4/pages.h"

namespace pelimar {
namespace {

using testing::Glyph;

// Each of the two filled-in lines takes three waits, and one more follows "x±k=", the root and
// "x=": 3 + 3 + 3. The entry at the next-step prompt is not counted.
const std::string kDrillOne = "kkkkkkkkk";     // nine key waits
const std::string kDrillTwo = "kkkkkkkkkkkk";  // twelve: three more for the moved constant

// Joins the pieces in the order the page draws them, so a sign lost or doubled where two pieces
// meet shows up as a wrong line.
TEST(SolvingDrills, ComposeEveryLine) {
  struct Case {
    int drill;
    float n, k;
    const char* problem;
    const char* moved;  // the constant moved to the right side (drill ②)
    const char* added;
    const char* square;
    const char* root;
    const char* solution;
  };
  // With n = 7 and k = 3 the constant is 7 - 9 = -2: "=-2" on the right side, but "+2" while drill
  // ② still has it on the left. A positive constant, as 2 - 1 = 1, takes no "+" after "=".
  const Case cases[] = {
      {1, 7, 3, "① x^2+6x=-2", "", "x^2+6x+9=-2+9", "(x+3)^2=7", "x+3=@!7ﾝ", "x=-3@!7ﾝ"},
      {1, 2, 1, "① x^2+2x=1", "", "x^2+2x+1=1+1", "(x+1)^2=2", "x+1=@!2ﾝ", "x=-1@!2ﾝ"},
      {1, 2, 5, "① x^2+10x=-23", "", "x^2+10x+25=-23+25", "(x+5)^2=2", "x+5=@!2ﾝ", "x=-5@!2ﾝ"},
      {1, 11, 3, "① x^2+6x=2", "", "x^2+6x+9=2+9", "(x+3)^2=11", "x+3=@!11ﾝ", "x=-3@!11ﾝ"},
      {1, 10, 1, "① x^2+2x=9", "", "x^2+2x+1=9+1", "(x+1)^2=10", "x+1=@!10ﾝ", "x=-1@!10ﾝ"},
      {2, 7, 3, "② x^2-6x+2=0", "x^2-6x=-2", "x^2-6x+9=-2+9", "(x-3)^2=7", "x-3=@!7ﾝ", "x=3@!7ﾝ"},
      {2, 2, 5, "② x^2-10x+23=0", "x^2-10x=-23", "x^2-10x+25=-23+25", "(x-5)^2=2", "x-5=@!2ﾝ", "x=5@!2ﾝ"},
      {2, 11, 1, "② x^2-2x-10=0", "x^2-2x=10", "x^2-2x+1=10+1", "(x-1)^2=11", "x-1=@!11ﾝ", "x=1@!11ﾝ"},
      {2, 2, 1, "② x^2-2x-1=0", "x^2-2x=1", "x^2-2x+1=1+1", "(x-1)^2=2", "x-1=@!2ﾝ", "x=1@!2ﾝ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    const SolvingProblem p = compose_solving_problem(c.drill, c.n, c.k);
    EXPECT_EQ(p.line, c.problem);
    // Drill ① leaves both texts empty, which its cases expect as "".
    EXPECT_EQ(p.moved + p.constant, c.moved);
    EXPECT_EQ(p.left + p.square + p.right + p.square, c.added);
    EXPECT_EQ("(x" + p.shift + ")^2=" + p.n, c.square);
    EXPECT_EQ(p.root_left + p.root, c.root);
    EXPECT_EQ("x=" + p.solution, c.solution);
  }
}

// A second generator with the same seed replays the draws, so swapping the order of n and k in the
// page's code fails here.
TEST(SolvingDrills, DrawTheRightSideThenK) {
  for (unsigned seed : {0u, 9u, 140u}) {
    for (int drill = 1; drill <= 2; ++drill) {
      platform::Headless P;
      shell::Lesson L{P};
      L.RND.seed_with(seed);
      rt::Random R(seed);
      const float table[] = {2, 3, 5, 6, 7, 10, 11};
      // The declarators are evaluated left to right, so n takes the first draw. The draw gives 1
      // to 7, hence the - 1 for the index.
      const float n = table[R.draw(7, 1) - 1], k = static_cast<float>(R.draw(5, 1));
      const SolvingProblem p = make_solving_problem(L, drill);
      EXPECT_EQ(p.n, std::to_string(static_cast<int>(n)));
      EXPECT_EQ(p.shift, (drill == 1 ? "+" : "-") + std::to_string(static_cast<int>(k)));
      // The generators still agree afterwards only if the problem took exactly these two draws.
      EXPECT_EQ(L.RND.next(), R.next());
    }
  }
}

TEST(SolvingDrills, EverySeedsSolutionsSolveTheirProblems) {
  static const std::regex first("^① x\\^2\\+([0-9]+)x=(-?[0-9]+)$");
  // The constant must carry a sign here. It always has one, because n is never a square and so n -
  // k^2 is never 0.
  static const std::regex second("^② x\\^2-([0-9]+)x([+-][0-9]+)=0$");
  static const std::regex solution("^(-?[0-9]+)@!([0-9]+)ﾝ$");
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    platform::Headless P;
    shell::Lesson L{P};
    L.RND.seed_with(static_cast<unsigned>(seed));
    for (int drill = 1; drill <= 2; ++drill) {
      for (int problem = 0; problem < 3; ++problem) {
        const SolvingProblem p = make_solving_problem(L, drill);
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + p.line + " x=" + p.solution);
        std::smatch e, s;
        ASSERT_TRUE(std::regex_match(p.line, e, drill == 1 ? first : second));
        ASSERT_TRUE(std::regex_match(p.solution, s, solution));
        // x^2 + b x + c = 0
        const float b = drill == 1 ? std::stof(e[1]) : -std::stof(e[1]);
        // Drill ① has its constant on the right side, so it changes sign on the way to the left:
        // "=-2" gives c = 2.
        const float c = drill == 1 ? -std::stof(e[2]) : std::stof(e[2]);
        for (float sign : {1.0f, -1.0f}) {
          const float x = std::stof(s[1]) + sign * std::sqrt(std::stof(s[2]));
          // For x^2+6x=-2, x = -3 + √7 is about -0.354, and 0.125 - 2.125 + 2 = 0. The tolerance
          // takes up float rounding.
          EXPECT_NEAR(x * x + b * x + c, 0, 1e-3f);
        }
        const std::string added = p.left + p.square + p.right + p.square;
        // These are the texts where a signed piece follows another piece or a sign, so a doubled
        // sign would appear at a join.
        for (const std::string& t : {p.line, p.moved + p.constant, added, p.solution}) {
          for (const char* doubled : {"+-", "-+", "--", "++"}) {
            EXPECT_EQ(t.find(doubled), std::string::npos) << t;
          }
        }
      }
    }
  }
}

TEST(SolvingDrills, EverySeedRunsThePageToItsEnd) {
  // Both 0 and an empty entry run a drill again, while 1 leaves it. The last k answers the wait
  // before the textbook note.
  const std::string keys = kDrillOne + "0\r" + kDrillOne + "1\r" + kDrillTwo + "\r" + kDrillTwo + "1\rk";
  for (int seed = 0; seed <= rt::kLastSeed; ++seed) {
    SCOPED_TRACE(seed);
    platform::Headless P{keys};
    ASSERT_TRUE(testing::run_page(show_completing_square_drills_page, P, seed));
    EXPECT_FALSE(P.keys_left());
    EXPECT_TRUE(testing::all_coordinates_finite(P));
  }
}

// A line's first cell: a Gothic glyph there, or a serif "x" drawn 4 right and 22 higher.
bool line_starts_at(const platform::Headless& P, float x, float y) {
  for (const Glyph& g : testing::page_glyphs(P)) {
    if ((g.x == x && g.y == y && g.s != "x") || (g.s == "x" && g.x == x + 4 && g.y == y - 22)) return true;
  }
  return false;
}

TEST(SolvingDrills, LinesStandInTwoColumns) {
  platform::Headless P{kDrillOne + "1\r" + kDrillTwo + "1\rk"};
  ASSERT_TRUE(testing::run_page(show_completing_square_drills_page, P, 12));
  struct Place {
    float x, y;
  };
  // Each line is 70 below the one before, indented by 45 or 88 from its column's 44 or 704. Drill
  // ② has one line more, the moved constant at 160.
  for (const Place& at : {Place{44, 90}, Place{89, 160}, Place{132, 230}, Place{132, 300}, Place{132, 370},
                          Place{704, 90}, Place{749, 160}, Place{749, 230}, Place{792, 300},
                          Place{792, 370}, Place{792, 440}}) {
    EXPECT_TRUE(line_starts_at(P, at.x, at.y)) << at.x << "," << at.y;
  }
  // Drill ②'s band wipes leave the left column alone.
  std::string wipes;
  for (const testing::LogEntry& e : testing::log_entries(P, "fill")) {
    if (e.matches("fill", {{"x1", 0}, {"y1", 90}, {"x2", 1760}, {"y2", 1890}, {"border", 15}})) wipes += "1";
    if (e.matches("fill", {{"x1", 704}, {"y1", 90}, {"x2", 2464}, {"y2", 1890}, {"border", 15}})) wipes += "2";
  }
  // One wipe per drill, in this order: drill ①'s band reaches across x 704, so it must come before
  // drill ② draws.
  EXPECT_EQ(wipes, "12");
}

// The glyphs drawn in `colour` so far.
std::vector<Glyph> in_colour(const platform::Headless& P, int colour) {
  // The drawing order is kept, so the last element is the latest glyph in that colour.
  std::vector<Glyph> out;
  for (const Glyph& g : testing::page_glyphs(P)) {
    if (g.colour == colour) out.push_back(g);
  }
  return out;
}

TEST(SolvingDrills, HiddenTextShowsInItsPlace) {
  // Keys before the first and the third hidden text is shown, drill by drill; r the reveal
  // colour.
  struct Case {
    const char* name;
    std::string before;  // up to the key wait that shows the hidden text
    int reveal;
  };
  // Three keys finish the first filled-in line, so the hidden text then waiting is the second
  // line's k. Drill ② needs three keys more for its moved constant.
  const Case cases[] = {
      {"① k^2", "", 7},
      {"① k", "kkk", 7},
      {"② k^2", kDrillOne + "1\rkkk", 3},
      {"② -k", kDrillOne + "1\rkkkkkk", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two runs with the same seed show the same problem and differ by a single key. Both stop when
    // their keys run out, so the page does not finish.
    platform::Headless hidden{c.before};
    EXPECT_FALSE(testing::run_page(show_completing_square_drills_page, hidden, 21));
    platform::Headless shown{c.before + "k"};
    EXPECT_FALSE(testing::run_page(show_completing_square_drills_page, shown, 21));
    const std::vector<Glyph> unseen = in_colour(hidden, 15);
    ASSERT_FALSE(unseen.empty());
    const Glyph held = unseen.back();  // its last digit
    bool revealed = false;
    // The shown glyph must match in text and position, since the step draws over the gap instead
    // of moving the line.
    for (const Glyph& g : in_colour(shown, c.reveal)) {
      revealed |= g.s == held.s && g.x == held.x && g.y == held.y;
    }
    EXPECT_TRUE(revealed) << held.s << " at " << held.x << "," << held.y;
    EXPECT_EQ(in_colour(shown, 15).size(), unseen.size()) << "the step draws nothing else hidden";
  }
}

TEST(SolvingDrills, DrillTwosProblemStandsAloneUntilTheFirstKey) {
  // The keys end at drill ②'s first wait. Without that wait the moved line at y 160 would already
  // be drawn, and its "=" would be the last glyph.
  platform::Headless P{kDrillOne + "1\r"};
  EXPECT_FALSE(testing::run_page(show_completing_square_drills_page, P, 30));
  Glyph last;
  testing::last_text(P, &last);
  EXPECT_EQ(last.s, "0");  // of "=0"
  EXPECT_EQ(last.y, 90);
  EXPECT_GT(last.x, 704);
}

}  // namespace
}  // namespace pelimar
