#!/usr/bin/env bash
# Builds the libFuzzer target of the scene state file reader with clang and runs it.
#   scripts/fuzz-nrbf.sh [SECONDS]      (default 60)
# New inputs go to a working corpus in the build folder; the committed seeds in
# fuzz/corpus/nrbf are only read. A crash leaves its input in the build folder and fails.
# PLAYHOUSE_FUZZ_BUILD picks the build folder (default: build-fuzz-nrbf in the project).
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${PLAYHOUSE_FUZZ_BUILD:-$root/build-fuzz-nrbf}"
clang="${CLANGXX:-clang++-14}"

if ! command -v "$clang" >/dev/null; then
  echo "fuzz-nrbf: $clang not found (install clang-14 and libclang-rt-14-dev)" >&2
  exit 1
fi

mkdir -p "$build/corpus"
mapfile -t sources < <(find "$root/nrbf" -name '*.cpp' | sort)
"$clang" -std=c++20 -O1 -g -fno-omit-frame-pointer \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" "${sources[@]}" "$root/fuzz/nrbf_reader_fuzzer.cpp" -o "$build/nrbf_reader_fuzzer"

# A few kilobytes of input may never cost more than a few megabytes: -malloc_limit_mb fails
# any single allocation above it.
"$build/nrbf_reader_fuzzer" \
  -max_total_time="$seconds" -max_len=65536 -malloc_limit_mb=64 -rss_limit_mb=1024 \
  -dict="$root/fuzz/nrbf.dict" -artifact_prefix="$build/" -print_final_stats=1 \
  "$build/corpus" "$root/fuzz/corpus/nrbf"
