#!/usr/bin/env bash
# Measures the checker against what the machine cannot do faster, and prints each ratio.
#   bench/run.sh            (ROUNDS=N for more rounds; default 7)
# The console line's cost by locale alone: bench/console_cost.sh (valgrind only).
# Needs hyperfine, valgrind and /usr/bin/time (Debian packages hyperfine, valgrind, time)
# and Google Benchmark (libbenchmark-dev). Data goes to a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${ROUNDS:-7}"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
checker="$PWD/build/bench/checker/checker"
floor="$PWD/build/bench/bench/startup_floor"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
bench/generate.sh "$data"
small="$data/small"
test_args="$small/input.txt $small/correct.txt $small/answer.txt"

# Median of one command's hyperfine runs, in seconds.
median() { awk -F, -v row="$2" 'NR == row + 1 { print $4 }' "$1"; }

# Runs the baseline and the checker alternately, one hyperfine round each, and prints the
# median over the rounds of checker median / baseline median.
compare() {
  local label="$1" runs="$2" baseline="$3" candidate="$4" ratios=()
  for _ in $(seq "$rounds"); do
    hyperfine -N -w 3 -r "$runs" --export-csv "$data/round.csv" "$baseline" "$candidate" >/dev/null 2>&1
    ratios+=("$(awk -v a="$(median "$data/round.csv" 1)" -v b="$(median "$data/round.csv" 2)" 'BEGIN { printf "%.3f", b / a }')")
  done
  local sorted middle
  sorted=$(printf '%s\n' "${ratios[@]}" | sort -n)
  middle=$(printf '%s\n' "$sorted" | sed -n "$(((rounds + 1) / 2))p")
  printf '%-44s %s x   (rounds: %s)\n' "$label" "$middle" "$(echo $sorted | tr '\n' ' ')"
}

instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | awk '/Collected/ { print $4 }'
}

peak_kib() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -n 1; }

cat "$data/large.txt" >/dev/null  # into the page cache

echo "== wall time, median ratio checker / baseline"
compare "trailing 1 GiB of blanks vs cat" 5 "cat $data/large.txt" "$checker $small/input.txt $data/large.txt $small/answer.txt"
compare "start-up with a result file vs floor" 200 "$floor $test_args $data/floor.txt" "$checker $test_args $data/result.txt"
compare "start-up with the console line vs floor" 200 "$floor $test_args $data/floor.txt" "$checker $test_args"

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

echo "== micro benchmarks"
build/bench/bench/micro_bench --benchmark_min_time=0.2 2>/dev/null | grep -E '^(BlankSkip|Parse)'

if ((over_budget)); then
  echo "over budget: a run with a result file takes more than 1.5 x the floor's instructions" >&2
  exit 1
fi
