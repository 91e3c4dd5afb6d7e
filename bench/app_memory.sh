#!/usr/bin/env bash
# The real app's memory in level 1's first scene on a virtual X display: the
# heap in use and the resident set at rest there (the window at 800 x 480),
# then again after the window has taken 20 sizes up to 1860 x 1124, each held
# long enough to draw settled, and come back to 800 x 480. Read by the probe
# (app_probe.cpp); give an older build too to compare with it in the same run.
# Usage: bench/app_memory.sh [path/to/velloran ...]   (default: build/default/velloran)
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
before=$(memory app)
for i in $(seq 0 19); do
  xdotool windowsize "$wid" $((860 + i * 50)) $((516 + i * 32))
  sleep 0.8
done
xdotool windowsize "$wid" 800 480
sleep 4
after=$(memory app)
stop_app
echo "$before $after"
INSIDE

printf '%-40s %22s %22s %14s\n' app "at rest: heap, RSS" "after sizes: heap, RSS" "growth"
for app in "${apps[@]}"; do
  read -r heap rss heap2 rss2 < <(run_inside 1920x1200 "$app")
  printf '%-40s %10s %8s MB %10s %8s MB %6s %6s\n' "$app" "$heap" "$rss" "$heap2" "$rss2" \
    "$(awk -v a="$heap" -v b="$heap2" 'BEGIN { printf "%+.0f%%", 100 * (b - a) / a }')" \
    "$(awk -v a="$rss" -v b="$rss2" 'BEGIN { printf "%+.0f%%", 100 * (b - a) / a }')"
done
