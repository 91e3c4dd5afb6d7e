#!/usr/bin/env bash
# Starts the real app on a virtual X display and stops it with SIGTERM; it must
# exit with code 0 and no sanitizer report. Twice:
#  - with a small root document of the test's own (smoke_assets/): a screenshot
#    must show more than one colour, so looks and text were drawn and presented;
#  - with the game's own content: it must load, and the window must be painted.
# Skips (77) without xvfb-run.
# Usage: smoke.sh path/to/velloran
set -uo pipefail
app=$1
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing (scripts/deps.sh installs it): skipped"
  exit 77
fi
for tool in import convert compare; do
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

# Runs inside the virtual display: starts the app, waits until the screen
# shows what `wanted` asks for (several colours, or anything but the bare
# root window), then stops it.
cat >"$work/inside.sh" <<'INSIDE'
#!/usr/bin/env bash
set -u
app=$1 out=$2 wanted=$3
import -window root "$out/bare.png"
VELLORAN_DATA_DIR="$out/data" "$app" >"$out/stdout" 2>"$out/stderr" &
pid=$!
drawn=no
for _ in $(seq 120); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || break
  import -window root "$out/shot.png" 2>/dev/null || continue
  if [ "$wanted" = colours ]; then
    [ "$(convert "$out/shot.png" -format %k info:)" -gt 1 ] && drawn=yes
  else
    [ "$(compare -metric AE "$out/bare.png" "$out/shot.png" null: 2>&1)" != 0 ] && drawn=yes
  fi
  [ "$drawn" = yes ] && break
done
echo "$drawn" >"$out/drawn"
kill -TERM "$pid" 2>/dev/null
wait "$pid"
echo $? >"$out/exit"
INSIDE

failed=0
run() {  # name, assets directory (empty: the game's own), what the screen must show
  local name=$1 assets=$2 wanted=$3 out="$work/$1"
  mkdir -p "$out"
  VELLORAN_ASSETS_DIR=$assets xvfb-run -a -s "-screen 0 800x480x24" bash "$work/inside.sh" "$app" "$out" "$wanted"
  local problems=()
  [ "$(cat "$out/drawn" 2>/dev/null)" = yes ] ||
    problems+=("the screen never showed $([ "$wanted" = colours ] && echo "more than one colour" || echo "the app")")
  local code
  code=$(cat "$out/exit" 2>/dev/null || echo none)
  [ "$code" = 0 ] || problems+=("exit code $code (0 expected after SIGTERM)")
  grep -qE "Sanitizer|runtime error:" "$out/stderr" && problems+=("sanitizer report")
  if [ ${#problems[@]} -gt 0 ]; then
    failed=1
    for problem in "${problems[@]}"; do echo "FAIL ($name): $problem"; done
    echo "--- app stderr ($name):"
    cat "$out/stderr"
  else
    echo "ok ($name)"
  fi
}

run own-root "$here/smoke_assets" colours
run game-content "" painted
exit "$failed"
