#include "shell/interaction/answer_field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/headless.h"
#include "shell/testing/wipe_cases.h"
#include "platform/testing/log_query.h"
#include "shell/interaction/prompts.h"

namespace {

using platform::testing::log_entries;
using platform::testing::log_lines;
using platform::testing::LogEntry;

struct Field {
  platform::Headless P;
  shell::Lesson L{P};
  std::string entry;  // the text read_answer returned
  float value = 0;    // what parse_answer made of it
  explicit Field(std::string keys) : P(std::move(keys)) {}

  void read() {
    entry = shell::read_answer(L);
    value = shell::parse_answer(entry);
  }
  // The glyphs echoed in colour 5, as "glyph@x".
  std::vector<std::string> echoes() const {
    std::vector<std::string> out;
    for (const LogEntry& e : log_entries(P, "text"))
      if (e.num("c") == 5) out.push_back(e.text + "@" + platform::format_number(e.num("x")));
    return out;
  }
};

TEST(AnswerField, DrawsLabelDotAndWipesTheWholeFieldAtTheEnd) {
  Field f{"\r"};
  f.read();
  const auto& log = f.P.log();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0], "text x=1008 y=648 h=1 v=1 c=0 face=gothic size=16 bold=1 italic=0 s=\"入\"");
  EXPECT_EQ(log[1], "text x=1024 y=648 h=1 v=1 c=0 face=gothic size=16 bold=1 italic=0 s=\"力\"");
  EXPECT_EQ(log[2], "disc x=1064 y=656 r=4 c=5 pen=3");
  EXPECT_EQ(log[3], "key k=\"\\r\"");
  EXPECT_EQ(log[4], "disc x=1064 y=656 r=4 c=15 pen=3");
  EXPECT_EQ(log[5], "fill x1=1008 y1=640 x2=1248 y2=670 border=15 fill=15 pen=3");
  EXPECT_EQ(f.entry, "");
  EXPECT_EQ(f.value, 0);
  // Nothing echoed: the label's end is left behind.
  EXPECT_EQ(f.L.X, 1040);
  EXPECT_EQ(f.L.Y, 648);
}

TEST(AnswerField, EchoesAcceptedKeysAndParsesTheEntry) {
  struct Case {
    const char* keys;
    const char* entry;
    float value;
    std::vector<std::string> echoes;
    float pen;  // the cell after the last glyph, where the dot was last drawn
  };
  const Case cases[] = {
      {"12\r", "12", 12, {"１@1056", "２@1072"}, 1088},
      {"3/4\r", "3/4", 0.75f, {"３@1056", "÷@1072", "４@1088"}, 1104},
      {"-6/3\r", "-6/3", -2, {"－@1056", "６@1072", "÷@1088", "３@1104"}, 1120},
      {"/4\r", "/4", 0, {"÷@1056", "４@1072"}, 1088},
      {"1.5\r", "1.5", 1.5f, {"１@1056", "．@1068", "５@1072"}, 1088},
      {"...\r", "...", 0, {"．@1052", "．@1052", "．@1052"}, 1056},
      {"2/2\r", "2/2", 1, {"２@1056", "÷@1072", "２@1088"}, 1104},
      {"1/2/4\r", "1/2/4", 0.5f, {"１@1056", "÷@1072", "２@1088", "÷@1104", "４@1120"}, 1136},
      // Keys outside "-" to "9" are ignored and the dot goes on.
      {"+*,: a\x7f""7\r", "7", 7, {"７@1056"}, 1072},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Field f{c.keys};
    f.read();
    EXPECT_EQ(f.entry, c.entry);
    EXPECT_FLOAT_EQ(f.value, c.value);
    EXPECT_EQ(f.echoes(), c.echoes);
    EXPECT_EQ(log_entries(f.P, "disc").back().num("x"), c.pen + 8);
    EXPECT_EQ(f.L.X, c.pen - (c.entry[std::string(c.entry).size() - 1] == '.' ? 0 : 16));
  }
}

TEST(AnswerField, FullWidthKeyIsIgnored) {
  Field f{"０1\r"};
  f.read();
  EXPECT_EQ(f.entry, "1");
}

TEST(AnswerField, SplitsAtTheFirstSlash) {
  // 8 over "2/4", which reads as 2: 4. Split at the last slash it would be 8 over 4.
  Field f{"8/2/4\r"};
  f.read();
  EXPECT_EQ(f.value, 4);
}

TEST(AnswerField, BackspaceAndCode12EmptyTheWholeEntry) {
  for (const char* keys : {"12\b3\r", "12\f3\r"}) {
    SCOPED_TRACE(keys);
    Field f{keys};
    f.read();
    EXPECT_EQ(f.entry, "3");
    EXPECT_EQ(f.value, 3);
    EXPECT_EQ(f.echoes(), (std::vector<std::string>{"１@1056", "２@1072", "３@1056"}));
    auto fills = log_lines(f.P, "fill");
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0], "fill x1=1056 y1=640 x2=1248 y2=670 border=15 fill=15 pen=3");
  }
}

TEST(AnswerField, TenthCharacterIsShownAndTheNextKeyEmptiesTheEntry) {
  {
    Field f{"123456789\r"};
    f.read();
    EXPECT_EQ(f.entry, "123456789");
    EXPECT_EQ(f.value, 123456789.0f);
  }
  {
    // The 11th key is Enter: used up in emptying; the entry goes on.
    Field f{"1234567890\r5\r"};
    f.read();
    EXPECT_EQ(f.entry, "5");
    auto e = f.echoes();
    ASSERT_EQ(e.size(), 11u);
    EXPECT_EQ(e[9], "０@1200");
    EXPECT_EQ(e[10], "５@1056");
    EXPECT_FALSE(f.P.keys_left());
  }
  {
    // An 11th digit is not shown either.
    Field f{"12345678901\r"};
    f.read();
    EXPECT_EQ(f.entry, "");
    EXPECT_EQ(f.echoes().size(), 10u);
  }
}

TEST(AnswerField, ZeroDenominatorIsRefusedAndReadingGoesOn) {
  for (const char* entry : {"1/0", "0/0", "5/", "/", "5/-", "5/0.0", "7/0/3"}) {
    SCOPED_TRACE(entry);
    Field f{std::string(entry) + "\r4\r"};
    f.read();
    EXPECT_EQ(f.entry, "4");
    EXPECT_EQ(f.value, 4);
    // Refused like Backspace: the entry is wiped, the label stays, and "4" takes the first cell.
    EXPECT_EQ(f.echoes().back(), "４@1056");
    EXPECT_EQ(log_lines(f.P, "fill")[0], "fill x1=1056 y1=640 x2=1248 y2=670 border=15 fill=15 pen=3");
  }
}

TEST(AnswerField, ParsingAZeroDenominatorIsADivisionError) {
  try {
    shell::parse_answer("5/0");
    FAIL() << "no error";
  } catch (const rt::Error& e) {
    EXPECT_EQ(e.number, rt::kDivisionByZero);
  }
}

// The wipes of the field's areas paint them in the page colour at the pen width they find,
// from the field's place, and leave the pen and every field as they were.
TEST(AnswerField, EachWipeOfTheFieldPaintsItsAreaAtTheCurrentPen) {
  const shell::testing::WipeCase cases[] = {
      {shell::wipe_menu_prompt, "fill x1=816 y1=640 x2=1872 y2=690 border=15 fill=15 pen=7"},
      {shell::wipe_answer_field, "fill x1=1008 y1=640 x2=1248 y2=670 border=15 fill=15 pen=7"},
      {shell::wipe_answer_entry, "fill x1=1056 y1=640 x2=1248 y2=670 border=15 fill=15 pen=7"},
      {shell::wipe_next_step_field, "fill x1=1008 y1=639 x2=1168 y2=666 border=15 fill=15 pen=7"},
  };
  shell::testing::expect_each_wipe_paints_only_its_area(cases);
}

TEST(AnswerField, ClosingTheWindowWhileTypingPassesThrough) {
  Field f{"12"};
  EXPECT_THROW(shell::read_answer(f.L), platform::Stop);
}

}  // namespace
