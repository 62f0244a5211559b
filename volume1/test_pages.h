// Running a page in the volume-1 tests and reading what it drew from the headless log: the
// shell's page-test helpers under the volume's own name.
#pragma once

#include "shell/test_pages.h"

namespace volume1::testing {

using shell::testing::Glyph;
using shell::testing::all_coordinates_finite;
using shell::testing::field;
using shell::testing::last_text;
using shell::testing::page_glyphs;
using shell::testing::run_page;

}  // namespace volume1::testing
