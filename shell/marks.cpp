#include "shell/marks.h"

#include <array>
#include <cmath>

#include "platform/runtime.h"
#include "shell/directions.h"

namespace shell {

void draw_right_angle_mark(Lesson& L) {
  compute_ray_angles(L);
  // A ray point on the vertex gives no ray to lay the mark along.
  if ((L.ZX1 == L.ZX0 && L.ZY1 == L.ZY0) || (L.ZX2 == L.ZX0 && L.ZY2 == L.ZY0)) return;
  L.ZX3 = L.ZX0 + L.NAGASA * std::cos(L.HH3);
  L.ZY3 = L.ZY0 - L.NAGASA * std::sin(L.HH3);
  // The corner on the second ray, and the far corner.
  const float second_x = L.ZX0 + L.NAGASA * std::cos(L.HH4);
  const float second_y = L.ZY0 - L.NAGASA * std::sin(L.HH4);
  const float far_x = L.ZX3 + L.NAGASA * std::cos(L.HH4);
  const float far_y = L.ZY3 - L.NAGASA * std::sin(L.HH4);
  // The two sides on the rays are the figure's own edges; only the outer two are drawn.
  const std::array<platform::Point, 3> pts{{
      {rt::checked(second_x), rt::checked(second_y)},
      {rt::checked(far_x), rt::checked(far_y)},
      {rt::checked(L.ZX3), rt::checked(L.ZY3)},
  }};
  L.P.poly(pts, rt::to_int(L.CCC2));
}

void draw_equal_ticks(Lesson& L) {
  if (L.AIDA == 0 || L.AIDA > 30) L.AIDA = 8;
  L.CX = L.BX - L.AX;
  L.CY = L.BY - L.AY;
  L.D = std::sqrt(L.CX * L.CX + L.CY * L.CY);
  // A segment of length 0 has no direction to cross: no ticks.
  if (L.D == 0) return;
  L.DX = L.CX / L.D;
  L.DY = L.CY / L.D;
  L.EX = (L.AX + L.BX) / 2 + L.ITI * L.DX;
  L.EY = (L.AY + L.BY) / 2 + L.ITI * L.DY;
  if (L.HONSU < 0 || L.HONSU > 6) L.HONSU = 1;
  const float spacing = L.AIDA;
  const int colour = rt::to_int(L.CCC2);
  const float count = L.HONSU;
  L.II = 1;
  do {
    const float cx = L.EX + L.AIDA * L.DX;
    const float cy = L.EY + L.AIDA * L.DY;
    // (DY, -DX) is the direction turned a quarter turn counter-clockwise on the screen.
    const float x1 = rt::checked(cx + L.NAGASA * L.DY);
    const float y1 = rt::checked(cy - L.NAGASA * L.DX);
    const float x2 = rt::checked(cx - L.NAGASA * L.DY);
    const float y2 = rt::checked(cy + L.NAGASA * L.DX);
    L.P.line(x1, y1, x2, y2, colour);
    L.AIDA += spacing;
    L.II += 1;
  } while (L.II <= count);
}

}  // namespace shell
