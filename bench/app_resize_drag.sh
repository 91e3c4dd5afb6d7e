#!/usr/bin/env bash
# The real app's frames while its window is dragged to a new size, on a
# virtual X display: in level 1's first scene, the window goes from 800 x 480
# to 1860 x 1124 in 40 steps about 20 ms apart, as a drag sends them, then
# holds for two seconds. Reports the slowest frame drawn during the drag and
# the slowest in the two seconds after it, where the new size's pictures come
# into use (a frame's tick and drawing, timed by the probe, app_probe.cpp);
# give an older build too to compare with it in the same run.
# Usage: bench/app_resize_drag.sh [path/to/velloran ...]   (default: build/default/velloran)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/app_session.sh"
setup_bench "$@"

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
here=$1 probe=$2 work=$3 app=$4
source "$here/app_session.sh"
start_app "$app" app
into_first_scene
nowMs() { echo $(($(date +%s%N) / 1000000)); }
from=$(nowMs)
for i in $(seq 1 40); do
  xdotool windowsize "$wid" $((800 + i * 1060 / 40)) $((480 + i * 644 / 40))
  sleep 0.02
done
to=$(nowMs)
sleep 2
stop_app
# Frames presented during the drag (and up to a frame's length after its
# last step), then those after it, which draw the final size.
awk -v from="$from" -v to="$to" '
  $1 >= from && $1 <= to + 20 { n++; if ($2 > worst) worst = $2; next }
  $1 > to + 20 && $2 > after { after = $2 }
  END { printf "%d %.1f %.1f\n", n, worst, after }' "$work/app/frames"
INSIDE

printf '%-40s %14s %22s %22s\n' app "drag frames" "slowest of them (ms)" "slowest after (ms)"
for app in "${apps[@]}"; do
  read -r frames worst after < <(run_inside 1920x1200 "$app")
  printf '%-40s %14s %22s %22s\n' "$app" "$frames" "$worst" "$after"
done
