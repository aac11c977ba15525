#!/usr/bin/env bash
# Installs what is missing, builds what has changed and starts the game, to which it passes its arguments.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

install_packages "${game_packages[@]}"
forget_if_moved build
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja -DZK_TESTS=OFF
cmake --build build --target zandrove-kelmorin drive
exec build/zandrove-kelmorin "$@"
