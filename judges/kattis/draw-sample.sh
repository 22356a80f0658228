#!/usr/bin/env bash
# Redraws the statement's illustration from the sample, as the picture tool draws a check:
#   draw-sample.sh <picture executable> [chromium]
# writes polygoncuts/problem_statement/sample.png (LaTeX takes PNG, not the SVG drawn).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
picture=$1
chromium=${2:-chromium}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sample=$here/polygoncuts/data/sample
"$picture" "$sample/1.in" "$sample/1.ans" "$scratch/sample.svg"
sandbox=()
((EUID != 0)) || sandbox=(--no-sandbox)  # the sandbox refuses root
"$chromium" "${sandbox[@]}" --headless --disable-gpu --hide-scrollbars --user-data-dir="$scratch/profile" \
  --screenshot="$scratch/sample.png" --window-size=800,788 "file://$scratch/sample.svg" 2>/dev/null
cp "$scratch/sample.png" "$here/polygoncuts/problem_statement/sample.png"
