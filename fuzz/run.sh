#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a fixed time on corpora seeded from the test
# cases. Fails on the first finding; the input that found it is left in fuzz-findings/.
#   fuzz/run.sh [seconds per target, default 30]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
fuzz/make_seeds.sh "$corpus/run" "$corpus/numbers"
mkdir -p fuzz-findings
for target in numbers run; do
  echo "fuzz_$target: $seconds s"
  build/fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=4096 -close_fd_mask=2 \
    -artifact_prefix=fuzz-findings/ -print_final_stats=1 "$corpus/$target" 2>&1 |
    grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|==|SUMMARY|artifact_prefix)|ERROR|crash|deadly' || true
  test "${PIPESTATUS[0]}" -eq 0
done
