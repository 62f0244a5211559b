#!/usr/bin/env bash
# Measures what the lessons promise about time: start-up to the first menu (headless, whole
# process) and the CPU a program uses while it waits at the menu prompt in a real window.
# Usage: bench/measure.sh [BUILD_DIR]   (needs Xvfb for the idle measurement)
set -euo pipefail
build="${1:-build}"
replay="$build/tools/lesson-replay"

echo "start-up to the main menu, headless (10 runs):"
for i in $(seq 10); do
  s=$(date +%s%N); "$replay" pelimar >/dev/null; e=$(date +%s%N)
  echo "  $(( (e - s) / 1000000 )) ms"
done

display=":$((RANDOM % 100 + 150))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" "$build/volume1/pelimar" &
pid=$!
sleep 2
t0=$(awk '{print $14 + $15}' /proc/$pid/stat)
sleep 5
t1=$(awk '{print $14 + $15}' /proc/$pid/stat)
kill $pid
wait $pid || true
hz=$(getconf CLK_TCK)
echo "idle at the menu prompt: $(( (t1 - t0) * 100 * 100 / (5 * hz) / 100 )).$(( (t1 - t0) * 100 * 100 / (5 * hz) % 100 )) % of one core over 5 s"
