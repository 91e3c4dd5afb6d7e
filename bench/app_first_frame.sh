#!/usr/bin/env bash
# Time from exec to the first presented frame of the real app on a virtual X
# display (a machine without a sound card or GPU, like this one): the launching
# shell takes CLOCK_REALTIME just before exec, and the probe (app_probe.cpp)
# takes it again when the first SDL_RenderPresent returns, then ends the app.
# Runs each app ten times, the apps in turn, and reports the median and the
# fastest; give an older build too to compare with it in the same run.
# Usage: bench/app_first_frame.sh [path/to/velloran ...]   (default: build/default/velloran)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/app_session.sh"
setup_bench "$@"

cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
probe=$2 work=$3
shift 3
for run in $(seq 10); do
  n=0
  for app in "$@"; do
    n=$((n + 1))
    out="$work/app$n/run$run"
    mkdir -p "$out/data"
    (VELLORAN_DATA_DIR="$out/data" VELLORAN_PROBE_DIR="$out" VELLORAN_PROBE_EXIT_AT_FIRST_FRAME=1 \
      LD_PRELOAD="$probe" VELLORAN_PROBE_EXEC_NS=$(date +%s%N) exec "$app" >/dev/null 2>&1)
  done
done
INSIDE

xvfb-run -a -s "-screen 0 800x480x24" bash "$work/inside.sh" "$here" "$probe" "$work" "${apps[@]}"

printf '%-48s %14s %14s\n' app "median (ms)" "fastest (ms)"
n=0
for app in "${apps[@]}"; do
  n=$((n + 1))
  cat "$work/app$n"/run*/first_frame 2>/dev/null | sort -n |
    awk -v app="$app" '{ v[NR] = $1 } END {
      if (NR == 0) { printf "%-48s %14s\n", app, "no frame"; exit }
      printf "%-48s %14.1f %14.1f\n", app, (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), v[1] }'
done
