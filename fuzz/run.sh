#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a fixed time on corpora seeded from the test
# cases. Fails on the first finding (a crash, a sanitizer report, a broken property, a
# time-out or running out of memory); the input that found it is kept in the findings
# folder (FUZZ_FINDINGS, default fuzz-findings/).
#   fuzz/run.sh [seconds per target, default 30] [target names, default: numbers run picture strict_order]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
shift || true
targets=("$@")
((${#targets[@]} > 0)) || targets=(numbers run picture strict_order)
findings="${FUZZ_FINDINGS:-fuzz-findings}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fuzz/make_seeds.sh "$work/run" "$work/numbers"
mkdir -p "$findings"
for target in "${targets[@]}"; do
  echo "fuzz_$target: $seconds s"
  mkdir -p "$work/$target"
  # A picture is drawn of a whole run: its inputs are laid out as the run target's.
  [[ $target != picture* ]] || cp -R "$work/run/." "$work/$target/"
  # The fuzzer's own status decides; its log is only summarised. A pipe into the filter
  # would hand the script the filter's status instead.
  status=0
  "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -max_len=4096 -close_fd_mask=2 \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work/$target" >"$work/log" 2>&1 ||
    status=$?
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb|==|SUMMARY|artifact_prefix|in (this|a fresh) process|SVG|HTML)|ERROR|crash|deadly' \
    "$work/log" || true
  if ((status != 0)); then
    echo "fuzz_$target: finding (exit code $status), input kept in $findings/" >&2
    exit 1
  fi
done
