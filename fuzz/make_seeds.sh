#!/usr/bin/env bash
# Seeds the fuzzing corpora from the end-to-end cases.
#   fuzz/make_seeds.sh <run corpus folder> <numbers corpus folder>
# A run seed is the input file's length in two little-endian bytes, the input, the output.
# A number seed is a kind byte (0 integer, 1 real) and the first tokens of a case's files.
set -euo pipefail
cases="$(dirname "$0")/../tests/cases"
runs="$1"
numbers="$2"
mkdir -p "$runs" "$numbers"
for dir in "$cases"/*/; do
  name=$(basename "$dir")
  input="$dir/input.txt"
  output="$dir/output.txt"
  [ -f "$input" ] || input=/dev/null
  [ -f "$output" ] || output=/dev/null
  size=$(stat -c %s "$input")
  ((size < 65536)) || continue
  {
    printf "\\x$(printf %02x $((size & 255)))\\x$(printf %02x $((size >> 8)))"
    cat "$input" "$output"
  } > "$runs/$name"
  { printf '\x00'; head -c 40 "$input"; } > "$numbers/$name-integer"
  { printf '\x01'; head -c 40 "$output"; } > "$numbers/$name-real"
done
