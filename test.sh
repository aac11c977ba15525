#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CMake; BUILD_DIR names another
# folder to build in.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
build=${BUILD_DIR:-build}

install_packages "${game_packages[@]}" "${test_packages[@]}"
forget_if_moved "$build"
cmake -S . -B "$build" -G Ninja -DZK_TESTS=ON --log-level=WARNING "$@"
cmake --build "$build"
ctest --test-dir "$build" --parallel "$(getconf _NPROCESSORS_ONLN)" --output-on-failure --no-tests=error
