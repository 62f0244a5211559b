#include "shell/answer_field.h"

#include "platform/text.h"
#include "shell/wipes.h"
#include "typeset/status_text.h"

namespace shell {

namespace {

constexpr int kDotColour = 5;

void draw_dot(Lesson& L, int colour) { L.P.disc(L.XX + 8, L.YY + 8, 4, colour); }

// Wipes every typed glyph and the dot, keeping the label, and starts the entry afresh.
void empty_entry(Lesson& L) {
  wipe_answer_entry(L);
  L.AINP_s.clear();
  L.I_s.clear();
  L.XX = L.KAIX;
  L.YY = L.KAIY;
}

// A fraction whose denominator is worth 0 ("1/0", "5/", "/") cannot be submitted.
bool has_zero_denominator(const std::string& entry) {
  int slash = text::kinstr(entry, "/");
  return slash != 0 && rt::val(text::kmid(entry, slash + 1)) == 0;
}

bool is_accepted_key(const std::string& key) {
  return text::compare(key, "-") >= 0 && text::compare(key, "9") <= 0;
}

}  // namespace

void read_answer(Lesson& L) {
  L.XX = L.KAIX;
  L.YY = L.KAIY;
  L.AINP_s.clear();
  L.CCC1 = 0;
  L.X = L.KAIX - 48;
  L.Y = L.KAIY;
  L.AA_s = "入力";
  typeset::draw_status_text(L);
  read_answer_keys(L);
  wipe_answer_field(L);
}

void read_answer_keys(Lesson& L) {
  for (;;) {
    draw_dot(L, kDotColour);
    L.I_s = L.P.poll_key();
    if (L.I_s.empty()) {
      draw_dot(L, platform::kPageColour);  // the blink: nothing is timed
      continue;
    }
    // The length test comes first: the key after a 10th character empties the entry,
    // whatever it is, so at most 9 characters are ever submitted.
    if (L.I_s == "\b" || L.I_s == "\f" || text::klen(L.AINP_s) > 9) {
      empty_entry(L);
      continue;
    }
    if (L.I_s == "\r") {
      if (has_zero_denominator(L.AINP_s)) {
        empty_entry(L);
        continue;
      }
      draw_dot(L, platform::kPageColour);
      return;
    }
    if (is_accepted_key(L.I_s)) {
      draw_dot(L, platform::kPageColour);
      L.CCC1 = 5;
      L.A_s = L.I_s;
      L.X = L.XX;
      L.Y = L.YY;
      typeset::draw_typeset_chars(L);
      L.XX = L.XT;
      L.AINP_s += L.I_s;
    }
  }
}

void parse_answer(Lesson& L) {
  int length = text::klen(L.AINP_s);
  int slash = text::kinstr(L.AINP_s, "/");
  if (slash == 0) {
    L.AINP = rt::val(L.AINP_s);
    return;
  }
  L.A_s = text::kleft(L.AINP_s, slash - 1);
  L.B_s = text::kright(L.AINP_s, length - slash);
  L.AINP = rt::div(rt::val(L.A_s), rt::val(L.B_s));
}

}  // namespace shell
