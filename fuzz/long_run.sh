#!/usr/bin/env bash
# The long fuzzing runs, by hand (CI runs fuzz/run.sh for a short time instead): one target on
# parallel workers that share one corpus, kept between runs and seeded from the test cases.
# Each worker runs the given number of executions, or for the given seconds; the script then
# prints the executions summed over the workers and the wall time, and fails when any worker
# made a finding (its input is kept in <folder>/findings/).
#   fuzz/long_run.sh <target> <workers> <executions per worker, or seconds as 1200s> [libFuzzer options]
# The folder is FUZZ_LONG, default fuzz-long/ (corpus/<target>, logs/<target>, findings).
set -euo pipefail
cd "$(dirname "$0")/.."
(($# >= 3)) || { echo "usage: fuzz/long_run.sh <numbers|run|picture> <workers> <executions|seconds s> [options]" >&2; exit 2; }
target=$1
workers=$2
amount=$3
shift 3
options=("$@")
folder="${FUZZ_LONG:-fuzz-long}"
case "$amount" in
  *s) limit=(-max_total_time="${amount%s}") ;;
  *) limit=(-runs="$amount") ;;
esac
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null

corpus="$folder/corpus/$target"
if [ ! -d "$corpus" ]; then
  seeds=$(mktemp -d)
  fuzz/make_seeds.sh "$seeds/run" "$seeds/numbers"
  # A picture is drawn of a whole run: its inputs are laid out as the run target's.
  mkdir -p "$corpus"
  cp -R "$seeds/${target/picture/run}/." "$corpus/"
  rm -rf "$seeds"
fi
logs="$folder/logs/$target"
findings="$folder/findings"
mkdir -p "$logs" "$findings"
rm -f "$logs"/worker-*.log

started=$(date +%s)
pids=()
for ((worker = 1; worker <= workers; ++worker)); do
  "build/fuzz/fuzz/fuzz_$target" "${limit[@]}" "${options[@]}" -max_len=4096 -close_fd_mask=2 -print_final_stats=1 \
    -artifact_prefix="$findings/" "$corpus" >"$logs/worker-$worker.log" 2>&1 &
  pids+=($!)
done
failed=0
for ((worker = 1; worker <= workers; ++worker)); do
  status=0
  wait "${pids[worker - 1]}" || status=$?
  if ((status != 0)); then
    echo "fuzz_$target worker $worker: finding (exit code $status), see $logs/worker-$worker.log" >&2
    failed=1
  fi
done
seconds=$(($(date +%s) - started))

# A worker that stopped on a finding prints no final statistics: its last status line counts.
executions=0
for log in "$logs"/worker-*.log; do
  count=$(grep -oP '^stat::number_of_executed_units: \K[0-9]+' "$log" ||
    grep -oP '^#\K[0-9]+' "$log" | tail -1 || echo 0)
  executions=$((executions + count))
done
echo "fuzz_$target: $executions executions on $workers workers in $seconds s"
grep -h -E '^(==|SUMMARY|artifact_prefix|in (this|a fresh) process)|ERROR|deadly' "$logs"/worker-*.log || true
exit "$failed"
