#!/usr/bin/env bash
# Builds the Debian package of a build folder and checks it the way a family's machine would use
# it: unpacked into an empty root, the program runs headless from the main menu into the kitchen
# without any flag naming its content, writes nothing beside itself, and its menu entry and
# metainfo pass Debian's validators.
#   scripts/package-check.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

if ! log=$(cd "$build_dir" && cpack -G DEB 2>&1); then echo "$log" >&2; exit 1; fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build_dir/CMakeCache.txt")
deb="$build_dir/playhouse_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "package-check: $deb was not made" >&2; exit 1; }

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
app_id=com.playhouse.pretendplay
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$app_id.metainfo.xml" >/dev/null
for size in 16 32 48 64 128 256 512; do
  [ -s "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png" ] || { echo "package-check: no ${size}px icon" >&2; exit 1; }
done

program="$root/usr/bin/playhouse"
[ "$("$program" --version)" = "playhouse $version" ] || { echo "package-check: --version says $("$program" --version)" >&2; exit 1; }
# From the menu to the kitchen, as a child would tap, started from elsewhere with no flags but headless.
# Its content is the package's own, not the source tree's it was built from.
if ! "$program" --help | grep -qF "$root/usr/share/playhouse/content"; then
  echo "package-check: the packaged program does not take its content from $root/usr/share/playhouse/content" >&2; exit 1
fi
walk="$PWD/packaging/menu-to-kitchen.input"
touch "$root/.before"
out=$(cd / && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$program" --headless \
  --replay "$walk" --dump "$root/.state.json" 2>&1)
if [ -n "$out" ]; then echo "package-check: the packaged program said:"$'\n'"$out" >&2; exit 1; fi
scene=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["scene"])' "$root/.state.json")
[ "$scene" = "Kitchen Interior" ] || { echo "package-check: the walk ended in \"$scene\", not the kitchen" >&2; exit 1; }
written=$(find "$root/usr" -newer "$root/.before")
if [ -n "$written" ]; then echo "package-check: the program wrote beside itself:"$'\n'"$written" >&2; exit 1; fi
# The save-file tool starts too (its libraries are found): without arguments it shows its usage.
if "$root/usr/bin/playhouse-save" 2>"$root/.usage" || ! grep -q "^usage: playhouse-save" "$root/.usage"; then
  echo "package-check: the packaged playhouse-save does not start" >&2; exit 1
fi
echo "package-check: $(basename "$deb") ($(du -k "$deb" | cut -f1) KB) unpacks, plays from the menu into the kitchen and validates"
