// The random pages not yet written: each returns to its sub-menu at once.
#include "volume2/drill_pages.h"

namespace volume2 {

void show_root_finding_drill(shell::Lesson&) {}
void show_fractional_root_drill(shell::Lesson&) {}
void show_expand_rearrange_drill(shell::Lesson&) {}

}  // namespace volume2
