#!/usr/bin/env bash
# Installs what is missing, builds Playhouse and starts the game. Arguments go to the program,
# e.g. scripts/run.sh --scene "Kitchen Interior"   or   scripts/run.sh --headless --frames 60
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
# PLAYHOUSE_JOBS limits the build jobs when several builds share one machine.
cmake --build build -j "${PLAYHOUSE_JOBS:-$(nproc)}" --target playhouse playhouse-save
args=("$@")
# Until the main menu exists, the game opens in the kitchen unless a scene is named.
if [ ! -f content/scenes/MainMenu.json ] && [[ " $* " != *" --scene "* ]]; then
  args=(--scene "Kitchen Interior" "${args[@]}")
fi
exec build/app/playhouse --content content "${args[@]}"
