#!/usr/bin/env bash
# Start-up and tick figures of this build beside an older one, measured in the
# same run: loading all content, one frame tick at 2,000 to 32,000 objects, the
# soak test's wall time and the whole default suite's wall time (each the
# median of a few runs, taken alternately from the two builds).
# The older one is a build directory, or a commit: that commit is then built
# in a scratch worktree with this tree's benchmark sources copied in (so both
# run the same benchmarks), and the worktree is removed afterwards.
# Usage: bench/compare_with.sh <older build directory | commit> [runs]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/.." && pwd)
new_build="$source_dir/build/default"
older=${1:?usage: bench/compare_with.sh <older build directory | commit> [runs]}
runs=${2:-3}
work=$(mktemp -d)
scratch=""
cleanup() {
  if [ -n "$scratch" ]; then git -C "$source_dir" worktree remove --force "$scratch" || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

if [ -f "$older/CMakeCache.txt" ]; then
  old_build=$(cd "$older" && pwd)
else
  scratch="$work/older"
  git -C "$source_dir" worktree add --detach "$scratch" "$older" >/dev/null
  cp "$here"/*.cpp "$scratch/bench/"
  (cd "$scratch" && cmake --preset default >/dev/null && cmake --build --preset default -j 8 >/dev/null)
  old_build="$scratch/build/default"
fi
for build in "$old_build" "$new_build"; do
  for program in bench_content_load bench_frame_tick; do
    [ -x "$build/bench/$program" ] || { echo "$build/bench/$program is missing: build it first"; exit 1; }
  done
done

# Median real time per benchmark, in its own unit: "name value unit" lines.
bench() {
  "$1" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"?$/ { gsub(/"/, "", $1); sub(/\/repeats:[0-9]+_median$/, "", $1); print $1, $3, $5 }'
}
# Seconds of wall time a command takes.
wall() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || echo "  (a run failed: $*)" >&2
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for side in old new; do : >"$work/$side.figures"; done
for ((run = 1; run <= runs; ++run)); do
  for side in old new; do
    build=$old_build
    [ "$side" = new ] && build=$new_build
    {
      bench "$build/bench/bench_content_load"
      bench "$build/bench/bench_frame_tick"
      echo "soak_test $(wall ctest --test-dir "$build" -R '^soak\.') s"
      echo "default_suite $(wall ctest --test-dir "$build" -j 8) s"
    } >>"$work/$side.figures"
  done
done

printf '%-28s %14s %14s %8s\n' figure older this ratio
awk '{ print $1 }' "$work/new.figures" | awk '!seen[$0]++' | while read -r name; do
  old=$(awk -v n="$name" '$1 == n { print $2 }' "$work/old.figures" | median)
  new=$(awk -v n="$name" '$1 == n { print $2 }' "$work/new.figures" | median)
  unit=$(awk -v n="$name" '$1 == n { print $3; exit }' "$work/new.figures")
  printf '%-28s %11.3f %-2s %11.3f %-2s %7.1fx\n' "$name" "$old" "$unit" "$new" "$unit" "$(echo "$old / $new" | bc -l)"
done
