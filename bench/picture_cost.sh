#!/usr/bin/env bash
# The picture tool's cost against the checker's own run on the largest test (50 vertices,
# 50 cuts, accepted, every piece drawn and labelled): wall time by hyperfine in alternating
# rounds, and instructions by callgrind. The bound: the SVG within 5x the checker's run.
#   bench/picture_cost.sh   (ROUNDS=N for more rounds; default 7)
# Needs hyperfine and valgrind. Data goes to a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
rounds="${ROUNDS:-7}"

cmake --preset bench >/dev/null
cmake --build --preset bench >/dev/null
checker="$PWD/build/bench/checker/checker"
picture="$PWD/build/bench/picture/picture"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# A regular 50-gon of radius 1000 and 50 horizontal chords across it, K = 51.
awk 'BEGIN {
  n = 50; pi = atan2(0, -1); r = 1000
  printf "51 %d\n", n > "'"$data"'/input.txt"
  for (i = 0; i < n; ++i) { x[i] = r * cos(2 * pi * i / n); y[i] = r * sin(2 * pi * i / n);
                            printf "%.17g %.17g\n", x[i], y[i] > "'"$data"'/input.txt" }
  for (k = 0; k < 50; ++k) {
    c = -950 + k * 38.5; found = 0
    for (i = 0; i < n; ++i) {
      j = (i + 1) % n
      if ((y[i] - c) * (y[j] - c) < 0) { t = (c - y[i]) / (y[j] - y[i]); end[found++] = x[i] + (x[j] - x[i]) * t }
    }
    printf "%.17g %.17g %.17g %.17g\n", end[0], c, end[1], c > "'"$data"'/output.txt"
  }
}'
: > "$data/answer.txt"
(cd "$data" && "$checker" input.txt output.txt answer.txt result.txt >/dev/null 2>&1) || true
grep -q "ok" "$data/result.txt" || { echo "the largest test is not accepted: $(cat "$data/result.txt")" >&2; exit 1; }

source bench/compare.sh
compare "picture SVG, largest test / checker, wall (bound 5 x)" 40 \
  "$checker $data/input.txt $data/output.txt $data/answer.txt" \
  "$picture $data/input.txt $data/output.txt $data/picture.svg"

checkerCount=$(instructions "$checker" "$data/input.txt" "$data/output.txt" "$data/answer.txt")
pictureCount=$(instructions "$picture" "$data/input.txt" "$data/output.txt" "$data/picture.svg")
printf '%-52s %s x   (%s / %s instructions)\n' "picture SVG, largest test / checker, instructions" \
  "$(awk -v a="$checkerCount" -v b="$pictureCount" 'BEGIN { printf "%.2f", b / a }')" "$pictureCount" "$checkerCount"
