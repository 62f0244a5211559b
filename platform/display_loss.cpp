#include "platform/display_loss.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace platform {

namespace {

// Xlib ends the process itself if this returns, so it does not; nothing may be torn down
// here either, since SDL's teardown would wait on the dead connection.
int display_lost(Display*) { std::_Exit(0); }

}  // namespace

void end_quietly_when_display_is_lost() { XSetIOErrorHandler(display_lost); }

}  // namespace platform
