#!/usr/bin/env bash
# Two copies of the real app on one data folder: while the first runs, a second
# one says the game is already running and stops at once, leaving the folder as
# it was; the first goes on and stops cleanly. Runs on SDL's dummy drivers.
# Usage: two_copies.sh path/to/velloran
set -uo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)
command -v flock >/dev/null || { echo "flock (util-linux) is missing: skipped"; exit 77; }

work=$(mktemp -d)
first=
cleanup() {
  [ -n "$first" ] && kill -KILL "$first" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VELLORAN_DATA_DIR="$work/data"
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"

problems=()
"$app" >"$work/first.out" 2>"$work/first.err" &
first=$!
# The first copy holds the folder once its lock cannot be taken.
held=no
for _ in $(seq 240); do
  kill -0 "$first" 2>/dev/null || break
  if [ -e "$work/data/velloran.lock" ] && ! flock -n "$work/data/velloran.lock" true; then
    held=yes
    break
  fi
  sleep 0.25
done
[ "$held" = yes ] || problems+=("the first copy never held the data folder")

snapshot() { (cd "$work/data" && find . -printf '%p %s %T@\n' | sort); }
before=$(snapshot)
timeout 60 "$app" >"$work/second.out" 2>"$work/second.err"
second=$?
after=$(snapshot)

[ "$second" = 124 ] && problems+=("the second copy did not stop by itself")
[ "$second" = 0 ] && problems+=("the second copy ended with status 0")
grep -q "already running" "$work/second.err" || problems+=("the second copy did not say the game is already running")
[ "$before" = "$after" ] || problems+=("the second copy changed the data folder")
kill -0 "$first" 2>/dev/null || problems+=("the first copy did not go on")
kill -TERM "$first" 2>/dev/null
wait "$first"
code=$?
first=
[ "$code" = 0 ] || problems+=("the first copy's exit code $code (0 expected after SIGTERM)")

if [ ${#problems[@]} -gt 0 ]; then
  for problem in "${problems[@]}"; do echo "FAIL: $problem"; done
  echo "--- second copy's stderr:"; cat "$work/second.err"
  echo "--- first copy's stderr:"; cat "$work/first.err"
  exit 1
fi
echo "ok: the second copy stopped, the first went on"
