#!/usr/bin/env bash
# Builds the libFuzzer target of the scene and template loader with clang and runs it.
#   scripts/fuzz-scenes.sh [SECONDS]      (default 60)
# New inputs go to a working corpus in the build folder; the seeds (the committed ones in
# fuzz/corpus/scenes and every real scene of content/scenes) are only read. A crash leaves its
# input in the build folder and fails.
# PLAYHOUSE_FUZZ_BUILD picks the build folder (default: build-fuzz-scenes in the project);
# PLAYHOUSE_JOBS the build jobs (default 2).
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PLAYHOUSE_FUZZ_BUILD:-$root/build-fuzz-scenes}"
clang="${CLANGXX:-clang++-14}"

if ! command -v "$clang" >/dev/null; then
  echo "fuzz-scenes: $clang not found (install clang-14 and libclang-rt-14-dev)" >&2
  exit 1
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" \
  -DCMAKE_CXX_COMPILER="$clang" -DPLAYHOUSE_FUZZ=ON >/dev/null
cmake --build "$build" -j "${PLAYHOUSE_JOBS:-2}" --target scene_loader_fuzzer

mkdir -p "$build/corpus" "$build/work"
export PLAYHOUSE_FUZZ_CONTENT="$root/content" PLAYHOUSE_FUZZ_WORK="$build/work"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
# A scene is at most a few hundred kilobytes of text (-max_len holds the largest real one): no
# single allocation may go beyond -malloc_limit_mb, and the whole run stays within -rss_limit_mb
# (a damaged scene must never take gigabytes).
"$build/fuzz/scene_loader_fuzzer" \
  -max_total_time="$seconds" -max_len=262144 -malloc_limit_mb=256 -rss_limit_mb=1536 -timeout=20 \
  -dict="$root/fuzz/scene.dict" -artifact_prefix="$build/" -print_final_stats=1 \
  "$build/corpus" "$root/fuzz/corpus/scenes" "$root/content/scenes"
