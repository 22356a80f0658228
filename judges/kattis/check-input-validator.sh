#!/usr/bin/env bash
# Runs the input validator as problemtools does (the test on standard input, no arguments) on
# every case of input_validator/cases.txt and compares its exit code and every byte it writes:
#   check-input-validator.sh <package folder> [<cases file>]
# The validator is the package's, built by its own build script in a copy of its folder.
set -uo pipefail
package=$(cd "$1" && pwd)
cases=${2:-$(cd "$(dirname "$0")" && pwd)/input_validator/cases.txt}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -R "$package/input_validators/validator" "$scratch/validator"
(cd "$scratch/validator" && ./build) || { echo "FAIL: the input validator's build script failed" >&2; exit 1; }
validator=$scratch/validator/run
failures=0
count=0
while IFS= read -r row; do
  [[ -z $row || $row == \#* ]] && continue
  name=${row%% | *}
  rest=${row#* | }
  exit_code=${rest%% | *}
  rest=${rest#* | }
  message=${rest%% | *}
  test=${rest#* | }

  printf '%b' "$test" >"$scratch/test"
  "$validator" <"$scratch/test" >"$scratch/out" 2>"$scratch/err"
  status=$?
  expected_out=$scratch/expected
  if [[ -n $message ]]; then printf '%s\n' "$message" >"$expected_out"; else : >"$expected_out"; fi
  count=$((count + 1))
  if [[ $status != "$exit_code" ]] || ! cmp -s "$scratch/out" "$expected_out" || [[ -s $scratch/err ]]; then
    echo "FAIL: $name: exit $status (expected $exit_code), wrote: $(cat "$scratch/out" "$scratch/err")" >&2
    failures=$((failures + 1))
  fi
done <"$cases"
echo "$count cases, $failures failures"
((failures == 0 && count > 0))
