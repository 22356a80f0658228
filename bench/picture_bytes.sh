#!/usr/bin/env bash
# Every picture of the suite, written into a folder, so that two builds' pictures can be
# compared byte for byte (a change made for speed must change none of them):
#   bench/picture_bytes.sh <picture tool> <folder>
#   diff -r <folder before> <folder after>
# Each case folder of tests/cases, the bundled example and the largest test of
# bench/picture_cost.sh (given as LARGEST=<folder> with input.txt and output.txt), as SVG and
# as HTML, under both rules and in both languages.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
tool="$(realpath "$1")"
folder="$2"
mkdir -p "$folder"

draw() {  # draw NAME CASE_FOLDER INPUT OUTPUT
  local name="$1" dir="$2" input="$3" output="$4"
  for rule in classic strict; do
    for lang in ru en; do
      for ending in svg html; do
        (cd "$dir" && CUTS_RULE="$rule" CHECKLIB_LANG="$lang" "$tool" "$input" "$output" \
           "$folder/$name.$rule.$lang.$ending" >/dev/null 2>&1) || echo "$name: the tool failed" >&2
      done
    done
  done
}

for dir in "$here"/tests/cases/*/; do
  name=$(basename "$dir")
  input=input.txt output=output.txt
  if [[ -f "$dir/args" ]]; then
    mapfile -t arguments < "$dir/args"
    (( ${#arguments[@]} == 3 )) || continue  # the verdict comes from the command line
    input="${arguments[0]}" output="${arguments[1]}"
  fi
  draw "$name" "$dir" "$input" "$output"
done
for answer in correct wrong; do draw "example-$answer" "$here/examples/square" input.txt "$answer.txt"; done
if [[ -n "${LARGEST:-}" ]]; then draw largest "$LARGEST" input.txt output.txt; fi
ls "$folder" | wc -l
