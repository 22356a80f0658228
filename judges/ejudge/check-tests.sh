#!/usr/bin/env bash
# Runs the checker on ejudge's tests as ejudge runs it for the problem section of
# docs/judges.md: check-tests.sh <the problem folder's tests/> <checker-ejudge executable>
#   <checker> <NNN>.dat <output> <NNN>.ans [<info file>] [<archive folder> <working folder>]
# with standard input from /dev/null, in a folder of its own, the environment EJUDGE=1 and
# the section's checker_env. Expected on every test: the answer as the output is OK (exit 0,
# with and without use_info's and use_tgz's arguments), a junk output a presentation error
# (exit 4) whose comment's first 120 bytes, as ejudge turns `"&<>` into `?`, name the token
# (or the extra data, where the test wants no cut).
set -uo pipefail

# A cross build's executable runs under its emulator: RUN_UNDER holds its words, "|" apart.
IFS='|' read -ra run_under <<<"${RUN_UNDER:-}"
if (($# != 2)); then
  echo "usage: $0 <tests folder> <checker-ejudge executable>" >&2
  exit 2
fi
tests=$(cd "$1" && pwd)
checker=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
printf 'params = 1\n' >"$scratch/001.inf"
mkdir "$scratch/tgz" "$scratch/work"
printf '<&"x"\n' >"$scratch/junk"

run() {
  (cd "$scratch/work" && env -i PATH=/usr/bin:/bin EJUDGE=1 CHECKLIB_LANG=en ${run_under[@]+"${run_under[@]}"} "$checker" "$@" </dev/null >"$scratch/out" 2>&1)
}

count=0
for dat in "$tests"/*.dat; do
  ans=${dat%.dat}.ans
  name=$(basename "$dat")
  count=$((count + 1))
  for extra in "" "$scratch/001.inf" "$scratch/tgz $scratch/work" "$scratch/001.inf $scratch/tgz $scratch/work"; do
    # shellcheck disable=SC2086
    run "$dat" "$ans" "$ans" $extra
    status=$?
    [[ $status == 0 ]] || fail "$name (extra: ${extra:-none}): the answer gives $status: $(cat "$scratch/out")"
  done
  run "$dat" "$scratch/junk" "$ans"
  status=$?
  comment=$(tr '"&<>' '????' <"$scratch/out" | head -c 120)
  # The token, as ejudge shows it; or, where the test wants no cuts, the extra data.
  [[ $status == 4 && ($comment == 'Instead of ????x?? a real number was expected'* ||
    $comment == 'Extra data in the output file'*) ]] || fail "$name: junk gives $status, comment: $comment"
done
((count > 0)) || fail "no tests in $tests"
echo "$count tests, $failures failures"
((failures == 0))
