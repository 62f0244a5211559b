#include "shell/pages/page_steps.h"

#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"

namespace shell::steps {

namespace {

// The boxes a table run keeps for its later rows: top-left corners by their k (1..kKeptBoxes).
struct KeptBoxes {
  struct Corner {
    float x = 0, y = 0;
  };
  Corner corners[kKeptBoxes + 1]{};

  Corner& operator[](int k) {
    if (k < 1 || k > kKeptBoxes) rt::fail(rt::kSubscript);
    return corners[k];
  }
};

float& saved_x(Lesson& L, int k) {
  switch (k) {
    case 1: return L.XJ1;
    case 2: return L.XJ2;
    case 3: return L.XJ3;
    case 4: return L.XJ4;
  }
  rt::fail(rt::kSubscript);
}

float& saved_y(Lesson& L, int k) {
  switch (k) {
    case 1: return L.YJ1;
    case 2: return L.YJ2;
    case 3: return L.YJ3;
    case 4: return L.YJ4;
  }
  rt::fail(rt::kSubscript);
}

float resolve_x(Lesson& L, KeptBoxes& kept, const Place& p) {
  switch (p.from) {
    case Place::From::XI0: return L.XI0 + p.value;
    case Place::From::XI1: return L.XI1 + p.value;
    case Place::From::TextEnd: return L.XI2 + p.value;
    case Place::From::Saved: return saved_x(L, p.slot);
    case Place::From::KeptBox: return kept[p.slot].x;
    case Place::From::Line:
    case Place::From::Number: break;
  }
  return p.value;
}

float resolve_y(Lesson& L, KeptBoxes& kept, const Place& p) {
  switch (p.from) {
    case Place::From::Line: return L.YI1 + p.value;
    case Place::From::Saved: return saved_y(L, p.slot);
    case Place::From::KeptBox: return kept[p.slot].y;
    case Place::From::XI0:
    case Place::From::XI1:
    case Place::From::TextEnd:
    case Place::From::Number: break;
  }
  return p.value;
}

void run_text(Lesson& L, KeptBoxes& kept, const Step& s) {
  const float x = resolve_x(L, kept, s.x);
  const float y = resolve_y(L, kept, s.y);
  if (s.cursor_kept) {
    text_step_cursor_kept(L, x, y, s.colour, s.text);
  } else {
    text_step(L, x, y, s.colour, s.text);
  }
  if (s.save != 0) {
    saved_x(L, s.save) = L.XI2 + s.save_dx;
    saved_y(L, s.save) = L.YI1;
  }
}

void run_box(Lesson& L, KeptBoxes& kept, const Step& s) {
  const float x = resolve_x(L, kept, s.x);
  const float y = resolve_y(L, kept, s.y);
  if (s.keep != 0) kept[s.keep] = {.x = x, .y = y};
  answer_box(L, x, y, s.size.w, s.size.h, s.text);
}

}  // namespace

void run_steps(Lesson& L, std::span<const Step> rows) {
  KeptBoxes kept;
  for (const Step& s : rows) {
    switch (s.kind) {
      case Step::Kind::Text: run_text(L, kept, s); break;
      case Step::Kind::Box: run_box(L, kept, s); break;
      case Step::Kind::KeyWait: wait_for_key(L); break;
      case Step::Kind::Wipe: wipe_area(L, s.area.x, s.area.y, s.area.w, s.area.h); break;
      case Step::Kind::PenWidth: L.P.set_pen_width(s.pen); break;
      case Step::Kind::Layout:
        if (s.columns.sets_xi0) L.XI0 = s.columns.xi0;
        L.XI1 = s.columns.xi1;
        L.YI1 = s.columns.yi1;
        break;
      case Step::Kind::Action: s.action(L); break;
    }
  }
}

}  // namespace shell::steps
