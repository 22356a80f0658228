#!/usr/bin/env bash
# What the console line costs a run, in instructions, against the result-file path:
#   bench/console_cost.sh CHECKER TEST_FOLDER
# TEST_FOLDER holds input.txt, correct.txt and answer.txt (bench/generate.sh's small/). Each
# figure is one callgrind run of the checker on that test, with this machine's environment
# and LC_ALL set as the row names: the result-file row writes the verdict to a file (the
# locale is never looked at), the console rows write it to standard error, which callgrind
# sends to a pipe, as a judging system does. Every figure, before and after a change, is
# taken this way. The single-byte locales (CP1251, KOI8-R, IBM866) are held to 1.1 x the
# result file (the tables of platform/console_code_sets.h, no locale loaded). Needs valgrind.
set -euo pipefail
checker="$1"
test="$2"
args=("$test/input.txt" "$test/correct.txt" "$test/answer.txt")
result=$(mktemp)
trap 'rm -f "$result"' EXIT

# Instructions of one run, under LC_ALL=$1.
count() {
  local locale="$1"
  shift
  LC_ALL="$locale" valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null |
    awk '/Collected/ { print $4 }'
}

with_file=$(count C "$checker" "${args[@]}" "$result")
printf '%-44s %s\n' "checker, result file" "$with_file"
for locale in C C.UTF-8 ru_RU.UTF-8 ru_RU.CP1251 ru_RU.KOI8-R ru_RU.IBM866; do
  if ! locale -a 2>/dev/null | grep -qix "$(echo "$locale" | sed 's/UTF-8/utf8/; s/KOI8-R/koi8r/')"; then
    printf '%-44s (locale not installed)\n' "checker, console line, LC_ALL=$locale"
    continue
  fi
  console=$(count "$locale" "$checker" "${args[@]}")
  anchor=""
  case "$locale" in *.CP1251 | *.KOI8-R | *.IBM866) anchor=", anchor 1.10" ;; esac
  printf '%-44s %s (%s x the result file%s)\n' "checker, console line, LC_ALL=$locale" "$console" \
    "$(awk -v a="$with_file" -v b="$console" 'BEGIN { printf "%.2f", b / a }')" "$anchor"
done
