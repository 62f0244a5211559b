// What a program does when its X display goes away under it.
#pragma once

namespace platform {

// When the connection to the X display breaks (the window destroyed by another client, as
// xkill does, or the server gone), Xlib's default is to print "X connection ... broken" and
// exit with status 1. After this call such a loss ends the program as closing its window
// does: quietly, with status 0. Only for the program's own run: the loss cannot be
// recovered from, so the process ends at once without unwinding.
void end_quietly_when_display_is_lost();

}  // namespace platform
