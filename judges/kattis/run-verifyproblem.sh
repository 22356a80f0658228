#!/usr/bin/env bash
# problemtools' verifyproblem on the package as built, every part, requiring 0 errors:
#   run-verifyproblem.sh <package folder> <source tree>
# The tool is the command named by $VERIFYPROBLEM (words split as the shell splits them), else
# <source tree>/../shared/tools/verifyproblem.sh. Without either it says so and exits 77, which
# the test registers as its skip code. verifyproblem writes beside the package it checks, so it
# checks a copy.
set -uo pipefail
package=$(cd "$1" && pwd)
source_tree=$(cd "$2" && pwd)
if [[ -n ${VERIFYPROBLEM:-} ]]; then
  read -r -a tool <<<"$VERIFYPROBLEM"
elif [[ -x $source_tree/../shared/tools/verifyproblem.sh ]]; then
  tool=("$source_tree/../shared/tools/verifyproblem.sh")
else
  echo "skipped: no verifyproblem (set VERIFYPROBLEM, or put the tool at $source_tree/../shared/tools/verifyproblem.sh)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$package" "$scratch/"
"${tool[@]}" "$scratch/$(basename "$package")" >"$scratch/log" 2>&1
status=$?
cat "$scratch/log"
last=$(grep -E ' tested: [0-9]+ errors?, [0-9]+ warnings?$' "$scratch/log" | tail -n 1)
if [[ -z $last ]]; then
  echo "FAIL: verifyproblem (exit $status) gave no summary line"
  exit 1
fi
[[ $last == *" tested: 0 errors,"* && $status == 0 ]] || { echo "FAIL: $last (exit $status)"; exit 1; }
