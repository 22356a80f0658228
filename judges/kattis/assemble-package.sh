#!/usr/bin/env bash
# Makes the Kattis-format package of the cut problem, ready for a jury to copy:
#   assemble-package.sh <one-file checker-kattis.cpp> <one-file input validator> <end-to-end cases folder>
#                       <target folder> <validator data folder>
# The target gets this folder's polygoncuts/ skeleton, both validators' one-file sources, and
# the secret tests that generator/ makes, each .ans written by the reference solution
# (submissions/accepted/chords.cpp); the generator and the solution are compiled here by the
# host's g++ as the judge compiles a submission. The validator data folder gets, per rule,
# valid_output/ and invalid_output/ triples (.in, .ans, .out) taken from the end-to-end cases:
# a case the checker accepts is a valid output, a wrong answer or presentation error an
# invalid one. problemtools refuses such groups inside data/, so they stay beside the package.
# The format feeds every .ans to the validator as team output, so each .ans is an accepted
# output of a case with the same test; a case whose test has no accepted case is left out.
set -euo pipefail

if (($# != 5)); then
  echo "usage: $0 <checker-kattis.cpp> <input validator .cpp> <cases folder> <target folder> <validator data folder>" >&2
  exit 2
fi
source_file=$1
input_validator=$2
cases=$3
target=$4
validator_data=$5
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

rm -rf "$target" "$validator_data"
mkdir -p "$(dirname "$target")"
cp -R "$here/polygoncuts" "$target"
cp "$source_file" "$target/output_validators/cuts/checker-kattis.cpp"
cp "$input_validator" "$target/input_validators/polygon/validate_test.cpp"

# The secret tests and their answers.
g++ -std=gnu++17 -O2 -o "$scratch/generate" "$here/generator/generate.cpp"
g++ -std=gnu++17 -O2 -o "$scratch/solve" "$target/submissions/accepted/chords.cpp"
mkdir -p "$target/data/secret"
"$scratch/generate" "$target/data/secret"
for in in "$target"/data/secret/*.in; do
  "$scratch/solve" <"$in" >"${in%.in}.ans"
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

# The cases' verdicts are the rule the validator applies by default.
rule_data=$validator_data/classic
mkdir -p "$rule_data/valid_output" "$rule_data/invalid_output"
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
  cp "$dir/input.txt" "$rule_data/$kind/$name.in"
  cp "$answer" "$rule_data/$kind/$name.ans"
  cp "$dir/output.txt" "$rule_data/$kind/$name.out"
done
