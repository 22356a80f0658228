#!/usr/bin/env bash
# Redraws the statement's illustration from the sample, as the output visualizer draws a check
# under the package's own validator flags (so by the rule the package judges by):
#   draw-sample.sh <picture-kattis executable> <built package folder> [chromium]
# writes polygoncuts/problem_statement/sample.png (LaTeX takes PNG, not the SVG drawn).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
visualizer=$1
package=$2
chromium=${3:-chromium}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sample=$here/polygoncuts/data/sample
flags=()
flags_line=$(sed -n 's/^validator_flags:[[:space:]]*//p' "$package/problem.yaml")
[[ -z $flags_line ]] || read -r -a flags <<<"$flags_line"
mkdir "$scratch/feedback"
"$visualizer" "$sample/1.in" "$sample/1.ans" "$scratch/feedback/" "${flags[@]}" <"$sample/1.ans"
sandbox=()
((EUID != 0)) || sandbox=(--no-sandbox)  # the sandbox refuses root
"$chromium" "${sandbox[@]}" --headless --disable-gpu --hide-scrollbars --user-data-dir="$scratch/profile" \
  --screenshot="$scratch/sample.png" --window-size=800,788 "file://$scratch/feedback/judgeimage.svg" 2>/dev/null
cp "$scratch/sample.png" "$here/polygoncuts/problem_statement/sample.png"
