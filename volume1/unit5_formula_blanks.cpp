/*
 * The page body is empty, so calling it changes nothing.
 */
#include "volume1/unit5_pages.h"

namespace volume1 {

void formula_blanks_page(shell::Lesson&) {}

}  // namespace volume1
