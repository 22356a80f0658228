#!/usr/bin/env bash
# The picture tool's cost against the checker's own run on the largest test (bench/largest_test.sh:
# 50 vertices, 50 cuts, accepted, every piece drawn and labelled): wall time by hyperfine in
# paired rounds (bench/compare.sh), and instructions by callgrind. The bounds: the SVG within
# 2x the checker's wall time and 6x its instructions; the script fails when the instructions
# exceed theirs (the count is exact, the wall time only reported: a shared machine spreads it).
#   bench/picture_cost.sh   (ROUNDS=N for more rounds; default 7)
# Needs hyperfine and valgrind. Like is compared with like (docs/performance.md): both
# programs are copies made with cp, and every file goes to tmpfs where there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${ROUNDS:-7}"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
data=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$data"' EXIT
cp build/bench/checker/checker build/bench/picture/picture "$data/"
checker="$data/checker"
picture="$data/picture"
test="$data/test"
bench/largest_test.sh "$test"
(cd "$test" && "$checker" input.txt output.txt answer.txt result.txt >/dev/null 2>&1) || true
grep -q "ok" "$test/result.txt" || { echo "the largest test is not accepted: $(cat "$test/result.txt")" >&2; exit 1; }

source bench/compare.sh
compare "picture SVG, largest test / checker, wall (bound 2 x)" 40 \
  "$checker $test/input.txt $test/output.txt $test/answer.txt" \
  "$picture $test/input.txt $test/output.txt $test/picture.svg"

checkerCount=$(instructions "$checker" "$test/input.txt" "$test/output.txt" "$test/answer.txt")
pictureCount=$(instructions "$picture" "$test/input.txt" "$test/output.txt" "$test/picture.svg")
ratio=$(awk -v a="$checkerCount" -v b="$pictureCount" 'BEGIN { printf "%.2f", b / a }')
printf '%-52s %s x   (%s / %s instructions)\n' "picture SVG, largest test / checker, instructions (bound 6 x)" \
  "$ratio" "$pictureCount" "$checkerCount"
awk -v r="$ratio" 'BEGIN { exit !(r <= 6) }' || { echo "the picture takes more than 6 times the checker's instructions" >&2; exit 1; }
