#!/usr/bin/env bash
# The real game under Xvfb with SDL's dummy audio, tapped with xdotool one tap a step: the title,
# the line-up, a girl's chapter screen, its first door, a top and Next back to the chapter
# screen, her music switched off, home to the line-up and the same girl again. At each step the
# window must show what the same road shows on the headless platform (host-road-probe), within a
# small tolerance, so a tap the real program loses fails the step after it. Exit 77 (skipped) without Xvfb or without the build's module files; with Xvfb
# but without the tools that drive it, it fails.
set -euo pipefail
program=$1
probe=$2
install=$(dirname "$program")
width=800
height=600

source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
e2e_require_tools xdotool import compare
if [[ ! -f $install/host/art.cbor || ! -f $install/games/brasko ]]; then
  echo "skipped: no host art or module files in $install"
  exit 77
fi

e2e_make_work
mkdir -p "$work/expected"
if ! "$probe" "$install" "$width" "$height" "$work/expected" >"$work/road"; then
  echo "FAILED: the headless road did not run"
  exit 1
fi

e2e_start_xvfb 1024x768x24
# Pictures saved by a stray tap stay out of the user's documents.
export XDG_CONFIG_HOME="$work/config" HOME="$work/home"
mkdir -p "$HOME"

"$program" --size "${width}x${height}" >"$work/game.log" 2>&1 &
app_pid=$!
e2e_await_window '^Girl Games$' "$work/game.log" "the game's window" # sets X, Y, WIDTH, HEIGHT
xdotool mousemove "$((X + width - 1))" "$((Y + height - 1))"

failures=0
# The window settles a moment after each tap: look again for up to eight seconds. The two
# pictures match once settled; what may differ stays well below the smallest change a tap makes
# (the music switch's icon, some 2000 pixels), so a lost tap cannot pass for a match.
expect_screen() { # step
  local expected="$work/expected/$1.png" actual="$work/$1.png" differing=""
  for _ in $(seq 40); do
    e2e_screenshot "$actual" "$width" "$height" "$X" "$Y" || true
    differing=$(compare -metric AE -fuzz 6% "$actual" "$expected" null: 2>&1 || true)
    differing=${differing%% *}
    if [[ $differing =~ ^[0-9]+$ ]] && ((differing < width * height / 2000)); then
      echo "ok: $1 ($differing pixels differ)"
      return
    fi
    sleep 0.2
  done
  echo "FAILED: $1: $differing pixels differ from the headless road"
  cp "$actual" "e2e-host-$1-actual.png" 2>/dev/null || true
  cp "$expected" "e2e-host-$1-expected.png" 2>/dev/null || true
  compare -fuzz 6% "$actual" "$expected" "e2e-host-$1-difference.png" 2>/dev/null || true
  failures=$((failures + 1))
}

steps=0
while read -r step x y; do
  expect_screen "$step"
  steps=$((steps + 1))
  if [[ $x != - ]]; then
    xdotool mousemove "$((X + x))" "$((Y + y))"
    sleep 0.1
    xdotool click 1
  fi
done <"$work/road"

e2e_stop_app
if [[ $app_status -ne 0 ]]; then
  echo "FAILED: the game ended with status $app_status:"; cat "$work/game.log"
  failures=$((failures + 1))
else
  echo "ok: the game quits cleanly"
fi

echo "$((steps + 1 - failures)) passed, $failures failed"
[[ $failures -eq 0 ]]
