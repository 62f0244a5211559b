#include "applications/review_figure.h"

#include <vector>

#include "shell/dotted_arc.h"
#include "shell/page.h"

namespace applications {

void cells_to_pixels(shell::Lesson& L, std::initializer_list<int> points) {
  for (int i : points) {
    const auto k = static_cast<float>(i);
    L.X_a(k) = L.GX0 + L.SIZE * L.X_a(k);
    L.Y_a(k) = L.GY0 - L.SIZE * L.Y_a(k);
  }
}

void fill_through(shell::Lesson& L, std::initializer_list<int> points, int fill) {
  std::vector<platform::Point> pts;
  for (int i : points) pts.push_back({L.X_a(static_cast<float>(i)), L.Y_a(static_cast<float>(i))});
  pts.push_back(pts.front());
  L.P.polygon(pts, 0, fill);
}

void dimension_arc(shell::Lesson& L, int from, int to, const Arc& a) {
  L.ZX0 = L.X_a(static_cast<float>(from));
  L.ZY0 = L.Y_a(static_cast<float>(from));
  L.ZX1 = L.X_a(static_cast<float>(to));
  L.ZY1 = L.Y_a(static_cast<float>(to));
  L.HOUKOU = a.houkou;
  L.TAKASA = a.takasa;
  L.HABA = a.haba;
  L.CCC2 = a.colour;
  L.CCC1 = a.colour;
  L.AAA_s = a.label;
  shell::draw_dotted_arc(L);
}

void figure_label(shell::Lesson& L, float x, float y, float colour, std::string_view text) {
  shell::text_step_cursor_kept(L, x, y, colour, text);
}

}  // namespace applications
