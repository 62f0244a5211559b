// The error screen: where every run-time error of a program ends.
#pragma once

#include "platform/core/runtime.h"
#include "shell/lesson/lesson.h"

namespace shell {

// Clears the window and shows, in colour 13 at (288, 432) in the current font, the failing
// line and the error number as number texts (leading blanks kept) joined by ",", followed
// by "エラーが発生しました。マウスで×をクリックして下さい。". Then waits, reading no keys,
// until the window is closed (P.halt), which throws platform::Stop. Never returns.
[[noreturn]] void show_error_and_halt(Lesson& L, const rt::Error& e);

}  // namespace shell
