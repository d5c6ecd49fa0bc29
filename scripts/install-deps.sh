#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when any is missing: clang with
# its runtimes (libFuzzer, the sanitizers) and llvm (the symbolizer that names the lines in their
# reports) for the fuzz preset.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          rapidjson-dev libpng-dev zlib1g-dev
          libsdl2-dev libsdl2-mixer-dev libimgui-dev libglm-dev libepoxy-dev fonts-dejavu-core
          xvfb xauth xdotool libgl1-mesa-dri
          clang libclang-rt-14-dev llvm)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
    sudo="sudo"
fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
