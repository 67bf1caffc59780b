#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Playhouse need.
# Safe to run again: it only installs what is missing.
set -euo pipefail

packages=(
  build-essential dpkg-dev cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libbox2d-dev nlohmann-json3-dev libcli11-dev libglm-dev libstb-dev libvorbis-dev libphysfs-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-sil-andika fonts-quicksand fonts-comfortaa
)
if [ "${PLAYHOUSE_TEST_DEPS:-0}" = 1 ]; then
  packages+=(
    clang-14 libclang-rt-14-dev
    mono-mcs mono-runtime libmono-system-runtime-serialization4.0-cil
    xvfb xdotool imagemagick
    python3
    desktop-file-utils appstream
  )
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
