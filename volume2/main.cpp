/*
 * Hands the volume's program to the platform window and returns its result.
 */
#include "platform/window.h"
#include "volume2/program.h"

int main() { return platform::run_window("Halvoric", volume2::run_halvoric); }
