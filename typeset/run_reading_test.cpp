#include "typeset/run_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "typeset/markup.h"
#include "typeset/status_text.h"
#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

using testing::Page;

// The readings of the texts drawn one after another on one line, as the page keeps them.
std::vector<std::string> readings(const std::vector<std::string>& texts) {
  Page page;
  page.S.X = 100;
  page.S.Y = 300;
  for (const std::string& t : texts) draw_markup_text(page.S, 0, t);
  return page.P.words().said();
}

TEST(RunReading, MarkupReadsAsItsWordsAndFormulas) {
  struct Case {
    const char* markup;
    const char* html;
  } cases[] = {
      // words and plain numbers stay text
      {"問4", "問4"},
      {"20cm", "20cm"},
      {"(1)", "(1)"},
      {"-3", "-3"},
      {"P66　発表会", "P66　発表会"},
      {"Pelimar", "Pelimar"},
      {"<めあて>", "&lt;めあて&gt;"},
      // a letter, a sign between terms, the markup's signs
      {"x", "<math><mi>x</mi></math>"},
      {"3+12.5", "<math><mn>3</mn><mo>+</mo><mn>12.5</mn></math>"},
      {"2*3/6@1", "<math><mn>2</mn><mo>×</mo><mn>3</mn><mo>÷</mo><mn>6</mn><mo>±</mo><mn>1</mn></math>"},
      {"x-1", "<math><mi>x</mi><mo>−</mo><mn>1</mn></math>"},
      {"x=3、y=4", "<math><mi>x</mi><mo>=</mo><mn>3</mn></math>、<math><mi>y</mi><mo>=</mo><mn>4</mn></math>"},
      {"答え x = 5", "答え <math><mi>x</mi><mo>=</mo><mn>5</mn></math>"},
      {"xcmとする", "<math><mi>x</mi><mi mathvariant=\"normal\">cm</mi></math>とする"},
      {"x^2+px", "<math><msup><mi>x</mi><mn>2</mn></msup><mo>+</mo><mi>p</mi><mi>x</mi></math>"},
      // exponents
      {"(x+1)\\2", "<math><msup><mrow><mo>(</mo><mi>x</mi><mo>+</mo><mn>1</mn><mo>)</mo></mrow><mn>2</mn></msup></math>"},
      {"5^2", "<math><msup><mn>5</mn><mn>2</mn></msup></math>"},
      {"4cm^2", "<math><mn>4</mn><msup><mi mathvariant=\"normal\">cm</mi><mn>2</mn></msup></math>"},
      // roots, closed by "ﾝ" or at the run's end
      {"!3ﾝ+1", "<math><msqrt><mn>3</mn></msqrt><mo>+</mo><mn>1</mn></math>"},
      {"x=@!5", "<math><mi>x</mi><mo>=</mo><mo>±</mo><msqrt><mn>5</mn></msqrt></math>"},
      {"√2", "<math><msqrt><mn>2</mn></msqrt></math>"},
      // fractions, with roots and exponents inside, and the tall root over one
      {"ﾀ1/2ﾀ", "<math><mfrac><mn>1</mn><mn>2</mn></mfrac></math>"},
      {"ﾀ-5@!13ﾝ/x+6ﾀ",
       "<math><mfrac><mrow><mo>−</mo><mn>5</mn><mo>±</mo><msqrt><mn>13</mn></msqrt></mrow>"
       "<mrow><mi>x</mi><mo>+</mo><mn>6</mn></mrow></mfrac></math>"},
      {"ﾀ!3/2ﾀ+1", "<math><mfrac><msqrt><mn>3</mn></msqrt><mn>2</mn></mfrac><mo>+</mo><mn>1</mn></math>"},
      {"ﾀx^2/4ﾀ", "<math><mfrac><msup><mi>x</mi><mn>2</mn></msup><mn>4</mn></mfrac></math>"},
      {"x=@#ﾀ2/9ﾀﾝ", "<math><mi>x</mi><mo>=</mo><mo>±</mo><msqrt><mfrac><mn>2</mn><mn>9</mn></mfrac></msqrt></math>"},
      {"ﾀ全体/2ﾀ", "<math><mfrac><mtext>全体</mtext><mn>2</mn></mfrac></math>"},
      {"ﾀ3/ﾀ", "<math><mfrac><mn>3</mn><mrow></mrow></mfrac></math>"},
      // an unpaired "ﾀ" is dropped, as drawn
      {"1ﾀ2", "12"},
      {"a&b", "<math><mi>a</mi><mo>&amp;</mo><mi>b</mi></math>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.markup);
    EXPECT_EQ(readings({c.markup}), std::vector<std::string>{c.html});
  }
}

// A root left open at a text's end is read closed there; the next text's "ﾝ" closes nothing.
TEST(RunReading, ARootSpanningTwoTextsClosesAtTheFirstsEnd) {
  EXPECT_EQ(readings({"!2", "+1ﾝ"}), (std::vector<std::string>{"<math><msqrt><mn>2</mn></msqrt></math>", "+1"}));
}

// What is measured is not read, a status line reads as drawn (full width, one run for the line),
// and a run knows where it lies: its line from the pen, its ink the middles of its cells.
TEST(RunReading, StatusLinesAndMeasuresAndPlaces) {
  Page page;
  page.S.X = 16;
  page.S.Y = 666;
  draw_status_text(page.S, 0, "①例題2 x");
  EXPECT_EQ(measure_text_width(page.S, "ﾀ1/2ﾀ"), 32);
  page.S.X = 100;
  page.S.Y = 100;
  draw_markup_text(page.S, 0, "問");
  EXPECT_EQ(page.P.words().said(), (std::vector<std::string>{"①例題２ｘ", "問"}));
  EXPECT_EQ(page.P.words().page_html(), "<div lang=\"ja\">\n<p>問</p>\n<p>①例題２ｘ</p>\n</div>\n");
}

}  // namespace
}  // namespace typeset
