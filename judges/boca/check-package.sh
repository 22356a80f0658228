#!/usr/bin/env bash
# Checks BOCA's problem zip as BOCA's autojudging unpacks and runs it:
#   check-package.sh <polygoncuts.zip> <cmake> <the rule it was built for: strict or classic>
# Unpacked with CMake's own tar (no unzip needed). Expected:
#   - description/problem.info with basename and fullname;
#   - compare/<ext> for each of BOCA's default extensions (c cpp java kt py3), all the same
#     executable, and nothing else in compare/;
#   - every input/<name> with its output/<name>, and the other way round;
#   - compare/cpp run as BOCA runs it, in a folder of its own,
#       compare/cpp <team output> output/<name> input/<name> >compout 2>&1
#     with the answer as the team's output exits 4 (yes) on every test; a junk output exits 5
#     and a cut beside the polygon (taken by the classic rule only) exits 6 when the package
#     was built for the strict rule and 4 for the classic one, the rule being built in whatever
#     CUTS_RULE says; every compout is UTF-8.
set -uo pipefail

# A cross build's executable runs under its emulator: RUN_UNDER holds its words, "|" apart.
IFS='|' read -ra run_under <<<"${RUN_UNDER:-}"

if (($# != 3)); then
  echo "usage: $0 <polygoncuts.zip> <cmake> <strict|classic>" >&2
  exit 2
fi
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
cmake=$2
case $3 in
  strict) beside_exit=6 ;;
  classic) beside_exit=4 ;;
  *) echo "usage: $0 <polygoncuts.zip> <cmake> <strict|classic>" >&2; exit 2 ;;
esac
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

mkdir "$scratch/package"
(cd "$scratch/package" && "$cmake" -E tar xf "$zip") || { echo "FAIL: cannot unpack $zip" >&2; exit 1; }
package=$scratch/package

info=$package/description/problem.info
grep -q '^basename=polygoncuts$' "$info" || fail "problem.info: no basename"
grep -q '^fullname=.' "$info" || fail "problem.info: no fullname"

extensions=(c cpp java kt py3)
[[ $(ls "$package/compare" | sort | tr '\n' ' ') == "c cpp java kt py3 " ]] || fail "compare/ holds $(ls "$package/compare")"
for extension in "${extensions[@]}"; do
  cmp -s "$package/compare/cpp" "$package/compare/$extension" || fail "compare/$extension is not the executable"
done
for input in "$package"/input/*; do
  [[ -f $package/output/$(basename "$input") ]] || fail "input/$(basename "$input") has no output"
done
for output in "$package"/output/*; do
  [[ -f $package/input/$(basename "$output") ]] || fail "output/$(basename "$output") has no input"
done

# One comparison as BOCA makes it; prints the exit code.
compare() {
  local team=$1 name=$2
  shift 2
  mkdir -p "$scratch/run"
  (cd "$scratch/run" && env -i PATH=/usr/bin:/bin "$@" ${run_under[@]+"${run_under[@]}"} "$package/compare/cpp" "$team" "$package/output/$name" \
    "$package/input/$name" >compout 2>&1)
  local status=$?
  iconv -f UTF-8 -t UTF-8 "$scratch/run/compout" >/dev/null 2>&1 || fail "$name: compout is not UTF-8"
  echo "$status"
}

printf 'x\n' >"$scratch/junk"
for input in "$package"/input/*; do
  name=$(basename "$input")
  [[ $(compare "$package/output/$name" "$name") == 4 ]] || fail "$name: the answer is not accepted: $(cat "$scratch/run/compout")"
  [[ $(compare "$scratch/junk" "$name") == 5 ]] || fail "$name: junk is not a presentation error: $(cat "$scratch/run/compout")"
done

# The rule is built in: a cut beside a square is wrong under the strict rule and right under
# the classic one, whatever the environment says.
printf '2 4\n0 0\n10 0\n10 10\n0 10\n' >"$package/input/beside"
printf '0 5 10 5\n' >"$package/output/beside"
printf '15 0 15 10\n' >"$scratch/beside"
for rule in "" CUTS_RULE=classic CUTS_RULE=bogus; do
  [[ $(compare "$scratch/beside" beside $rule) == "$beside_exit" ]] ||
    fail "cut beside the square ($rule): not $beside_exit: $(cat "$scratch/run/compout")"
done

echo "$(ls "$package/input" | wc -l) tests, $failures failures"
((failures == 0))
