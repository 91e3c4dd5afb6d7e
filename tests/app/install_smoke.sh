#!/usr/bin/env bash
# Installs the build into a scratch prefix, checks the desktop's file layout
# there, then runs the smoke test on the installed game: it must start from
# the installed path and take its assets from the install, not the source tree.
# Usage: install_smoke.sh path/to/build-dir
set -uo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

if ! cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1; then
  echo "FAIL: cmake --install"
  cat "$prefix.log"
  rm -f "$prefix.log"
  exit 1
fi
rm -f "$prefix.log"

problems=()
for file in bin/velloran share/velloran/assets/level_common.json share/velloran/assets/sounds/click.wav \
  share/velloran/assets/icon/velloran.bmp share/applications/velloran.desktop \
  share/icons/hicolor/128x128/apps/velloran.png; do
  [ -e "$prefix/$file" ] || problems+=("$file was not installed")
done
[ -z "$(find "$prefix" -name '*.py')" ] || problems+=("the art scripts were installed")
entry=$prefix/share/applications/velloran.desktop
grep -qx "Exec=velloran" "$entry" || problems+=("the desktop entry does not start velloran")
grep -qx "Icon=velloran" "$entry" || problems+=("the desktop entry does not name the icon")
if [ ${#problems[@]} -gt 0 ]; then
  for problem in "${problems[@]}"; do echo "FAIL: $problem"; done
  exit 1
fi

"$here/smoke.sh" "$prefix/bin/velloran" "$prefix/share/velloran/assets"
