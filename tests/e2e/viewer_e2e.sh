#!/usr/bin/env bash
# Starts the art viewer on a real X server (Xvfb) with SDL's dummy audio, moves and presses the
# pointer with xdotool, resizes the window, and checks the colours on screen; then draws into a
# PNG file without a window. Exit 77 (skipped) on a machine without Xvfb; with Xvfb but without
# the tools that drive it, the set-up is broken and the test fails.
set -euo pipefail
program=$1
art=$2

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_tools xdotool import convert
e2e_make_work
e2e_start_xvfb 640x480x24

"$program" --art "$art" --symbol swatch --size 300x200 >"$work/viewer.log" 2>&1 &
app_pid=$!
e2e_await_window '^swatch' "$work/viewer.log" "the viewer's window" # sets X, Y, WIDTH, HEIGHT

failures=0
# The screen is drawn a moment after the input: look again for up to three seconds.
expect() { # what x y colour
  local seen=""
  for _ in $(seq 30); do
    seen=$(e2e_screen_colour "$2" "$3")
    [[ ${seen^^} == "$4" ]] && { echo "ok: $1"; return; }
    sleep 0.1
  done
  echo "FAILED: $1: at ($2, $3) expected $4, saw $seen"
  import -window root "e2e-viewer-failure-$((failures + 1)).png" 2>/dev/null || true
  failures=$((failures + 1))
}
expect_not() { # what x y colour
  local seen=""
  for _ in $(seq 30); do
    seen=$(e2e_screen_colour "$2" "$3")
    [[ -n $seen && ${seen^^} != "$4" ]] && { echo "ok: $1"; return; }
    sleep 0.1
  done
  echo "FAILED: $1: at ($2, $3) expected anything but $4"
  failures=$((failures + 1))
}

# The 100-unit swatch fits the 300x200 window at scale 2, centred: x 50..250, y 0..200.
cx=$((X + 150)); cy=$((Y + 100))
xdotool mousemove 0 0
expect "the button's up look fills the middle" "$cx" "$cy" "#FF0000"
expect "beside the symbol the window is white" "$((X + 20))" "$cy" "#FFFFFF"
xdotool mousemove "$cx" "$cy"
expect "the pointer over it shows its over look" "$cx" "$cy" "#00FF00"
xdotool mousedown 1
expect "a press shows its down look" "$cx" "$cy" "#0000FF"
xdotool mouseup 1
expect "the release shows its over look again" "$cx" "$cy" "#00FF00"

# A wider window refits: the swatch now stands at x 100..300 of a 400-pixel-wide window.
xdotool windowsize "$wid" 400 200
expect "after resizing, the left edge is white" "$((X + 60))" "$cy" "#FFFFFF"
expect "after resizing, the right edge is white" "$((X + 360))" "$cy" "#FFFFFF"
expect_not "after resizing, the swatch stays in the middle" "$((X + 200))" "$cy" "#FFFFFF"

e2e_stop_app
if [[ $app_status -ne 0 ]]; then
  echo "FAILED: the viewer ended with status $app_status:"; cat "$work/viewer.log"
  failures=$((failures + 1))
else
  echo "ok: the viewer quits cleanly"
fi

# Without a window: the same program draws a look of a symbol into a PNG file, fitted show-all.
# The 200x100 clip fits 300x100 at scale 1, centred: x 50..250; look 2 has its cyan square at
# x 100..150 of the clip, so at 150..200 of the picture.
check_png() { # what x y colour
  local seen
  seen=$(e2e_png_colour "$work/lights.png" "$2" "$3")
  if [[ ${seen^^} == "$4" ]]; then echo "ok: $1"; else echo "FAILED: $1: at ($2, $3) expected $4, saw $seen"; failures=$((failures + 1)); fi
}
if "$program" --art "$art" --symbol lights --look 2 --size 300x100 --png "$work/lights.png" >"$work/png.log" 2>&1; then
  check_png "the PNG shows the chosen look" 175 50 "#00FFFF"
  check_png "the PNG shows the clip's own ground" 75 50 "#202020"
  check_png "the PNG is white beside the symbol" 20 50 "#FFFFFF"
  check_png "the PNG is 300 by 100 pixels" 299 99 "#FFFFFF"
else
  echo "FAILED: drawing into a PNG:"; cat "$work/png.log"
  failures=$((failures + 4))
fi
if "$program" --art "$art" --symbol lights --look 3 --png "$work/none.png" >"$work/error.log" 2>&1 ||
   [[ -e $work/none.png ]] || ! grep -q "no look 3" "$work/error.log"; then
  echo "FAILED: an unknown look is an error that names it, and writes nothing:"; cat "$work/error.log"
  failures=$((failures + 1))
else
  echo "ok: an unknown look is an error that names it"
fi

echo "$((14 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
