/*
 * Runs the volume's program in a platform window and returns its result.
 */
#include "platform/window.h"
#include "volume1/program.h"

int main() { return platform::run_window("Pelimar", volume1::run_pelimar); }
