#!/usr/bin/env bash
# Makes README's pictures (docs/*.png) from the running program: a real channel
# calculation printed through "Печать результатов" (--print-to), and the main window in
# both languages, and two drawings. Needs a build folder (default: build) and pdftoppm (poppler-utils).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target readme_pictures -j"$(nproc)" >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8 \
    "$build/tools/readme/readme_pictures" "$work"
pdftoppm -png -r 60 -singlefile "$work/result-sheet.pdf" docs/result-sheet
cp "$work"/screenshot-*.png "$work"/drawing-*.png docs/
echo "docs/result-sheet.png, docs/screenshot-*.png and docs/drawing-*.png written"
