// How a window_bench run ends when it cannot give its figures, from wherever that happens:
// one line on stderr naming what ended it, and a status that is not 0. An ending signal
// (platform::ending_signals) that its caller did not ignore ends the process by that signal,
// as it ends the other tools: a --png file being written is taken back first
// (platform::take_back_writes_on_signals), and while the run measures, one line names the
// signal. A lost X connection, or the window gone under a request, ends it with kUnfinished.
// Once the run's end is settled (its figures or its failure line written), each of these ends
// the process without a line, a lost connection with the settled code.
#pragma once

#include <string>

namespace bench {

// The exit code of a run that ended before its figures were measured.
inline constexpr int kUnfinished = 3;

// Handles the ending signals from now on (those ignored when the process started stay
// ignored); `measured` names what the run measures ("the walk"), for the lines.
void end_on_signals(const std::string& measured);
// The window is open on X: a broken connection or a request on a window that is gone ends
// the run as above (in place of the programs' quiet end, which would look like success).
void end_on_x_loss();
// The figures are measured and are being written: a signal now ends the run without a line.
void finishing();
// The run's end is written; `code` is what the process exits with.
void settled(int code);

}  // namespace bench
