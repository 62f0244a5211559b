/*
 * Returns at once, leaving both the screen and lesson state untouched.
 */
#include "volume1/unit5_pages.h"

namespace volume1 {

void formula_example_page(shell::Lesson&) {}

}  // namespace volume1
