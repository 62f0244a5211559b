#include "applications/review_figure.h"

#include <vector>

#include "shell/figure_points.h"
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
  shell::dotted_arc_between(L, from, to, a.houkou, a.takasa, a.haba, a.colour, a.label, a.colour);
}

void figure_label(shell::Lesson& L, float x, float y, float colour, std::string_view text) {
  shell::text_step_cursor_kept(L, x, y, colour, text);
}

}  // namespace applications
