#!/usr/bin/env bash
# Measures what the lessons promise about time and memory: start-up headless, and pelimar in a
# real window on a virtual display (software only) at 1366x768, 1920x1080 and 3840x2160:
#   - start to the main menu on the screen (median of 5 runs);
#   - draw + present time of every key step of one walk through units 1-4 (bench/walk_units_1_4.keys);
#   - CPU used by a number prompt left waiting for 20 s;
#   - resident memory of pelimar itself at the main menu.
# Ends with the four target figures and whether each holds.
# Usage: bench/measure.sh [BUILD_DIR]   (needs Xvfb; the build needs Google Benchmark for bench/)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build}"
replay="$build/tools/lesson-replay"
bench="$build/bench/window_bench"
pelimar="$build/pelimar/pelimar"
walk="$here/walk_units_1_4.keys"
prompt_keys='2\n1\n\n'  # unit 2, first page: the step prompt of its first problem
prompt_seconds=20

for f in "$replay" "$bench" "$pelimar"; do
  [ -x "$f" ] || { echo "missing $f: build it first (ninja -C $build lesson-replay window_bench pelimar)" >&2; exit 2; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed" >&2; exit 2; }

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

echo "start-up to the main menu, headless (median of 10 runs):"
for i in $(seq 10); do
  s=$(date +%s%N); "$replay" pelimar >/dev/null; e=$(date +%s%N)
  echo $(( (e - s) / 1000000 ))
done | median | sed 's/^/  /; s/$/ ms/'

. "$here/../tools/scripts/virtual_display.sh"
stop_display() {
  [ -n "$virtual_display_pid" ] && kill "$virtual_display_pid" 2>/dev/null && wait "$virtual_display_pid" 2>/dev/null
  virtual_display_pid=""
}
trap stop_display EXIT

# Starts Xvfb with a screen of $1 and exports DISPLAY.
start_display() {
  start_virtual_display "$1" && return 0
  echo "no virtual display could be started" >&2
  exit 2
}

declare -A start_ms step_median step_max step_over prompt_cpu rss_mib
sizes="1366x768 1920x1080 3840x2160"
for size in $sizes; do
  start_display "$size"
  echo "window at $size:"

  runs=$(for i in $(seq 5); do "$bench" start "$(date +%s%N)"; done)
  start_ms[$size]=$(sed -n 's/^visible_ms=\([0-9.]*\).*/\1/p' <<<"$runs" | median)
  start_cpu=$(sed -n 's/.*cpu_ms=\([0-9.]*\).*/\1/p' <<<"$runs" | median)
  echo "  start to menu visible: ${start_ms[$size]} ms (CPU ${start_cpu} ms)"

  line=$("$bench" walk "$walk")
  echo "  walk through units 1-4: $line"
  step_median[$size]=$(sed -n 's/.*median_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  step_max[$size]=$(sed -n 's/.*max_ms=\([0-9.]*\).*/\1/p' <<<"$line")
  step_over[$size]=$(sed -n 's/.*over_8ms=\([0-9]*\).*/\1/p' <<<"$line")

  line=$("$bench" prompt "$prompt_keys" "$prompt_seconds")
  prompt_cpu[$size]=$(sed -n 's/^prompt_cpu_s=\([0-9.]*\).*/\1/p' <<<"$line")
  echo "  number prompt waiting ${prompt_seconds} s: ${prompt_cpu[$size]} s CPU ($line)"

  "$pelimar" &
  pid=$!
  sleep 3
  rss_kib=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  rss_mib[$size]=$(awk -v k="$rss_kib" 'BEGIN {printf "%.1f", k / 1024}')
  echo "  resident memory at the menu: ${rss_mib[$size]} MiB"

  stop_display
done

verdict() { awk -v v="$1" -v lim="$2" 'BEGIN {print (v + 0 < lim + 0) ? "ok" : "MISSED"}'; }
echo "targets:"
echo "  start to menu visible at 1920x1080: ${start_ms[1920x1080]} ms (under 150 ms: $(verdict "${start_ms[1920x1080]}" 150))"
echo "  key step at 3840x2160: median ${step_median[3840x2160]} ms (under 2 ms: $(verdict "${step_median[3840x2160]}" 2))," \
     "max ${step_max[3840x2160]} ms (under 8 ms: $(verdict "${step_max[3840x2160]}" 8))"
worst=0
for size in $sizes; do worst=$(awk -v a="$worst" -v b="${prompt_cpu[$size]}" 'BEGIN {print (b > a) ? b : a}'); done
echo "  CPU per number prompt waiting ${prompt_seconds} s:" \
     "$(for size in $sizes; do printf '%s %s s, ' "$size" "${prompt_cpu[$size]}"; done)(under 0.05 s: $(verdict "$worst" 0.05))"
echo "  resident memory at the menu at 1920x1080: ${rss_mib[1920x1080]} MiB (under 80 MiB: $(verdict "${rss_mib[1920x1080]}" 80))"
echo "  (load average while measuring: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores)"
