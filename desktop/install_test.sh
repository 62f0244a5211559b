#!/usr/bin/env bash
# install_test.sh BUILD_DIR NAME...: installs the build into a fresh prefix and checks that
# each program NAME landed with its desktop entry (valid, and saying what the desktop needs)
# and its icons; with a display, that the running program's window has the class the entry
# names (read with xprop from the window its process opened).
set -uo pipefail
build="$1"
shift
prefix="$(mktemp -d)"
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
  rm -rf "$prefix"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate is missing (package desktop-file-utils)"

# The window titled $2 that process $1 opened (its _NET_WM_PID), if there is one yet.
window_of() {
  local id
  # xwininfo lists each window as: ID "TITLE": ("INSTANCE" "CLASS") GEOMETRY
  for id in $(xwininfo -root -tree 2>/dev/null | grep -F "\"$2\": (" | awk '{ print $1 }'); do
    if [ "$(xprop -id "$id" _NET_WM_PID 2>/dev/null)" = "_NET_WM_PID(CARDINAL) = $1" ]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

# Width and height from a PNG's header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8 }'; }

for name in "$@"; do
  title="$(tr '[:lower:]' '[:upper:]' <<<"${name:0:1}")${name:1}"
  [ -x "$prefix/bin/$name" ] || fail "$name: no program in bin/"
  entry="$prefix/share/applications/$name.desktop"
  if [ -f "$entry" ]; then
    if command -v desktop-file-validate >/dev/null; then
      out="$(desktop-file-validate "$entry" 2>&1)" || fail "$name: desktop-file-validate: $out"
      [ -z "$out" ] || fail "$name: desktop-file-validate warns: $out"
    fi
    for line in "Name=$title" "Exec=$name" "Icon=$name" "Terminal=false" "StartupWMClass=$name"; do
      grep -qx "$line" "$entry" || fail "$name: the entry lacks $line"
    done
    grep -Eq '^Categories=(.*;)?Education;' "$entry" || fail "$name: the entry is not in Education"
  else
    fail "$name: no desktop entry"
  fi
  icons="$prefix/share/icons/hicolor"
  grep -q "<svg" "$icons/scalable/apps/$name.svg" 2>/dev/null || fail "$name: no SVG icon"
  for size in 48 256; do
    png="$icons/${size}x${size}/apps/$name.png"
    if [ -f "$png" ]; then
      [ "$(png_size "$png")" = "${size}x${size}" ] || fail "$name: $png is $(png_size "$png")"
    else
      fail "$name: no ${size} px icon"
    fi
  done

  # The window's class, as the desktop reads it, against the entry's StartupWMClass. The
  # window is found by its process id: other tests open windows with the same title on the
  # same display. Waiting ends when it appears or the program ends; the bound only turns a
  # hang into a failure.
  if [ -n "${DISPLAY:-}" ] && command -v xwininfo >/dev/null && command -v xprop >/dev/null &&
     command -v xkill >/dev/null; then
    log="$prefix/$name.log"
    "$prefix/bin/$name" >"$log" 2>&1 &
    pid=$!
    pids+=("$pid")
    window=""
    ended=""
    deadline=$((SECONDS + 120))
    while [ -z "$window" ] && [ "$SECONDS" -lt "$deadline" ]; do
      window="$(window_of "$pid" "$title")" && break
      if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        ended="exit code $?"
        break
      fi
      sleep 0.2
    done
    if [ -z "$window" ]; then
      fail "$name: no window of process $pid appeared (${ended:-still running after 120 s}); its output: $(cat "$log")"
    else
      class="$(xprop -id "$window" WM_CLASS 2>&1)"
      [ "$class" = "WM_CLASS(STRING) = \"$name\", \"$name\"" ] || fail "$name: window class differs: $class"
      # Another client destroying the window (as xkill does) ends the program as closing it
      # does: exit code 0 and nothing said.
      xkill -id "$window" >/dev/null 2>&1
      deadline=$((SECONDS + 120))
      while kill -0 "$pid" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do sleep 0.2; done
      if kill -0 "$pid" 2>/dev/null; then
        fail "$name: still running 120 s after its window was destroyed"
      else
        code=0
        wait "$pid" || code=$?
        [ "$code" -eq 0 ] && [ ! -s "$log" ] ||
          fail "$name: exit code $code after its window was destroyed; its output: $(cat "$log")"
      fi
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  else
    echo "no display: the window class of $name is not checked"
  fi
done

[ "$failures" -eq 0 ] && echo "installed: $* with entries and icons"
exit $((failures > 0))
