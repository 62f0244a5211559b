// Unit 1: a field of 16 m by 15 m crossed by two paths x m wide leaves 210 m^2 for tulips.
// Page ① builds the equation 210+(15x+16x-x^2)=240 on the figure, page ② solves it, page ③
// slides the paths to the edges to find (15-x)(16-x)=210.
#include "dunsetra/unit1/pages.h"

#include <string>
#include <string_view>

#include "dunsetra/unit1/field_figure.h"
#include "shell/figures/figure_points.h"
#include "shell/interaction/key_wait.h"
#include "shell/pages/page.h"
#include "shell/pages/page_steps.h"
#include "typeset/boxed_text.h"

namespace dunsetra {

namespace {

using namespace shell::steps;

// A box of the word equation: its width and its two words.
struct WordBox {
  float width = 0;
  std::string_view upper{}, lower{};
};

constexpr WordBox kTulipBed{.width = 216, .upper = "チューリップ", .lower = "畑の面積"};
constexpr WordBox kPaths{.width = 108, .upper = "通路", .lower = "の面積"};
constexpr WordBox kLand{.width = 108, .upper = "土地", .lower = "の面積"};

// A 90-high box of the word equation, its top on the row's line YI1: two words in colour 0
// on fill 13, border 3, 10 pixels after the box before (XI2). XI2 = its right edge.
void word_box(shell::Lesson& L, const WordBox& box) {
  L.X = L.XI2 + 10;
  L.Y = L.YI1;
  L.XI2 = typeset::draw_boxed_two_lines(L, {.width = box.width, .height = 90, .border = 3, .fill = 13}, 0,
                                        std::string(box.upper), std::string(box.lower));
}

constexpr std::string_view kPlus = "+";
constexpr std::string_view kEquals = "=";

// A sign between the word boxes: a 30-wide box in the page colour, so only the sign shows.
void sign_box(shell::Lesson& L, std::string_view sign) {
  shell::boxed_text_step(L, L.XI2 + 10, L.YI1, 30, 90, platform::kPageColour, platform::kPageColour, 0,
                         sign);
}

// The row's first box stands at x, so the chain starts 10 pixels before it.
void start_box_row(shell::Lesson& L, float x, float y) {
  L.XI2 = x - 10;
  L.YI1 = y;
}

// --- page ① ---------------------------------------------------------------------------

void field_stepping(shell::Lesson& L) { draw_tulip_field(L, true); }

void first_word_box(shell::Lesson& L) {
  start_box_row(L, 66, 395);
  word_box(L, kTulipBed);
}

void outline_crossing(shell::Lesson& L) { L.P.box(L.X_a(13), L.Y_a(13), L.X_a(15), L.Y_a(15), 7); }

constexpr Step kFieldPage[] = {
    wipe_page(shell::kWritingArea),
    layout(30, 66, 15),
    text_row(xi0(), at(15), 3, "P79 通路のあるチューリップ畑をつくろう"),
    action(field_stepping),
    key_wait(),
    action(draw_unlabelled_width_arrows),
    key_wait(),
    text_row(xi0(), at(65), 0, "チューリップの球根は全部で12600個、"),
    text_row(xi0(), at(115), 0, "1m^2あたりに60個の球根を植える。"),
    key_wait(),
    text_row(xi0(), at(175), 7, "Q"),
    text_row(after_text(), line(), 3, "チューリップを植える面積は?"),
    key_wait(),
    text_row(xi1(), at(225), 0, "12600/60="),
    text_row(after_text(), line(), 3, "210(m^2）"),
    key_wait(),
    text_row(xi0(), at(285), 7, "Q"),
    text_row(after_text(), line(), 3, "通路の幅は何m?"),
    key_wait(),
    text_row(after_text(), line(), 5, "方程式をつくってみよう。"),
    key_wait(),
    text_row(xi0(), at(335), 5, "① 数量の間の関係をみつける"),
    key_wait(),
    action(first_word_box),
    key_wait(),
    action<sign_box, &kPlus>(),
    action<word_box, &kPaths>(),
    action<sign_box, &kEquals>(),
    key_wait(),
    action<word_box, &kLand>(),
    key_wait(),
    text_row(xi0(), at(495), 5, "② xを決め、二次方程式をつくる"),
    key_wait(),
    text_row(xi1(), at(545), 0, "通路の幅を xmとすると、"),
    action(draw_path_width_arrows),
    key_wait(),
    text_row(xi1(), at(595), 3, "210+"),
    key_wait(),
    text_row(after_text(), line(), 3, "(15x+16x"),
    key_wait(),
    action(outline_crossing),
    key_wait(),
    text_row(after_text(), line(), 3, "-x^2)="),
    key_wait(),
    text_row(after_text(), line(), 3, "240"),
    key_wait(),
    // The closing request stands right of the equation, both lines 40 pixels after "240".
    text_row(after_text(40), at(545), 7, "この二次方程式を解いて").kept(),
    text_row(after_text(40), at(595), 7, "通路の幅を求めよう。"),
};

// --- page ② ---------------------------------------------------------------------------

void word_equation_row(shell::Lesson& L) {
  start_box_row(L, 44, 140);
  word_box(L, kTulipBed);
  sign_box(L, kPlus);
  word_box(L, kPaths);
  sign_box(L, kEquals);
  word_box(L, kLand);
}

constexpr Step kSolvingPage[] = {
    wipe_page(shell::kWritingArea),
    cursor(44, 30),
    text_row(xi1(), at(30), 3, "二次方程式で解いてみよう。"),
    key_wait(),
    text_row(xi1(), at(80), 5, "① 数量の間の関係をみつける"),
    action(word_equation_row),
    key_wait(),
    text_row(xi1(), at(240), 5, "② xを決め、二次方程式をつくる"),
    text_row(xi1(), at(290), 0, "通路の幅を xmとすると、"),
    text_row(xi1(), at(340), 0, "通路の面積は"),
    text_row(xi1(), at(390), 0, "(15x+16x-x^2)m^2 だから"),
    key_wait(),
    text_row(xi1(), at(440), 3, "210+(15x+16x-x^2)=240"),
    key_wait(),
    text_row(xi1(), at(500), 5, "③ 二次方程式を解く"),
    text_row(xi1(), at(550), 0, "-x^2+31x+210-240=0"),
    key_wait(),
    text_row(xi1(), at(600), 0, "-x^2+31x-30=0"),
    key_wait(),
    layout(600, 638, 30),
    text_row(xi1(), at(30), 0, "x^2-31x+30=0"),
    key_wait(),
    text_row(xi1(), at(80), 0, "(x-1)(x-30)=0"),
    key_wait(),
    text_row(xi1(), at(130), 3, "x=1,30"),
    key_wait(),
    text_row(xi1(), at(180), 5, "④ 解が問題にあっているか調べ、"),
    text_row(xi1(), at(230), 5, "　 答をかく"),
    key_wait(),
    text_row(xi1(), at(280), 0, "長方形の土地の縦の長さは15m "),
    text_row(xi1(), at(330), 0, "だから "),
    text_row(after_text(), line(), 3, "0<x<15"),
    text_row(after_text(), line(), 0, " であり "),
    key_wait(),
    text_row(xi1(), at(380), 3, "x=30は問題にあわない。"),
    text_row(xi1(), at(430), 3, "x=1は問題にあっている。"),
    key_wait(),
    text_row(xi1(), at(480), 5, "答 1m"),
};

// --- page ③ ---------------------------------------------------------------------------

void field_at_once(shell::Lesson& L) {
  draw_tulip_field(L, false);
  draw_path_width_arrows(L);
}

void area_label(shell::Lesson& L) {
  shell::text_step(L, L.X_a(1), L.Y_a(1) - 60, 3, "ﾁｭｰﾘｯﾌﾟ畑　210m^2");
}

void slide_paths_by_keys(shell::Lesson& L) {
  for (int k = 0; k < 4; ++k) {
    slide_vertical_path_right(L);
    shell::wait_for_key(L);
  }
  for (int k = 0; k < 4; ++k) {
    slide_horizontal_path_down(L);
    shell::wait_for_key(L);
  }
}

// The sides of the planted block, marked from inside the land.
void planted_block_arcs(shell::Lesson& L) {
  shell::dotted_arc_between(L, 1, 9,
                            {.side = shell::kRightOfChord, .bulge = 25, .step = 5, .dots = 3, .label_colour = 3},
                            "(16-x)m");
  shell::dotted_arc_between(L, 1, 5,
                            {.side = shell::kLeftOfChord, .bulge = 25, .step = 4, .dots = 3, .label_colour = 3},
                            "(15-x)m");
}

constexpr Step kSlidingPathsPage[] = {
    wipe_page(shell::kWritingArea),
    layout(30, 66, 15),
    text_row(xi0(), at(15), 7, "ほのりさんの考えを説明しよう"),
    text_row(xi1(), at(65), 3, "(15-x)(16-x)=210"),
    action(field_at_once),
    action(area_label),
    key_wait(),
    action(slide_paths_by_keys),
    action(planted_block_arcs),
    key_wait(),
    text_row(xi1(), at(115), 0, "(x-15)(x-16)=210"),
    key_wait(),
    text_row(xi1(), at(165), 0, "x^2-31x+240-210=0"),
    key_wait(),
    text_row(xi1(), at(215), 0, "x^2-31x+30=0"),
    key_wait(),
    text_row(xi1(), at(265), 0, "(x-1)(x-30)=0"),
    key_wait(),
    text_row(xi1(), at(315), 3, "x=1,30"),
    key_wait(),
    text_row(xi1(), at(365), 3, "0<x<15"),
    text_row(after_text(), line(), 0, " だから "),
    key_wait(),
    text_row(xi1(), at(415), 3, "x=30は問題にあわない。"),
    text_row(xi1(), at(465), 3, "x=1は問題にあっている。"),
    key_wait(),
    text_row(xi1(), at(515), 5, "答 1m"),
};

}  // namespace

void show_field_page(shell::Lesson& L) { run_steps(L, kFieldPage); }
void show_solving_page(shell::Lesson& L) { run_steps(L, kSolvingPage); }
void show_sliding_paths_page(shell::Lesson& L) { run_steps(L, kSlidingPathsPage); }

}  // namespace dunsetra
