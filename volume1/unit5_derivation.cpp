/*
 * A page that draws nothing and returns to its caller immediately.
 */
#include "volume1/unit5_pages.h"

namespace volume1 {

void derive_formula_page(shell::Lesson&) {}

}  // namespace volume1
