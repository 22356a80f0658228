#!/usr/bin/env bash
# Makes the cut problem's secret tests and the output validator's own test data:
#   make-tests.sh <reference solution> <end-to-end cases folder> <tests folder> <validator data folder>
# The tests folder gets the tests that generator/ makes (seeded: the same files on every
# build), each .ans written by the reference solution; the generator and the solution are
# compiled here by the host's g++ as a judge compiles a submission. The validator data folder
# gets, per rule (classic/, strict/), valid_output/ and invalid_output/ triples (.in, .ans,
# .out) taken from the end-to-end cases: a case the checker accepts under that rule is a valid
# output, a wrong answer or presentation error an invalid one; both rules' folders hold the
# same triples. problemtools refuses such groups inside data/, so they stay beside the
# package. The format feeds every .ans to the validator as team output, so each .ans is an
# output of a case with the same test that both rules accept; a case whose test has none is
# left out.
set -euo pipefail

if (($# != 4)); then
  echo "usage: $0 <reference solution> <cases folder> <tests folder> <validator data folder>" >&2
  exit 2
fi
solution=$1
cases=$2
tests=$3
validator_data=$4
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

rm -rf "$tests" "$validator_data"
mkdir -p "$tests"
g++ -std=gnu++17 -O2 -o "$scratch/generate" "$here/generator/generate.cpp"
g++ -std=gnu++17 -O2 -o "$scratch/solve" "$solution"
"$scratch/generate" "$tests"
for in in "$tests"/*.in; do
  "$scratch/solve" <"$in" >"${in%.in}.ans"
done

# Tests compared by their tokens, so that layout does not matter.
tokens() { tr -s ' \t\r\n' '\n' <"$1" | sed '/^$/d'; }

# A case's exit code under a rule: expected-strict/ holds the strict rule's where it differs.
verdict() {
  if [[ $2 == strict && -f $1/expected-strict/exit ]]; then cat "$1/expected-strict/exit"; else cat "$1/expected/exit"; fi
}

# The cases a rule's validator data can take: the checker's own command line, no result file.
judged_case() { [[ -f $1/input.txt && -f $1/output.txt && ! -e $1/args && ! -e $1/expected/result ]]; }

# Each test's .ans is an output that both rules accept, so that every triple is the same
# files under either rule and only its verdict changes.
declare -A accepted_output
for dir in "$cases"/*/; do
  dir=${dir%/}
  judged_case "$dir" || continue
  [[ $(verdict "$dir" classic) == 0 && $(verdict "$dir" strict) == 0 ]] || continue
  key=$(tokens "$dir/input.txt")
  [[ -n ${accepted_output[$key]:-} ]] || accepted_output[$key]=$dir/output.txt
done

# Per rule, every triple: valid_output/ where that rule accepts it, invalid_output/ where it
# gives a wrong answer or presentation error.
for rule in classic strict; do
  rule_data=$validator_data/$rule
  mkdir -p "$rule_data/valid_output" "$rule_data/invalid_output"
  for dir in "$cases"/*/; do
    dir=${dir%/}
    name=$(basename "$dir")
    judged_case "$dir" || continue
    case $(verdict "$dir" $rule) in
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
done
