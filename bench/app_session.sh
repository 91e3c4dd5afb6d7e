# Sourced by the app benchmarks, outside the virtual display and inside it:
# finds the probe (app_probe/app_probe.cpp), starts the real app with it on the
# current X display and plays into level 1's first scene. Expects $here, this
# folder.

# setup_bench [APP...]: sets $probe, $apps (the default build without any) and
# $work, a scratch folder removed on exit.
setup_bench() {
  probe=${VELLORAN_PROBE:-$here/../build/default/bench/libbench_app_probe.so}
  apps=("$@")
  [ ${#apps[@]} -gt 0 ] || apps=("$here/../build/default/velloran")
  [ -f "$probe" ] || { echo "no probe at $probe (build the bench_app_probe target)"; exit 1; }
  require xvfb-run xdotool
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
}

# run_inside SCREEN APP: runs $work/inside.sh on a virtual display of SCREEN
# (e.g. 1920x1200) with this folder, the probe, the scratch folder and APP.
run_inside() {
  xvfb-run -a -s "-screen 0 ${1}x24" bash "$work/inside.sh" "$here" "$probe" "$work" "$2"
}

# start_app APP NAME: starts APP measured into $work/NAME; sets $pid and $wid.
start_app() {
  local app=$1 name=$2
  rm -rf "$work/$name" && mkdir -p "$work/$name/data"
  VELLORAN_DATA_DIR="$work/$name/data" VELLORAN_PROBE_DIR="$work/$name" LD_PRELOAD="$probe" \
    "$app" >"$work/$name/stdout" 2>"$work/$name/stderr" &
  pid=$!
  wid=$(xdotool search --sync --pid "$pid" --name '^Velloran$' | head -1)
  # In the corner, so that every size up to the screen's is all on screen.
  xdotool windowmove "$wid" 0 0
}

# tap X Y [SECONDS]: a click at stage point (X, Y) of the 800 x 480 window.
tap() { xdotool mousemove --window "$wid" "$1" "$2" click 1; sleep "${3:-1}"; }

# From the splash to level 1's first scene, at the window's first size.
into_first_scene() {
  sleep 8         # the splash
  tap 400 235     # play
  tap 400 415     # past the instructions
  tap 180 225 3   # level 1
  tap 440 172 4   # its start page's play button
}

# memory NAME: the heap in use and the resident set, in MB.
memory() { awk '{ printf "%.1f %.1f", $1 / 1048576, $2 / 1048576 }' "$work/$1/memory"; }

stop_app() {
  kill -TERM "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null || true
}

# require TOOL...: stops the benchmark when one is missing.
require() {
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
  done
}
