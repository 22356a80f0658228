#!/usr/bin/env bash
# Writes the benchmark data into a folder (a temporary one; never the repository):
#   small/: the bundled square example, as a judging system passes a typical test
#   large.txt: the correct answer followed by 1 GiB of blanks (spaces, CR LF, tabs)
#   reals.txt: 10^7 reals with 9 decimals in -1000..1000, one a line; reals-input.txt: "1"
#   bench/generate.sh <folder>
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
folder="$1"
mkdir -p "$folder/small"
cp "$here/../examples/square/input.txt" "$here/../examples/square/correct.txt" "$here/../examples/square/answer.txt" "$folder/small/"
{
  cat "$folder/small/correct.txt"
  head -c 1073741824 < <(yes $'  \r\n\t ')
} > "$folder/large.txt"
awk 'BEGIN { srand(7); for (i = 0; i < 10000000; i++) printf "%.9f\n", (rand() - 0.5) * 2000 }' > "$folder/reals.txt"
printf '1\n' > "$folder/reals-input.txt"
