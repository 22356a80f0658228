#!/usr/bin/env bash
# Writes the cut checker's largest test into a folder: a regular 50-gon of radius 1000 and
# 50 horizontal chords across it, K = 51 (accepted: every piece drawn and labelled), as
# input.txt, output.txt and an empty answer.txt.
#   bench/largest_test.sh <folder>
set -euo pipefail
folder="$1"
mkdir -p "$folder"
awk -v folder="$folder" 'BEGIN {
  n = 50; pi = atan2(0, -1); r = 1000
  printf "51 %d\n", n > (folder "/input.txt")
  for (i = 0; i < n; ++i) { x[i] = r * cos(2 * pi * i / n); y[i] = r * sin(2 * pi * i / n);
                            printf "%.17g %.17g\n", x[i], y[i] > (folder "/input.txt") }
  for (k = 0; k < 50; ++k) {
    c = -950 + k * 38.5; found = 0
    for (i = 0; i < n; ++i) {
      j = (i + 1) % n
      if ((y[i] - c) * (y[j] - c) < 0) { t = (c - y[i]) / (y[j] - y[i]); end[found++] = x[i] + (x[j] - x[i]) * t }
    }
    printf "%.17g %.17g %.17g %.17g\n", end[0], c, end[1], c > (folder "/output.txt")
  }
}'
: > "$folder/answer.txt"
