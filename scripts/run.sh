#!/usr/bin/env bash
# Builds the game and runs it in a window. Arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target minesweeper
exec build/app/minesweeper "$@"
