#!/usr/bin/env bash
# Builds the screenshot generators and writes every dialog, the menu, the toast, the busy
# indicator and the focus pointer, in a few languages and on a phone and a desktop screen, and the
# overlay-mesh test scene, as PNG files into the folder given (default: screenshots/).
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-screenshots}")
scripts/install-deps.sh
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja >/dev/null
shots=(game/game_dialogs_shots app/app_shots focus/focus_shots ui/effects/ui_effects_shots)
cmake --build "$build" --target "${shots[@]##*/}" app_test
mkdir -p "$out"
for exe in "${shots[@]}"; do
  ZY_SCREENSHOT_DIR="$out" "$build/$exe"
done
# The house-ad dialog of a TV build, written by its check.
ZY_SCREENSHOT_DIR="$out" "$build/app/app_test" --gtest_filter='EndToEndHouseAds.TheDialogShows*' >/dev/null
# The menu and two boards fitted to tall, wide and notched screens, and a resized window.
ZY_SCREENSHOT_DIR="$out" "$build/app/app_test" --gtest_filter='Players/ScreenShapes.*:Window/WindowResize.*' >/dev/null
echo "screenshots in $out"
