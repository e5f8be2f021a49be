# What the end-to-end scripts share: their tools, an Xvfb of their own, the program's window,
# pictures of the screen, and a clean quit. Sourced; sets the variables it names.

# Exit 77 (skipped) without Xvfb; with Xvfb but without a tool that drives it, the set-up is
# broken and the test fails.
e2e_require_tools() { # tool...
  if ! command -v Xvfb >/dev/null 2>&1; then
    echo "skipped: Xvfb is not installed"
    exit 77
  fi
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "FAILED: Xvfb is installed but $tool is not (scripts/install-deps.sh installs it)"
      exit 1
    fi
  done
}

# A folder of the test's own ($work), removed at the end with the program ($app_pid) and Xvfb.
e2e_make_work() {
  work=$(mktemp -d)
  xvfb_pid=""
  app_pid=""
  trap e2e_cleanup EXIT
}
e2e_cleanup() {
  if [[ -n $app_pid ]]; then kill "$app_pid" 2>/dev/null || true; fi
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}

# Xvfb picks a free display itself and writes its number; SDL then draws there, with dummy audio.
e2e_start_xvfb() { # screen, as WIDTHxHEIGHTxDEPTH
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
  done
  if [[ ! -s $work/display ]]; then
    echo "Xvfb did not start:"; cat "$work/xvfb.log"
    exit 1
  fi
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
  export SDL_AUDIODRIVER=dummy
  unset SDL_VIDEODRIVER
}

# Waits up to ten seconds for the program's window; sets wid and the window's X, Y, WIDTH, HEIGHT.
e2e_await_window() { # title pattern, log to show if it does not appear, what the window is
  if ! wid=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1) || [[ -z $wid ]]; then
    echo "$3 did not appear:"; cat "$2"
    exit 1
  fi
  eval "$(xdotool getwindowgeometry --shell "$wid")"
}

# A picture of a rectangle of the screen.
e2e_screenshot() { # file width height x y
  import -window root -crop "${2}x${3}+${4}+${5}" +repage "$1" 2>/dev/null
}
# The colour (#rrggbb) of one pixel: of the screen, or of a picture file.
e2e_screen_colour() { # x y
  import -window root -depth 8 -crop "1x1+$1+$2" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}
e2e_png_colour() { # file x y
  convert "$1" -depth 8 -crop "1x1+$2+$3" txt:- 2>/dev/null | grep -o '#[0-9A-Fa-f]\{6\}' | head -1
}

# SDL turns SIGTERM into a request to quit: the program must end by itself within ten seconds.
# Sets app_status to its exit status and forgets app_pid.
e2e_stop_app() {
  kill -TERM "$app_pid"
  app_status=0
  for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  wait "$app_pid" || app_status=$?
  app_pid=""
}
