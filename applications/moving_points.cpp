#include "applications/moving_points.h"

#include <array>
#include <string>
#include <string_view>

#include "shell/figure_points.h"
#include "shell/grid_polygon.h"
#include "shell/page.h"
#include "shell/prompts.h"
#include "typeset/status_text.h"

namespace applications {

namespace {

// The text of a whole number without the blank its decimal text begins with.
std::string bare_number(shell::Lesson& L, float v) {
  L.A_s = rt::str(v);
  typeset::remove_spaces(L);
  return L.A_s;
}

}  // namespace

void draw_lettered_outline(shell::Lesson& L, int corners) {
  L.KAKU = static_cast<float>(corners);
  L.SIZE1 = 5;
  L.NAGASA = 10;
  L.CCC2 = 0;
  L.CCC1 = 0;
  L.AAA_s = "A";
  shell::draw_labelled_polygon(L);
}

void draw_rectangle_abcd(shell::Lesson& L) {
  draw_lettered_outline(L, 4);
  shell::dotted_arc_between(L, 1, 4, 1, 0, 10, 0, "20cm", 0);
  shell::dotted_arc_between(L, 3, 4, -1, 0, 10, 0, "10cm", 0);
}

void draw_moving_triangle(shell::Lesson& L) {
  const std::array<platform::Point, 4> triangle{{{L.X_a(5), L.Y_a(5)},
                                                 {L.X_a(6), L.Y_a(6)},
                                                 {L.X_a(2), L.Y_a(2)},
                                                 {L.X_a(5), L.Y_a(5)}}};
  L.P.polygon(triangle, 0, 13);

  // "P" beside P: level with A at the start, above B at the end, else just above P.
  L.P.disc(L.X_a(5), L.Y_a(5), 6, 3);
  const float p_dy = L.Y_a(5) == L.Y_a(1) ? 0 : L.Y_a(5) == L.Y_a(2) ? -50 : -22;
  shell::text_step_cursor_kept(L, L.X_a(5) - 30, L.Y_a(5) + p_dy, 3, "P");
  // "Q" under Q, moved left of C at the end.
  L.P.disc(L.X_a(6), L.Y_a(6), 6, 3);
  const float q_dx = L.X_a(6) == L.X_a(3) ? -40 : -14;
  shell::text_step_cursor_kept(L, L.X_a(6) + q_dx, L.Y_a(6) + 10, 3, "Q");
}

void place_moving_points(shell::Lesson& L, const MovingPoints& m) {
  L.Y_a(5) = L.Y_a(1) + L.SIZE * m.PP;
  L.X_a(6) = L.X_a(2) + 2 * L.SIZE * m.PP;
}

void animate_moving_points(shell::Lesson& L, MovingPoints& m) {
  L.GGX = 600;
  L.GGY = 60;
  L.YOKO = 20;
  L.TATE = 10;
  L.SIZE = 30;
  L.CCC2 = 15;
  shell::draw_grid(L);
  struct Cell {
    float x, y;
  };
  constexpr std::array<Cell, 4> kCorners{{{0, 10}, {0, 0}, {20, 0}, {20, 10}}};  // A, B, C, D
  for (int i = 1; i <= 4; ++i) {
    const Cell& c = kCorners[static_cast<std::size_t>(i - 1)];
    L.X_a(i) = L.GX0 + L.SIZE * c.x;
    L.Y_a(i) = L.GY0 - L.SIZE * c.y;
    L.G(i, 1) = L.X_a(i);
    L.G(i, 2) = L.Y_a(i);
  }
  L.X_a(5) = L.X_a(1);
  L.Y_a(5) = L.Y_a(1);
  L.X_a(6) = L.X_a(2);
  L.Y_a(6) = L.Y_a(2);
  L.AINP = 3;
  m.PP = 0;

  while (L.AINP != 1) {
    draw_rectangle_abcd(L);
    L.P.set_pen_width(7);
    draw_moving_triangle(L);
    L.T_s(1) = bare_number(L, m.PP);
    L.T_s(2) = bare_number(L, 2 * m.PP);
    // At 0 and 10 seconds a moving side has no length: no arc.
    if (m.PP > 0 && m.PP < 10) {
      shell::dotted_arc_between(L, 1, 5, -1, 20, 10, 7, L.T_s(1) + "cm", 3);
      shell::dotted_arc_between(L, 2, 6, 1, 20, 10, 5, L.T_s(2) + "cm", 5);
    }
    L.AA_s = "1で次へ。他のキーで動く";
    shell::show_key_banner(L);

    if (L.I_s == "1") {
      L.AINP = 1;
    } else {
      // The frame's right and bottom edges, not its size, are added to the margins: the
      // box reaches past the page's right edge, where the surface clips it.
      shell::wipe_area(L, L.GX1 - 50, L.GY1 - 50, L.GX2 + 100, L.GY2 + 50);
      m.PP += 1;
    }
    if (m.PP > 10) m.PP = 0;
    place_moving_points(L, m);
  }
}

}  // namespace applications
