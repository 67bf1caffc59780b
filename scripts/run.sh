#!/usr/bin/env bash
# Installs what is missing, builds Playhouse and starts the game. Arguments go to the program,
# e.g. scripts/run.sh --scene "Kitchen Interior"   or   scripts/run.sh --headless --frames 60
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target playhouse
exec build/app/playhouse --content content "$@"
