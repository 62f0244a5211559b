// The drawing log read back (log_query.h): lines as the headless back-end writes them,
// parsed.
#include "platform/testing/log_query.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace platform::testing {
namespace {

// The lines come from a Headless surface's own log, not from strings typed here, so the parser and
// the writer of the format are held to each other.
TEST(LogQuery, ParsesWhatTheHeadlessSurfaceWrites) {
  Headless P;
  // The string holds a blank, '=' and a quote, each of which delimits something in a log line.
  // parse_entry stops splitting at the first value that opens with a quote and takes all but the
  // line's last character as the text.
  P.text(40.5f, 90, 2, 3, 5, "a b=\"c");
  P.poly(std::vector<Point>{{1, 2}, {3.25f, 4}}, 7);
  const std::vector<LogEntry> log = parsed_log(P);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].kind, "text");
  EXPECT_EQ(log[0].num("x"), 40.5f);
  EXPECT_EQ(log[0].num("y"), 90);
  EXPECT_EQ(log[0].num("c"), 5);
  EXPECT_EQ(log[0].word("face"), "gothic");
  EXPECT_EQ(log[0].text, "a b=\\\"c");  // as written: blanks, '=' and the escaped quote kept
  EXPECT_FALSE(log[0].has("xx"));
  EXPECT_EQ(log[0].num("xx"), -99999);  // a whole field name only
  EXPECT_EQ(log[1].kind, "poly");
  // Commas and semicolons split alike, so the two points come back as four numbers in a row.
  EXPECT_EQ(log[1].nums("pts"), (std::vector<float>{1, 2, 3.25f, 4}));
  EXPECT_EQ(log_entries(P, "poly").size(), 1u);
  // "poly ..." starts with "pol", but the character after the kind must be a blank and here it is
  // 'y'.
  EXPECT_EQ(log_entries(P, "pol").size(), 0u);
}

TEST(LogQuery, MatchesAnEntryByItsKindAndTheFieldsAndTextGiven) {
  const LogEntry fill = parse_entry("fill x1=0 y1=90 x2=1760 y2=1590 border=15 fill=15 pen=3");
  const LogEntry text = parse_entry("text x=4 y=5 c=13 face=gothic s=\"a b\"");
  struct Case {
    const LogEntry* e;
    const char* head;
    bool match;
  };
  // Values are compared as written, not as numbers. The text counts only when the head ends in a
  // quote: "text x=4 c=13" leaves it open, while s="" asks for an empty text and so fails against
  // "a b".
  const Case cases[] = {
      {&fill, "fill", true},
      {&fill, "fill x1=0 y1=90 ", true},
      {&fill, "fill x1=0 y1=90 x2=1760 y2=1590 border=15 fill=15 pen=3", true},
      {&fill, "fill y1=90 pen=3", true},  // any of its fields, not only the first
      {&fill, "fill x1=0 y1=9", false},   // whole values only
      {&fill, "fill x1=0 y1=90.5", false},
      {&fill, "fill x1=0 y1=90 c=15", false},  // a field the entry lacks
      {&fill, "fil x1=0", false},
      {&fill, "box x1=0 y1=90", false},
      {&text, "text x=4 c=13", true},
      {&text, "text x=4 c=13 s=\"a b\"", true},
      {&text, "text x=4 c=13 s=\"a\"", false},
      {&text, "text x=4 c=13 s=\"\"", false},
      {&text, "text face=serif", false},
  };
  for (const Case& c : cases) EXPECT_EQ(c.e->matches(c.head), c.match) << c.head;
}

TEST(LogQuery, FindsTheFirstLineWithANumberThatIsNotFinite) {
  Headless P;
  P.line(0, 0, 10, 10, 3, LineStyle::Solid);
  P.text(1, 2, 1, 1, 0, "nan inf");  // text is not a number
  EXPECT_EQ(first_unfinite(P), "");
  // The disc goes in before the infinite line, so the kind checked below shows that the earlier of
  // two bad lines is returned.
  P.disc(std::numeric_limits<float>::quiet_NaN(), 5, 2, 1);
  P.line(std::numeric_limits<float>::infinity(), 0, 1, 1, 3, LineStyle::Solid);
  EXPECT_EQ(parse_entry(first_unfinite(P)).kind, "disc");
  EXPECT_FALSE(all_coordinates_finite(P));
}

TEST(LogQuery, SameEntryAllowsOnlyNumbersWithinTheTolerance) {
  struct Case {
    const char* a;
    const char* b;
    bool same;
  };
  // With the default tolerance of 0.001, 1 and 1.0005 agree but 1 and 1.002 do not. Fields are
  // paired by position, so a changed order fails. A NaN facing a number fails because no
  // comparison with its difference holds.
  const Case cases[] = {
      {"line x1=1 y1=2 c=3", "line x1=1.0005 y1=2 c=3", true},
      {"line x1=1 y1=2 c=3", "line x1=1.002 y1=2 c=3", false},
      {"poly c=1 pts=1,2;3,4", "poly c=1 pts=1,2;3,4.0009", true},
      {"poly c=1 pts=1,2;3,4", "poly c=1 pts=1,2;3", false},
      {"line x1=1 style=solid", "line x1=1 style=dash", false},
      {"line x1=1 y1=2", "box x1=1 y1=2", false},
      {"line x1=1 y1=2", "line y1=2 x1=1", false},
      {"text x=1 s=\"1.0001\"", "text x=1 s=\"1.0002\"", false},
      {"disc x=nan r=1", "disc x=1 r=1", false},
  };
  for (const Case& c : cases) EXPECT_EQ(same_entry(c.a, c.b), c.same) << c.a << " / " << c.b;
}

TEST(LogQuery, MatchesTheKindAndEachNamedNumber) {
  const LogEntry e = parse_entry("fill x1=722 y1=10 x2=882 y2=60 border=3 fill=11 pen=5");
  EXPECT_TRUE(e.matches("fill", {}));
  EXPECT_TRUE(e.matches("fill", {{"x1", 722}, {"border", 3}, {"pen", 5}}));
  EXPECT_FALSE(e.matches("line", {{"x1", 722}}));  // another kind
  EXPECT_FALSE(e.matches("fill", {{"x1", 72}}));  // a whole number, not its start
  EXPECT_FALSE(e.matches("fill", {{"pen", 5}, {"fill", 13}}));  // every field must agree
  // nums() gives an empty list for a missing field, so the -99999 that num() answers with can't
  // pass for a value.
  EXPECT_FALSE(e.matches("fill", {{"c", -99999}}));  // a field it does not have
  const LogEntry p = parse_entry("poly c=0 pen=3 pts=4,5;6,7");
  EXPECT_FALSE(p.matches("poly", {{"pts", 4}}));  // a list is not one number
  EXPECT_TRUE(p.matches("poly", {{"c", 0}}));

  EXPECT_TRUE(e.matches("fill", {{"pen", 5}, {"x2", 882}}));  // in any order
  EXPECT_FALSE(e.matches("fill", {{"y1", 10.5f}}));
  // NaN equals nothing, itself included, so this form can't be used to look for one.
  EXPECT_FALSE(parse_entry("disc x=nan r=1").matches("disc", {{"x", std::numeric_limits<float>::quiet_NaN()}}));
}

}  // namespace
}  // namespace platform::testing
