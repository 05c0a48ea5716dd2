#!/usr/bin/env bash
# Starts the desktop program on a sample track under a virtual X server, waits for its
# window, saves a screenshot to build/smoke.png, checks the program still runs, and closes
# it. Any step that fails fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."

program=build/tessaro
track=tests/data/sample.gpx
shot=build/smoke.png
window_title="Tessaro"
wait_seconds=20

work=$(mktemp -d)
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "smoke-gui: $*" >&2
  exit 1
}

[ -x "$program" ] || fail "$program is not built"

# The server picks a free display number and writes it to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 1 $((wait_seconds * 10))); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb gave no display number"
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The program's own settings, so that a user's are never read or changed.
export TESSARO_CONFIG="$work/Tessaro.conf"
"$program" "$track" >"$work/app.log" 2>&1 &
app_pid=$!

shown=""
for _ in $(seq 1 $((wait_seconds * 10))); do
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended early: $(cat "$work/app.log")"
  if xwininfo -root -tree 2>/dev/null | grep -q "\"$window_title - \[sample.gpx"; then
    shown=yes
    break
  fi
  sleep 0.1
done
[ -n "$shown" ] || fail "no window titled \"$window_title - [sample.gpx...\" within $wait_seconds s"

# Let the profile be drawn before taking the picture.
sleep 1
import -window root "$shot" || fail "could not take the screenshot"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended after showing its window"

kill -TERM "$app_pid"
for _ in $(seq 1 50); do
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then fail "the program did not close"; fi
app_pid=""
echo "smoke-gui: window shown and closed; screenshot: $shot"
