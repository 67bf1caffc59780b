#!/usr/bin/env bash
# Installs what is missing, builds Playhouse and runs the whole test suite.
#   scripts/test.sh                 the normal build (build/)
#   scripts/test.sh --sanitize      the same under AddressSanitizer and UndefinedBehaviorSanitizer (build-sanitize/)
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir=build
cmake_flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  cmake_flags=(-DCMAKE_BUILD_TYPE=Debug -DPLAYHOUSE_SANITIZE=ON -DPLAYHOUSE_BUILD_BENCH=OFF)
fi

PLAYHOUSE_TEST_DEPS=1 scripts/install-deps.sh

# PLAYHOUSE_JOBS limits the build and test jobs when several builds share one machine.
jobs=${PLAYHOUSE_JOBS:-$(nproc)}
cmake -S . -B "$build_dir" -G Ninja "${cmake_flags[@]}" >/dev/null
cmake --build "$build_dir" -j "$jobs"

# No display, no sound card: the headless backends.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ "$build_dir" = build-sanitize ]; then
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 300

# The scene library's own tests, then: every committed scene is what its generator in
# tools/scenegen/ writes.
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/scenegen/playscene -q
PYTHONDONTWRITEBYTECODE=1 python3 tools/scenegen/playscene/check.py
# The art: one palette, every picture what its generator writes, outlines of one weight on screen.
PYTHONDONTWRITEBYTECODE=1 python3 -m unittest discover -s tools/artgen -q
PYTHONDONTWRITEBYTECODE=1 python3 tools/artgen/check.py

# The content checker loads every scene and template and fails on any error.
if [ -x "$build_dir/tools/content-check/playhouse-content-check" ]; then
  "$build_dir/tools/content-check/playhouse-content-check" content
fi

# The same content from its packed archive (what the phone build ships): the checker, the first
# views of the places and the walk through the whole game once more, read through PhysicsFS. Once,
# in the normal build: the sanitizer build reads the archive through the same code in its tests.
archive="$PWD/$build_dir/playhouse-content.zip"
if [ "$build_dir" = build ] && [ -x "$build_dir/tools/content-check/playhouse-content-check" ]; then
  "$build_dir/tools/content-check/playhouse-content-check" "$archive"
  PLAYHOUSE_TEST_CONTENT="$archive" ctest --test-dir "$build_dir" --output-on-failure -j "$jobs" --timeout 300 \
    -R '^Places/FirstView\.|^WholeGameWalk\.'
fi

# The Debian package, unpacked and played from the menu into the kitchen, its menu entry and
# metainfo validated (the sanitizer build is not one to package).
if [ "$build_dir" = build ]; then
  scripts/package-check.sh "$build_dir"
fi

