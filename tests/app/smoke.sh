#!/usr/bin/env bash
# Starts the real app on a virtual X display, waits until a screenshot shows
# more than one colour (the game's first page was drawn and presented), then
# stops the app with SIGTERM: it must exit with code 0 and no sanitizer report.
# With an assets folder given, the app must say it took its assets from there.
# Skips (77) without xvfb-run.
# Usage: smoke.sh path/to/velloran [expected/assets/folder]
set -uo pipefail
app=$1
assets=${2:-}
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing (scripts/deps.sh installs it): skipped"
  exit 77
fi
for tool in import convert; do
  command -v "$tool" >/dev/null || { echo "ImageMagick's $tool is missing (scripts/deps.sh installs it)"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Under the sanitizers: leaks in system libraries are not the app's. And the
# Mesa GL driver, which SDL loads and unloads again, leaves memory that looks
# leaked once it is gone, so a sanitizer build draws with SDL's software
# renderer and no GL at all: the app's own drawing code is the same either way.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp:print_suppressions=0"
if ldd "$app" | grep -q libasan; then
  export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
fi

[ -n "$assets" ] && export VELLORAN_TRACE=1

# Runs inside the virtual display.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
app=$1 work=$2
VELLORAN_DATA_DIR="$work/data" "$app" >"$work/stdout" 2>"$work/stderr" &
pid=$!
drawn=no
for _ in $(seq 120); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || break
  if import -window root "$work/shot.png" 2>/dev/null &&
    [ "$(convert "$work/shot.png" -format %k info:)" -gt 1 ]; then
    drawn=yes
    break
  fi
done
echo "$drawn" >"$work/drawn"
kill -TERM "$pid" 2>/dev/null
wait "$pid"
echo $? >"$work/exit"
INSIDE

xvfb-run -a -s "-screen 0 800x480x24" bash "$work/inside.sh" "$app" "$work"

problems=()
[ "$(cat "$work/drawn" 2>/dev/null)" = yes ] || problems+=("the screen never showed more than one colour")
code=$(cat "$work/exit" 2>/dev/null || echo none)
[ "$code" = 0 ] || problems+=("exit code $code (0 expected after SIGTERM)")
grep -qE "Sanitizer|runtime error:" "$work/stderr" && problems+=("sanitizer report")
if [ -n "$assets" ] && ! grep -qxF "[app] assets in $assets" "$work/stderr"; then
  problems+=("the assets were not taken from $assets")
fi
if [ ${#problems[@]} -gt 0 ]; then
  for problem in "${problems[@]}"; do echo "FAIL: $problem"; done
  echo "--- app stderr:"
  cat "$work/stderr"
  exit 1
fi
echo "ok: drawn, stopped cleanly"
