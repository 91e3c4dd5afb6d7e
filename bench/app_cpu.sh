#!/usr/bin/env bash
# The real app's cost at rest: starts it on a virtual X display, taps its way
# into level 1's first scene (where only the clock changes), waits for the
# scene to settle, then reports the share of one core the app used over ten
# seconds (its user and system time over the wall time). Each app is measured
# as it runs and with VELLORAN_FULL_REDRAW=1, which draws every frame as the
# front end did before it learned to skip unchanged frames; give an older build
# too to compare with it in the same run.
# Usage: bench/app_cpu.sh [path/to/velloran ...]   (default: build/default/velloran)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
apps=("$@")
[ ${#apps[@]} -gt 0 ] || apps=("$here/../build/default/velloran")
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/deps.sh installs it)"; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs inside the virtual display: one app, one mode; prints the title page's
# share and the scene's.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
app=$1 data=$2
"$app" >/dev/null 2>&1 &
pid=$!
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
share() {  # share of a core over $1 seconds, in per cent
  local before after
  before=$(ticks)
  sleep "$1"
  after=$(ticks)
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$1" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}
tap() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-1}"; }
sleep 8  # the splash
title=$(share 10)
# The window fills the 800 x 480 screen, so stage and screen points agree.
tap 400 235    # play
tap 400 415    # past the instructions
tap 180 225 3  # level 1
tap 440 172 4  # its start page's play button
scene=$(share 10)
kill -TERM "$pid"
wait "$pid" 2>/dev/null
echo "$title $scene"
INSIDE

printf '%-48s %-14s %12s %12s\n' app drawing "title page" "first scene"
for app in "${apps[@]}"; do
  for mode in changed every-frame; do
    rm -rf "$work/data"
    if [ "$mode" = every-frame ]; then export VELLORAN_FULL_REDRAW=1; else unset VELLORAN_FULL_REDRAW; fi
    read -r title scene < <(VELLORAN_DATA_DIR="$work/data" xvfb-run -a -s "-screen 0 800x480x24" \
      bash "$work/inside.sh" "$app" "$work/data")
    printf '%-48s %-14s %11s%% %11s%%\n' "$app" "$mode" "$title" "$scene"
  done
done
