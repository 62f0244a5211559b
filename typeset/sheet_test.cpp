// Renders a sheet of typical lesson lines, the notation's examples, boxed answers and a
// status line, and checks that every text and fill the sheet drew reached the pixels; the
// PNG (typeset_sheet.png in the build folder) is there for looking at.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/testing/log_query.h"
#include "platform/core/painter.h"
#include "platform/core/text.h"

#include "typeset/boxed_text.h"
#include "typeset/markup.h"
#include "typeset/status_text.h"
#include "typeset/testing/test_page.h"

namespace typeset {
namespace {

void line(State& S, float x, float y, const char* text, float colour = 0) {
  S.X = x;
  S.Y = y;
  S.CCC1 = colour;
  draw_markup_text(S, text);
}

void answer_box(State& S, float w, float h, const char* text) {
  S.HABA = w;
  S.TATE = h;
  S.CCC1 = 5;
  S.CCC2 = 3;
  S.CCC3 = 13;
  draw_boxed_text_on_line(S, text);
}

TEST(Sheet, LessonLinesRenderToAPng) {
  testing::Page page;
  State& S = page.S;
  page.P.clear();
  line(S, 40, 40, "ﾀ5/3ﾀの半分は、ﾀ1/2ﾀ*ﾀ5/3ﾀ=ﾀ5/6ﾀだから、");
  line(S, 40, 140, "x=ﾀ-(-9)@!(-9)^2-4*1*6ﾝ/2*1ﾀ");
  line(S, 700, 140, "x=ﾀb^2-4ac/4a^2ﾀ", 3);
  line(S, 40, 250, "x=@#ﾀ2/9ﾀﾝ");
  S.KAKKO = kTallBrackets;
  line(S, 400, 250, "(x+ﾀ5/6ﾀ)\\2=ﾀ13/36ﾀ");
  S.KAKKO = kPlainBrackets;
  line(S, 40, 360, "12600/60=");
  line(S, 400, 360, "!2ﾝ=1.414 とすると、", 7);
  line(S, 40, 450, "ax^2+bx+c=0 (cm)");
  line(S, 560, 450, "x=");
  answer_box(S, 176, 70, "@2");
  line(S, S.X + 20, 450, "x=");
  answer_box(S, 88, 60, "ﾀ1/2ﾀ");
  line(S, S.X + 20, 450, "x=");
  answer_box(S, 120, 50, "-3");

  S.X = 40;
  S.Y = 530;
  S.HABA = 360;
  S.TATE = 46;
  S.CCC1 = 0;
  S.CCC2 = 3;
  S.CCC3 = 13;
  draw_boxed_text(S, "練習問題");
  S.X += 10;
  S.HABA = 40;
  S.TATE = 44;
  S.CCC1 = 13;
  S.CCC2 = 4;
  S.CCC3 = 3;
  draw_boxed_text(S, "1");
  S.X += 40;
  S.HABA = 216;
  S.TATE = 90;
  S.CCC1 = 0;
  S.CCC2 = 3;
  S.CCC3 = 13;
  draw_boxed_two_lines(S, "チューリップ", "畑の面積");

  S.X = 16;
  S.Y = 620;
  S.CCC1 = 0;
  draw_status_text(S, " ①ax^2-b=0　②問2　③a√b　④分数　⑤問3　⑥終了");
  page.P.fill(96, 657, 400, 693, 13, 4);
  S.X = 128;
  S.Y = 666;
  S.CCC1 = 9;
  draw_status_text(S, "何かキーを押して下さい。");
  S.X = 1008;
  S.Y = 648;
  S.CCC1 = 0;
  draw_status_text(S, "入力");
  S.CCC1 = 5;
  for (const char* key : {"-", "1", ".", "5", "/", "4"}) {
    S.X = draw_typeset_chars(S, key);
  }

  std::string why;
  const std::string png = page.P.png(why);
  EXPECT_FALSE(png.empty()) << why;
  std::ofstream(LESSONS_TEST_OUTPUT_DIR "/typeset_sheet.png", std::ios::binary) << png;

  // Every glyph run shows pixels of its colour inside its cells, and every fill its colour
  // just inside its border: a text or fill that paints nothing, or a page that stops taking
  // drawing part-way, fails here.
  int texts = 0, fills = 0;
  for (const std::string& line : page.log()) {
    SCOPED_TRACE(line);
    const platform::testing::LogEntry e = platform::testing::parse_entry(line);
    if (e.kind == "text") {
      const std::string& glyphs = e.text;
      if (glyphs.find_first_not_of(" ") == std::string::npos || glyphs == "　") continue;
      const float x = e.num("x"), y = e.num("y"), size = e.num("size");
      const float w = size * e.num("h") * static_cast<float>(text::len(glyphs)) / 2;
      const std::uint32_t colour = platform::palette_rgb(static_cast<int>(e.num("c")));
      int ink = 0;
      for (int py = static_cast<int>(y); py < y + size * e.num("v"); ++py)
        for (int px = static_cast<int>(x); px < x + w; ++px) ink += page.P.pixel(px, py) == colour;
      EXPECT_GT(ink, 0);
      ++texts;
    } else if (e.kind == "fill") {
      const int inset = static_cast<int>(e.num("pen"));
      EXPECT_EQ(page.P.pixel(static_cast<int>(e.num("x1")) + inset, static_cast<int>(e.num("y1")) + inset),
                platform::palette_rgb(static_cast<int>(e.num("fill"))));
      ++fills;
    }
  }
  EXPECT_GT(texts, 40);
  EXPECT_GT(fills, 5);
}

}  // namespace
}  // namespace typeset
