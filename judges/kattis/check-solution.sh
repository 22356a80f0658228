#!/usr/bin/env bash
# The reference solution on random valid tests, beyond the bundled ones:
#   check-solution.sh <package folder> [count]
# Each test comes from `generate random SEED` (seeds 1..count, 300 by default); the input
# validator must accept it, the generator must give the same bytes for the same seed, and the
# package's output validator must accept the solution's answer (exit 42), both under
# problem.yaml's validator_flags, as the judge passes them, and without them (the rule the
# package judges by once that line is deleted). Among the tests some must ask for one piece
# (K = 1, no cuts) and some for more. Both validators are the package's, built by
# their own build scripts in copies of their folders.
set -uo pipefail
package=$(cd "$1" && pwd)
count=${2:-300}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for part in input_validators/validator output_validators/checker; do
  mkdir -p "$scratch/$part"
  cp -R "$package/$part/." "$scratch/$part/"
  (cd "$scratch/$part" && ./build) || { echo "FAIL: the build script of $part failed" >&2; exit 1; }
done
input_validator=$scratch/input_validators/validator/run
checker=$scratch/output_validators/checker/run
g++ -std=gnu++17 -O2 -o "$scratch/generate" "$here/generator/generate.cpp" || exit 1
g++ -std=gnu++17 -O2 -o "$scratch/solve" "$package/submissions/accepted/chords.cpp" || exit 1
flags_line=$(sed -n 's/^validator_flags:[[:space:]]*//p' "$package/problem.yaml")
package_flags=()
[[ -z $flags_line ]] || read -r -a package_flags <<<"$flags_line"
# Runs the output validator on the solution's answer; $* are the flags.
accepted() {
  rm -rf "$scratch/feedback" && mkdir "$scratch/feedback"
  "$checker" "$scratch/test.in" "$scratch/test.in" "$scratch/feedback/" "$@" <"$scratch/test.out" >/dev/null 2>&1
  status=$?
  ((status == 42)) && return
  echo "FAIL: seed $seed${*:+ (flags $*)}: checker exit $status: $(cat "$scratch/feedback/judgemessage.txt" 2>/dev/null)" >&2
  failures=$((failures + 1))
}
failures=0
one_piece=0
for ((seed = 1; seed <= count; seed++)); do
  "$scratch/generate" random "$seed" >"$scratch/test.in"
  read -r k _ <"$scratch/test.in"
  ((k == 1)) && one_piece=$((one_piece + 1))
  "$scratch/generate" random "$seed" | cmp -s - "$scratch/test.in" || { echo "FAIL: seed $seed: not reproducible" >&2; failures=$((failures + 1)); }
  message=$("$input_validator" <"$scratch/test.in")
  status=$?
  if ((status != 42)); then
    echo "FAIL: seed $seed: input validator exit $status: $message" >&2
    failures=$((failures + 1))
    continue
  fi
  "$scratch/solve" <"$scratch/test.in" >"$scratch/test.out"
  accepted "${package_flags[@]}"
  accepted
done
if ((one_piece == 0 || one_piece == count)); then
  echo "FAIL: $one_piece of $count random tests ask for one piece (K = 1): the generator must give both" >&2
  failures=$((failures + 1))
fi
echo "$count random tests ($one_piece with K = 1), $failures failures"
((failures == 0))
