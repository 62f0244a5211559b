// The text drawers run on arbitrary bytes: the first byte picks the drawer, the rest is the
// text. Shared by the fuzz target and by the tests that replay the saved inputs.
#pragma once

#include <string>
#include <string_view>

#include "platform/headless/headless.h"

namespace fuzz {

// The drawers, in the order the first byte picks them (its value modulo their count);
// fuzz/make_seeds.py reads them from here.
enum class TextDrawer { Markup, Width, Status, Boxed, BoxedOnLine, BoxedTwoLines, Count };

// Longest text taken from one input; the rest is ignored.
inline constexpr std::size_t kMaxTextBytes = 2000;

// Draws the input's text with its drawer on `page` (kept from run to run). Returns "" when
// the drawer finished, sent only finite numbers to the surface and left the page taking
// drawing; otherwise what went wrong.
std::string run_text_input(std::string_view bytes, platform::Headless& page);

}  // namespace fuzz
