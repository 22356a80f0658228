#!/usr/bin/env bash
# Makes the Kattis-format package of the cut problem, ready for a jury to copy:
#   assemble-package.sh <one-file checker-kattis.cpp> <end-to-end cases folder> <target folder>
# The target gets this folder's polygon-cuts/ skeleton, the validator's one-file source, the
# secret tests, and data/valid_output/ and data/invalid_output/ triples (.in, .ans, .out)
# taken from the end-to-end cases: a case the checker accepts is a valid output, a wrong answer
# or presentation error an invalid one. The format feeds every .ans to the validator as team
# output, so each .ans is an accepted output of a case with the same test; a case whose test
# has no accepted case is left out.
set -euo pipefail

if (($# != 3)); then
  echo "usage: $0 <checker-kattis.cpp> <cases folder> <target folder>" >&2
  exit 2
fi
source_file=$1
cases=$2
target=$3
here=$(cd "$(dirname "$0")" && pwd)

# Tests of the secret data: accepted cases whose tests are within the problem's limits.
secret_cases=(accepted-parallel-cuts four-pieces-accepted clockwise-polygon-accepted
              t-meeting-other-order-passes fifty-cuts-accepted)

rm -rf "$target"
mkdir -p "$(dirname "$target")"
cp -R "$here/polygon-cuts" "$target"
cp "$source_file" "$target/output_validators/cuts/checker-kattis.cpp"
mkdir -p "$target/data/secret" "$target/data/valid_output" "$target/data/invalid_output"

for name in "${secret_cases[@]}"; do
  cp "$cases/$name/input.txt" "$target/data/secret/$name.in"
  cp "$cases/$name/output.txt" "$target/data/secret/$name.ans"
done

# Tests compared by their tokens, so that layout does not matter.
tokens() { tr -s ' \t\r\n' '\n' <"$1" | sed '/^$/d'; }

declare -A accepted_output
for dir in "$cases"/*/; do
  dir=${dir%/}
  [[ -f $dir/input.txt && -f $dir/output.txt && ! -e $dir/args && ! -e $dir/expected/result ]] || continue
  [[ $(<"$dir/expected/exit") == 0 ]] || continue
  key=$(tokens "$dir/input.txt")
  [[ -n ${accepted_output[$key]:-} ]] || accepted_output[$key]=$dir/output.txt
done

for dir in "$cases"/*/; do
  dir=${dir%/}
  name=$(basename "$dir")
  [[ -f $dir/input.txt && -f $dir/output.txt && ! -e $dir/args && ! -e $dir/expected/result ]] || continue
  case $(<"$dir/expected/exit") in
    0) kind=valid_output ;;
    1 | 2) kind=invalid_output ;;
    *) continue ;;  # the test's own fault: no verdict on the output
  esac
  answer=${accepted_output[$(tokens "$dir/input.txt")]:-}
  [[ -n $answer ]] || continue
  cp "$dir/input.txt" "$target/data/$kind/$name.in"
  cp "$answer" "$target/data/$kind/$name.ans"
  cp "$dir/output.txt" "$target/data/$kind/$name.out"
done
