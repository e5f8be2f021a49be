#!/usr/bin/env bash
# Cold start of the desktop program: from launching it to its first frame shown in the window
# (the title screen), on an X server of its own (Xvfb) with SDL's dummy audio. The program says
# when that frame is up (GG_REPORT_FIRST_FRAME); nothing grabs the screen meanwhile, which would
# slow the X server it talks to.
# Usage: bench/measure_cold_start.sh [PROGRAM] [RUNS]
set -euo pipefail
program=${1:-build/default/install/girlgames}
runs=${2:-7}
command -v Xvfb >/dev/null || { echo "needs Xvfb"; exit 1; }

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")" SDL_AUDIODRIVER=dummy GG_REPORT_FIRST_FRAME=1
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME"

results=()
for run in $(seq "$runs"); do
  : >"$work/game.log"
  start=$(( $(date +%s%N) / 1000000 ))
  "$program" --size 800x600 2>"$work/game.log" &
  pid=$!
  shown=""
  for _ in $(seq 500); do
    shown=$(grep -o 'first frame shown at [0-9]*' "$work/game.log" | grep -o '[0-9]*$' || true)
    [[ -n $shown ]] && break
    sleep 0.01
  done
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ -z $shown ]]; then
    echo "run $run: no frame shown"; cat "$work/game.log"
    continue
  fi
  echo "run $run: title shown $((shown - start)) ms after launch"
  results+=("$((shown - start))")
done
if ((${#results[@]})); then
  sorted=$(printf '%s\n' "${results[@]}" | sort -n)
  echo "median: $(echo "$sorted" | sed -n "$(( (${#results[@]} + 1) / 2 ))p") ms over ${#results[@]} runs, $(nproc) cores"
fi
