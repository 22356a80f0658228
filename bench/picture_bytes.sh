#!/usr/bin/env bash
# Every picture of the suite, written into a folder, so that two builds' pictures can be
# compared byte for byte (a change made for speed must change none of them):
#   bench/picture_bytes.sh <picture tool> <folder> [<folder of an earlier build's pictures>]
# With an earlier folder it compares the two: every picture the same, but those that now
# magnify a fault too small to see (an inset, class="inset": their drawing is laid out anew)
# and those of cases the earlier build did not have, or it fails naming the pictures that
# differ.
# Each case folder of tests/cases, the bundled example, shapes the cases lack and the largest
# test (bench/largest_test.sh), as SVG and as HTML, under both rules and in both languages.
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

# Shapes the case folders lack: concave pieces, many cuts, far and huge and tiny coordinates.
shapes=$(mktemp -d)
trap 'rm -rf "$shapes"' EXIT
shape() {  # shape NAME INPUT OUTPUT
  mkdir -p "$shapes/$1"
  printf '%s\n' "$2" > "$shapes/$1/input.txt"
  printf '%s\n' "$3" > "$shapes/$1/output.txt"
  draw "shape-$1" "$shapes/$1" input.txt output.txt
}
shape u-three-pieces "2 8 0 0 30 0 30 30 20 30 20 10 10 10 10 30 0 30" "0 15 30 15"
shape u-strict "3 8 0 0 30 0 30 30 20 30 20 10 10 10 10 30 0 30" "0 20 10 20 20 20 30 20"
shape comb "3 12 0 0 50 0 50 30 40 30 40 10 30 10 30 30 20 30 20 10 10 10 10 30 0 30" "0 20 50 20 0 5 50 5"
shape strips "9 4 0 0 90 0 90 90 0 90" "10 0 10 90 20 0 20 90 30 0 30 90 40 0 40 90 50 0 50 90 60 0 60 90 70 0 70 90 80 0 80 90"
shape thin "5 4 0 0 1000 0 1000 1 0 1" "100 0 100 1 300 0 300 1 500 0 500 1 700 0 700 1"
shape far-ends "2 4 0 0 10 0 10 10 0 10" "-1e12 0 1e12 10"
shape far-polygon "2 4 1e15 1e15 1.00000000000001e15 1e15 1.00000000000001e15 1.00000000000001e15 1e15 1.00000000000001e15" "1e15 1.000000000000005e15 1.00000000000001e15 1.000000000000005e15"
shape huge "3 3 -1e4931 -1e4931 1e4931 -1e4931 0 1e4931" "-1e4931 -1e4931 1e4931 -1e4931 0 0 1 1"
shape huge-and-tiny "2 3 0 0 1e-4940 0 0 1e4000" "0 0 1e-4940 0"
shape tiny "2 3 0 0 1e-4000 0 0 1e-4000" "0 0 1e-4000 1e-4000"
shape self-crossing "2 4 0 0 10 10 10 0 0 10" "0 0 10 0"
shape ends-inside "3 4 0 0 10 0 10 10 0 10" "0 5 10 5 5 5 5 10"
shape diagonal "4 4 0 0 10 0 10 10 0 10" "0 0 10 10 0 5 5 10 5 0 10 5"
shape pentagon "3 5 0 0 100 0 130 60 50 110 -20 60" "0 0 50 110 100 0 50 110"
"$here/bench/largest_test.sh" "$shapes/largest"
draw largest "$shapes/largest" input.txt output.txt
count=$(ls "$folder" | wc -l)
echo "$count pictures in $folder"
if [[ -n "${3:-}" ]]; then
  same=0 inset=0 new=0 other=()
  for picture in "$folder"/*; do
    name=$(basename "$picture")
    if [[ ! -e "$3/$name" ]]; then new=$((new + 1))
    elif cmp -s "$picture" "$3/$name"; then same=$((same + 1))
    elif grep -q 'class="inset"' "$picture"; then inset=$((inset + 1))
    else other+=("$name"); fi
  done
  echo "the same as in $3: $same; laid out anew around an inset: $inset; not there: $new; otherwise different: ${#other[@]}"
  (( ${#other[@]} == 0 )) || { printf '  %s\n' "${other[@]}" >&2; exit 1; }
fi
