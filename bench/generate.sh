#!/usr/bin/env bash
# Writes the benchmark data into a folder (a temporary one; never the repository):
#   small/: the bundled square example, as a judging system passes a typical test
#   large.txt: the correct answer followed by 1 GiB of blanks (spaces, CR LF, tabs)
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
