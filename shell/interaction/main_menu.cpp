#include "shell/interaction/main_menu.h"

#include <string>

#include "shell/interaction/key_wait.h"
#include "shell/interaction/prompts.h"
#include "shell/lesson/wipes.h"
#include "typeset/markup.h"

namespace shell {

namespace {

void draw_text(Lesson& L, float colour, float x, float y, const std::string& text) {
  L.X = x;
  L.Y = y;
  typeset::draw_markup_text(L, colour, text);
}

void draw_menu(Lesson& L, std::string_view title, std::span<const MenuItem> items) {
  // The page clear comes first on every visit; the whole-window wipe then covers it.
  wipe_below_top_strip(L);
  wipe_window(L);
  // At whatever pen width the last page left.
  L.P.fill_rel(22, 10, 1320, 600, 15, 10);
  {
    const platform::RunRole heading(L.P, platform::Role::Heading);
    draw_text(L, 15, 264, 30, "＜" + std::string(title) + "　メニュー＞");
  }
  const platform::RunRole item(L.P, platform::Role::MenuItem);
  for (std::size_t n = 1; n <= items.size(); ++n)
    draw_text(L, n % 2 == 1 ? 13 : 15, 44, 120 + 60 * static_cast<float>(n - 1),
              std::string(items[n - 1].text));
}

}  // namespace

void show_main_menu(Lesson& L, std::string_view title, std::span<const MenuItem> items, MenuPrompt prompt) {
  const int exit_item = static_cast<int>(items.size());
  for (;;) {
    draw_menu(L, title, items);
    if (prompt == MenuPrompt::kStatusLineThenAsk) draw_menu_prompt(L);
    const float chosen = ask_menu_number(L);
    wipe_menu_prompt(L);
    if (chosen == static_cast<float>(exit_item)) return;
    if (chosen < 1 || chosen > static_cast<float>(exit_item)) continue;
    wipe_window(L);
    // 1 <= chosen < exit here: its whole part names an item before the exit.
    const int n = rt::select(chosen, exit_item);
    if (n >= 1 && n < exit_item && items[static_cast<std::size_t>(n - 1)].run)
      items[static_cast<std::size_t>(n - 1)].run(L);
  }
}

}  // namespace shell
