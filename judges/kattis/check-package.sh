#!/usr/bin/env bash
# Checks a Kattis-format package of the cut problem the way the format's tools treat it:
#   check-package.sh <package folder> <validator data folder>
# Each validator is built by its own build script in a copy of its folder. The input
# validator must accept every test of data/ (exit 42, nothing written). Every output validator run is
#   run <test>.in <test>.ans <feedback folder>/ [flags] < <team output>
# from a working directory of its own, with an empty feedback folder for each run; the flags
# are problem.yaml's validator_flags, as the judge passes them. Expected:
#   - every .ans of data/ (sample, secret) accepted (exit 42) under the package's flags and
#     without them (the validator's default, what the package judges by once the flags line
#     is deleted);
#   - per rule folder of the validator data (classic/, strict/), each holding the same
#     triples, every .ans and every .out of valid_output/ accepted and every .out of
#     invalid_output/ rejected (43), with the flags and rule=<that rule> behind them;
#   - problemtools' junk and crash probes, and its changes of each sample and secret .ans,
#     never a judge error (any exit but 42 and 43), and a changed .ans that only gains
#     blanks or zeros still accepted;
#   - after each run: judgemessage.txt written, no score.txt, nothing in the working directory;
#   - the judges' messages in the language problem.yaml's lang= flag names (English: a
#     rejection's message starts with "WA Wrong answer" or "PE Presentation error").
# Prints each failure and ends with a non-zero status when there was any.
set -uo pipefail

if (($# != 2)); then
  echo "usage: $0 <package folder> <validator data folder>" >&2
  exit 2
fi
package=$(cd "$1" && pwd)
validator_data=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
runs=0
probes_junk=$scratch/junk
printf 'x\n' >"$probes_junk"

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# Build as the judge does: in a copy of each validator's folder, by its build script.
build() {
  mkdir -p "$scratch/$2"
  cp -R "$1/." "$scratch/$2/"
  if ! (cd "$scratch/$2" && ./build) >"$scratch/build.log" 2>&1 || [[ ! -x $scratch/$2/run ]]; then
    cat "$scratch/build.log" >&2
    echo "FAIL: the build script of $1 made no ./run" >&2
    exit 1
  fi
}
build "$package/output_validators/checker" validator
build "$package/input_validators/validator" input-validator
validator=$scratch/validator/run

# problem.yaml's validator_flags, split into words as the judge splits them.
package_flags=()
flags_line=$(sed -n 's/^validator_flags:[[:space:]]*//p' "$package/problem.yaml")
[[ -z $flags_line ]] || read -r -a package_flags <<<"$flags_line"
flags=("${package_flags[@]}")

shopt -s nullglob
for in in "$package"/data/*/*.in; do
  test=${in#"$package/data/"}
  message=$("$scratch/input-validator/run" <"$in")
  status=$?
  runs=$((runs + 1))
  [[ $status == 42 && -z $message ]] || fail "input validator on $test: exit $status, expected 42: $message"
done

# Runs the validator on one test with the given team output; checks the feedback folder
# and the working directory, and whether the exit code is one of the expected ones.
expect() {
  local what=$1 in=$2 ans=$3 team=$4
  shift 4
  local work=$scratch/work feedback=$scratch/feedback
  rm -rf "$work" "$feedback"
  mkdir -p "$work" "$feedback"
  local status
  (cd "$work" && "$validator" "$in" "$ans" "$feedback/" "${flags[@]}" <"$team" >/dev/null 2>"$scratch/stderr")
  status=$?
  runs=$((runs + 1))
  local allowed
  for allowed in "$@"; do
    [[ $status == "$allowed" ]] && break
    allowed=
  done
  [[ -n $allowed ]] || fail "$what${flags[*]:+ (flags ${flags[*]})}: exit $status, expected $*: $(head -c 300 "$feedback/judgemessage.txt" 2>/dev/null) $(head -c 300 "$scratch/stderr")"
  [[ -s $feedback/judgemessage.txt ]] || fail "$what: no judgemessage.txt"
  [[ ! -e $feedback/score.txt ]] || fail "$what: score.txt written"
  [[ -z $(ls -A "$work") ]] || fail "$what: wrote into the working directory: $(ls -A "$work")"
}

# Every .ans of data/ is a valid answer, under the package's flags and without them.
for in in "$package"/data/*/*.in; do
  base=${in%.in}
  test=${base#"$package/data/"}
  [[ -f $base.ans ]] || { fail "$test: no .ans"; continue; }
  expect "$test.ans" "$in" "$base.ans" "$base.ans" 42
  flags=()
  expect "$test.ans" "$in" "$base.ans" "$base.ans" 42
  flags=("${package_flags[@]}")
done

# The judges read the language the package's flags name.
language=ru
for flag in "${package_flags[@]}"; do [[ $flag != lang=* ]] || language=${flag#lang=}; done
first_sample=$(ls "$package"/data/sample/*.in | head -n 1)
expect "${first_sample##*/} with junk" "$first_sample" "${first_sample%.in}.ans" "$probes_junk" 43
message=$(head -n 1 "$scratch/feedback/judgemessage.txt")
case $language in
  en) [[ $message == "PE Presentation error"* ]] || fail "judges' message not in English under lang=en: $message" ;;
  ru) [[ $message == "PE Неверный формат вывода"* ]] || fail "judges' message not in Russian: $message" ;;
esac

# The validator test data keep their verdicts, each rule's under its own flag; every rule
# has every triple, so each one is judged under both rules.
rules=()
for rule_data in "$validator_data"/*/; do rules+=("$(basename "$rule_data")"); done
((${#rules[@]} >= 2)) || fail "validator data for ${#rules[@]} rules, expected classic and strict"
triples() { (cd "$validator_data/$1" && ls */*.in | sed 's|^[a-z_]*/||' | sort); }
for rule in "${rules[@]}"; do
  [[ $(triples "$rule") == "$(triples "${rules[0]}")" ]] || fail "validator data: $rule and ${rules[0]} hold other triples"
  flags=("${package_flags[@]}" "rule=$rule")
  for in in "$validator_data/$rule"/*/*.in; do
    base=${in%.in}
    test=${base#"$validator_data/"}
    [[ -f $base.ans ]] || { fail "$test: no .ans"; continue; }
    expect "$test.ans" "$in" "$base.ans" "$base.ans" 42
    case $test in
      */valid_output/*) expect "$test.out" "$in" "$base.ans" "$base.out" 42 ;;
      */invalid_output/*) expect "$test.out" "$in" "$base.ans" "$base.out" 43 ;;
    esac
  done
done
flags=("${package_flags[@]}")

# problemtools' junk team outputs and crash probes, on every sample and secret test.
probes=$scratch/probes
mkdir -p "$probes"
: >"$probes/empty"
for ((b = 0; b < 256; b++)); do printf "\\x$(printf %02x $b)"; done >"$probes/bytes-0-255"
for ((b = 32; b < 127; b++)); do printf "\\x$(printf %02x $b)"; done >"$probes/ascii-32-126"
RANDOM=2023
for ((i = 0; i < 200; i++)); do printf "\\x$(printf %02x $((32 + RANDOM % 95)))"; done >"$probes/random-printable"
for ((i = 0; i < 1024; i++)); do printf "\\x$(printf %02x $((RANDOM % 256)))"; done >"$probes/random-bytes"
crash=(-1 2147483648 9223372036854775808 NaN inf 1/0 '(()')
for ((i = 0; i < ${#crash[@]}; i++)); do printf '%s\n' "${crash[$i]}" >"$probes/crash-$i"; done
printf '\0' >"$probes/nul"
printf '\x80' >"$probes/byte-0x80"

for in in "$package"/data/sample/*.in "$package"/data/secret/*.in; do
  base=${in%.in}
  test=${base#"$package/data/"}
  for probe in "$probes"/*; do expect "$test with $(basename "$probe")" "$in" "$base.ans" "$probe" 42 43; done
  # The .ans changed as problemtools changes it.
  changed=$scratch/changed
  sed 's/ /  /g; s/^/ /' "$base.ans" >"$changed"
  expect "$test.ans with blanks added" "$in" "$base.ans" "$changed" 42
  sed 's/$/\n/' "$base.ans" >"$changed"
  expect "$test.ans with newlines added" "$in" "$base.ans" "$changed" 42
  sed -E 's/(^| )([0-9])/\10\2/g' "$base.ans" >"$changed"
  expect "$test.ans with leading zeros" "$in" "$base.ans" "$changed" 42
  awk '{ sub(/\r$/, ""); for (i = 1; i <= NF; i++) $i = $i ($i ~ /\./ ? "000" : ".000"); print }' "$base.ans" >"$changed"
  expect "$test.ans with trailing zeros" "$in" "$base.ans" "$changed" 42
  { cat "$base.ans"; head -c 200 "$probes/random-printable"; } >"$changed"
  expect "$test.ans with 200 random characters appended" "$in" "$base.ans" "$changed" 42 43
done

echo "$runs validator runs, $failures failures"
((failures == 0))
