#!/usr/bin/env bash
# A model of DOMjudge importing a problem zip and judging with it, written from DOMjudge's
# source (commit a023fd3e):
#   domjudge.sh <problem zip> <cmake> <accepted solution> [<wrong solution>...]
# The import (webapp/src/Service/ImportProblemService.php): a zip libzip finds consistent;
# problem.yaml at the zip's root
# (78-96); the problem's id from the zip's file name, [a-zA-Z0-9_-] kept (139-142), which must
# be the problem's name; its time limit from .timelimit, a number (120-135); every
# data/sample/ and data/secret/ .in with its .ans, an .in alone being dropped unsaid (414-431),
# and some test; the output validator's files all in one folder (1047-1060), flattened, its
# build script run to make run (judge/judgedaemon.main.php 1296-1377); a statement DOMjudge
# shows, problem.pdf, .html or .txt at the root or in problem_statement/ (304-319).
# Judging (judgedaemon.main.php 2120-2175): per test, run testdata.in testdata.out feedback/
# <validator_flags split on spaces> with the team's output on standard input, under runguard,
# which clears the environment but PATH (judge/runguard.cc 742-746); 42 correct, 43 wrong,
# anything else a compare error. The accepted solution must be correct on every test, each
# wrong one not, with the jury's message in the language of the flags' lang=. The validator
# is built here, as on the judgehost, and runs natively.
# Prints each fault.
source "$(dirname "$0")/model.sh"
model_start DOMjudge "<problem zip> <cmake>" -- "$@"
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
cmake=$2
# ZipArchive::open with CHECKCONS, as DOMjudge opens an upload (DOMJudgeService.php 770-790):
# PHP's own zip extension, where this host has it.
if command -v php >/dev/null && php -r 'exit(class_exists("ZipArchive") ? 0 : 1);' 2>/dev/null; then
  php -r '$z = new ZipArchive; exit($z->open($argv[1], ZipArchive::CHECKCONS) === true ? 0 : 1);' "$zip" ||
    fault "the zip is inconsistent (ZipArchive::CHECKCONS): DOMjudge refuses it"
else
  echo "DOMjudge: no PHP with its zip extension here: the zip's consistency is not checked"
fi
package=$scratch/zip
mkdir "$package"
(cd "$package" && "$cmake" -E tar xf "$zip") || { echo "DOMjudge: cannot unpack $zip" >&2; exit 1; }
[[ -f $package/problem.yaml ]] || fault "no problem.yaml at the zip's root: not a valid problem archive"
id=$(basename "$zip" .zip | tr -cd 'a-zA-Z0-9_-')
name=$(sed -n 's/^name:[[:space:]]*//p' "$package/problem.yaml" 2>/dev/null)
[[ -n $name ]] || fault "problem.yaml has no name"
grep -qx 'validation: custom' "$package/problem.yaml" 2>/dev/null || fault "problem.yaml does not ask for the custom validator"
[[ $(cat "$package/.timelimit" 2>/dev/null) =~ ^[0-9]+(\.[0-9]+)?$ ]] || fault "no .timelimit: DOMjudge sets 10 s"
statement=no
for file in problem.pdf problem.html problem.txt problem_statement/problem.pdf problem_statement/problem.html problem_statement/problem.txt; do
  [[ ! -f $package/$file ]] || statement=yes
done
[[ $statement == yes ]] || fault "no statement DOMjudge reads (problem.pdf, .html, .txt)"
tests=()
for group in sample secret; do
  while IFS= read -r input; do
    [[ -n $input ]] || continue
    [[ -f ${input%.in}.ans ]] || { fault "${input#"$package"/} has no .ans: DOMjudge drops it"; continue; }
    tests+=("${input%.in}")
  done < <(find "$package/data/$group" -name '*.in' 2>/dev/null | LC_ALL=C sort)
done
((${#tests[@]} > 0)) || fault "no tests"
folders=$(find "$package/output_validators" -type f -printf '%h\n' 2>/dev/null | sort -u)
[[ $(wc -l <<<"$folders") == 1 && -n $folders ]] || fault "not one output validator folder: ${folders:-none}"
((faults == 0)) || exit 1

validator=$scratch/validator
mkdir "$validator"
find "$folders" -type f -exec cp {} "$validator/" \;
[[ -f $validator/build ]] && chmod +x "$validator/build" && (cd "$validator" && ./build) >"$scratch/build.log" 2>&1 &&
  [[ -x $validator/run ]] || { cat "$scratch/build.log" >&2; echo "DOMjudge: the validator's build made no run" >&2; exit 1; }
flags=()
flags_line=$(sed -n 's/^validator_flags:[[:space:]]*//p' "$package/problem.yaml")
[[ -z $flags_line ]] || IFS=' ' read -ra flags <<<"$flags_line"

# One solution's verdict.
judge() {
  g++ -std=gnu++20 -O2 -o "$scratch/program" "$1" || { echo "compiler-error"; return; }
  local test status
  for test in "${tests[@]}"; do
    rm -rf "$scratch/case"
    mkdir -p "$scratch/case/feedback"
    cp "$test.in" "$scratch/case/testdata.in"
    cp "$test.ans" "$scratch/case/testdata.out"
    "$scratch/program" <"$test.in" >"$scratch/case/program.out" 2>/dev/null || { echo "run-error on ${test#"$package"/}"; return; }
    (cd "$scratch/case" && env -i PATH=/usr/bin:/bin "$validator/run" testdata.in testdata.out \
      feedback/ ${flags[@]+"${flags[@]}"} <program.out >/dev/null 2>&1)
    status=$?
    case $status in
      42) ;;
      43) echo "wrong-answer on ${test#"$package"/}: $(cat "$scratch/case/feedback/judgemessage.txt" 2>/dev/null)"; return ;;
      *) echo "compare-error ($status) on ${test#"$package"/}: $(cat "$scratch/case/feedback/judgemessage.txt" 2>/dev/null)"; return ;;
    esac
  done
  echo correct
}
verdict=$(judge "$accepted")
[[ $verdict == correct ]] || fault "$(basename "$accepted"), the accepted solution: $verdict"
# The jury's message in the language the flags name, for nothing else reaches the validator.
language=
for flag in ${flags[@]+"${flags[@]}"}; do [[ $flag != lang=* ]] || language=${flag#lang=}; done
[[ -n $language ]] || fault "validator_flags name no language: the validator would speak its build's"
for wrong in ${wrong[@]+"${wrong[@]}"}; do
  verdict=$(judge "$wrong")
  [[ $verdict == wrong-answer* ]] || fault "$(basename "$wrong"), a wrong solution: $verdict"
  cyrillic=no
  LC_ALL=C grep -q $'[\xd0\xd1]' <<<"$verdict" && cyrillic=yes  # the lead bytes of Cyrillic in UTF-8
  case $language in
    ru) [[ $cyrillic == yes ]] || fault "$(basename "$wrong"): the jury's message is not in Russian: $verdict" ;;
    en) [[ $cyrillic == no ]] || fault "$(basename "$wrong"): the jury's message is not in English: $verdict" ;;
  esac
done
[[ $id == "$(basename "$zip" .zip)" ]] || fault "the zip's name $(basename "$zip") is not the problem's id $id"
echo "DOMjudge: ${#tests[@]} tests, $faults faults"
((faults == 0))
