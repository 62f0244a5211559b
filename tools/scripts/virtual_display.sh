# Sourced by ./test and bench/measure.sh. `start_virtual_display WxH` starts Xvfb with a screen
# of that size on a display it picks itself (the first free one), exports DISPLAY and sets
# virtual_display_pid; it returns 1 when no server could be started (waited for up to 60 s).
# Xvfb writes the display's number to fd 3 once it takes clients, or closes fd 3 unwritten if
# it cannot start. It never resets: by default a server whose last client leaves starts anew,
# dropping the connections still opening.
virtual_display_pid=""
start_virtual_display() {
  local n said
  exec {said}< <(exec Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>&1 >/dev/null 2>&1)
  virtual_display_pid=$!
  if read -r -t 60 -u "$said" n && [[ $n =~ ^[0-9]+$ ]]; then
    exec {said}<&-
    export DISPLAY=":$n"
    return 0
  fi
  exec {said}<&-
  kill "$virtual_display_pid" 2>/dev/null || true
  virtual_display_pid=""
  return 1
}
