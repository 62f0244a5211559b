/*
 * Opens the window and hands its surface to the menu program.
 */
#include "applications/program.h"
#include "platform/window.h"

int main() { return platform::run_window("Dunsetra", applications::run_dunsetra); }
