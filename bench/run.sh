#!/usr/bin/env bash
# Measures the checker against what the machine cannot do faster, and prints each ratio.
#   bench/run.sh            (ROUNDS=N for more rounds; default 7)
# The console line's cost by locale alone: bench/console_cost.sh (valgrind only).
# Needs hyperfine, valgrind and /usr/bin/time (Debian packages hyperfine, valgrind, time)
# and Google Benchmark (libbenchmark-dev); strace adds a column where it is installed. Data
# goes to a temporary folder. The start-up of every executable alone: bench/startup.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${ROUNDS:-7}"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
checker="$PWD/build/bench/checker/checker"
kattis="$PWD/build/bench/checker/checker-kattis"
compare_reals="$PWD/build/bench/examples/compare-reals/compare-reals"
floor="$PWD/build/bench/bench/startup_floor"
strtold_floor="$PWD/build/bench/bench/strtold_floor"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
bench/generate.sh "$data"
mkdir -p "$data/feedback"
small="$data/small"
test_args="$small/input.txt $small/correct.txt $small/answer.txt"

source bench/compare.sh

peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

cat "$data/large.txt" "$data/reals.txt" >/dev/null  # into the page cache

echo "== wall time, median ratio checker / baseline"
compare "trailing 1 GiB of blanks vs cat" 5 "cat $data/large.txt" "$checker $small/input.txt $data/large.txt $small/answer.txt"
# Through a pipe: cat | cat is what the default 64 KiB pipe allows; the checker enlarges it.
compare "1 GiB through a pipe vs cat | cat (both via sh)" 5 "cat $data/large.txt | cat > /dev/null" \
  "cat $data/large.txt | $checker $small/input.txt /dev/stdin $small/answer.txt $data/result.txt" --shell=sh
compare "1 GiB on Kattis standard input vs cat | cat" 5 "cat $data/large.txt | cat > /dev/null" \
  "cat $data/large.txt | $kattis $small/input.txt $small/answer.txt $data/feedback/" --shell=sh
compare "start-up with a result file vs floor" 200 "$floor $test_args $data/floor.txt" "$checker $test_args $data/result.txt"
compare "start-up with the console line vs floor" 200 "$floor $test_args $data/floor.txt" "$checker $test_args"
# A setter's checker on 10^7 reals (the file as output and as answer) against a C loop that
# converts the same two files with strtold, having read them whole first.
compare "compare-reals, 10^7 reals vs strtold loop" 3 "$strtold_floor $data/reals-input.txt $data/reals.txt $data/reals.txt" \
  "$compare_reals $data/reals-input.txt $data/reals.txt $data/reals.txt $data/result.txt"
compare "compare-reals-kattis, 10^7 reals vs strtold loop" 3 \
  "$strtold_floor $data/reals-input.txt $data/reals.txt $data/reals.txt < $data/reals.txt" \
  "$compare_reals-kattis $data/reals-input.txt $data/reals.txt $data/feedback/ < $data/reals.txt" --shell=sh

echo "== instructions (callgrind)"
base=$(instructions "$floor" $test_args "$data/floor.txt")
with_file=$(instructions "$checker" $test_args "$data/result.txt")
console=$(instructions "$checker" $test_args)
console_c=$(LC_ALL=C instructions "$checker" $test_args)
ratio() { awk -v a="$base" -v b="$1" 'BEGIN { printf "%.2f", b / a }'; }
printf '%-44s %s\n' "floor" "$base"
printf '%-44s %s (%s x)\n' "checker, result file" "$with_file" "$(ratio "$with_file")"
printf '%-44s %s (%s x)\n' "checker, console line, LANG=${LANG:-unset}" "$console" "$(ratio "$console")"
printf '%-44s %s (%s x)\n' "checker, console line, LC_ALL=C" "$console_c" "$(ratio "$console_c")"
echo "== the console line against the result file, by locale (callgrind)"
bench/console_cost.sh "$checker" "$small"
# The budget of a typical run: at most 1.5 times the floor's instructions.
over_budget=$(awk -v a="$base" -v b="$with_file" 'BEGIN { print (b > 1.5 * a) ? 1 : 0 }')

echo "== peak resident memory (KiB)"
printf '%-44s %s\n' "floor, small test" "$(peak_kib "$floor" $test_args "$data/floor.txt")"
printf '%-44s %s\n' "checker, small test" "$(peak_kib "$checker" $test_args "$data/result.txt")"
printf '%-44s %s\n' "checker, 1 GiB output" "$(peak_kib "$checker" "$small/input.txt" "$data/large.txt" "$small/answer.txt" "$data/result.txt")"
printf '%-44s %s\n' "checker, 1 GiB output through a pipe" "$(peak_kib "$checker" "$small/input.txt" /dev/stdin "$small/answer.txt" "$data/result.txt" < <(cat "$data/large.txt"))"
printf '%-44s %s\n' "compare-reals, 10^7 reals" "$(peak_kib "$compare_reals" "$data/reals-input.txt" "$data/reals.txt" "$data/reals.txt" "$data/result.txt")"

echo "== start-up of every executable"
bench/startup.sh "$PWD/build/bench" "$data"

echo "== micro benchmarks"
build/bench/bench/micro_bench --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BlankSkip|Parse)'

if ((over_budget)); then
  echo "over budget: a run with a result file takes more than 1.5 x the floor's instructions" >&2
  exit 1
fi
