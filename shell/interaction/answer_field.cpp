#include "shell/interaction/answer_field.h"

#include <string>
#include <utility>

#include "platform/core/text.h"
#include "shell/lesson/wipes.h"
#include "typeset/status_text.h"

namespace shell {

void wipe_answer_field(Lesson& L) { wipe_area(L, kAnswerX - 48, kAnswerY - 8, 240, 30); }

void wipe_answer_entry(Lesson& L) { wipe_area(L, kAnswerX, kAnswerY - 8, 192, 30); }

namespace {

constexpr int kDotColour = 5;

// The entry being typed: its text and the pen, the cell the next glyph takes.
struct Entry {
  std::string text;
  float x = 0;
  float y = 0;
};

void draw_dot(Lesson& L, const Entry& entry, int colour) {
  L.P.disc(entry.x + 8, entry.y + 8, 4, colour);
}

// Wipes every typed glyph and the dot, keeping the label, and starts the entry afresh.
void empty_entry(Lesson& L, Entry& entry) {
  wipe_answer_entry(L);
  entry.text.clear();
  entry.x = kAnswerX;
  entry.y = kAnswerY;
}

// A fraction whose denominator is worth 0 ("1/0", "5/", "/") cannot be submitted.
bool has_zero_denominator(const std::string& entry) {
  int slash = text::kinstr(entry, "/");
  return slash != 0 && rt::val(text::kmid(entry, slash + 1)) == 0;
}

bool is_accepted_key(const std::string& key) {
  return text::compare(key, "-") >= 0 && text::compare(key, "9") <= 0;
}

// The key loop of read_answer: from the entry's pen and text until Enter.
void read_keys(Lesson& L, Entry& entry) {
  for (;;) {
    draw_dot(L, entry, kDotColour);
    const std::string key = L.P.poll_key();
    if (key.empty()) {
      draw_dot(L, entry, platform::kPageColour);  // the blink: nothing is timed
      continue;
    }
    // The length test comes first: the key after a 10th character empties the entry,
    // whatever it is, so at most 9 characters are ever submitted.
    if (key == "\b" || key == "\f" || text::klen(entry.text) > 9) {
      empty_entry(L, entry);
      continue;
    }
    if (key == "\r") {
      if (has_zero_denominator(entry.text)) {
        empty_entry(L, entry);
        continue;
      }
      draw_dot(L, entry, platform::kPageColour);
      return;
    }
    if (is_accepted_key(key)) {
      draw_dot(L, entry, platform::kPageColour);
      L.X = entry.x;
      L.Y = entry.y;
      entry.x = typeset::draw_typeset_chars(L, 5, key);
      entry.text += key;
    }
  }
}

}  // namespace

std::string read_answer(Lesson& L) {
  Entry entry{.text = {}, .x = kAnswerX, .y = kAnswerY};
  L.X = kAnswerX - 48;
  L.Y = kAnswerY;
  typeset::draw_status_text(L, 0, "入力");
  read_keys(L, entry);
  wipe_answer_field(L);
  return std::move(entry.text);
}

float parse_answer(const std::string& entry) {
  int length = text::klen(entry);
  int slash = text::kinstr(entry, "/");
  if (slash == 0) return rt::val(entry);
  const std::string numerator = text::kleft(entry, slash - 1);
  const std::string denominator = text::kright(entry, length - slash);
  return rt::div(rt::val(numerator), rt::val(denominator));
}

}  // namespace shell
