# Paired wall-time rounds and instruction counts, sourced by the bench scripts (-i: a protocol's accepting exit
# code may be non-zero, 42 for Kattis). Each round runs the baseline and the
# candidate alternately under hyperfine; a row is the median over the rounds of candidate
# median / baseline median, so that a machine that speeds up or slows down between rounds
# moves both. Needs: $data (a scratch folder) and $rounds.

# Median of one command's hyperfine runs, in seconds.
median() { awk -F, -v row="$2" 'NR == row + 1 { print $4 }' "$1"; }
minimum() { awk -F, -v row="$2" 'NR == row + 1 { print $7 }' "$1"; }

# compare LABEL RUNS BASELINE CANDIDATE [hyperfine options...]
# Prints the median ratio and, beside it, the same of the fastest runs (min / min), which a
# loaded machine disturbs less: waiting for a processor only ever adds.
compare() {
  local label="$1" runs="$2" baseline="$3" candidate="$4" ratios=() fastest=()
  shift 4
  for _ in $(seq "$rounds"); do
    hyperfine -i "${@:--N}" -w 3 -r "$runs" --export-csv "$data/round.csv" "$baseline" "$candidate" >/dev/null 2>&1
    ratios+=("$(awk -v a="$(median "$data/round.csv" 1)" -v b="$(median "$data/round.csv" 2)" 'BEGIN { printf "%.3f", b / a }')")
    fastest+=("$(awk -v a="$(minimum "$data/round.csv" 1)" -v b="$(minimum "$data/round.csv" 2)" 'BEGIN { printf "%.3f", b / a }')")
  done
  local sorted
  sorted=$(printf '%s\n' "${ratios[@]}" | sort -n)
  printf '%-52s %s x  fastest %s x   (rounds: %s)\n' "$label" "$(middle_of "${ratios[@]}")" "$(middle_of "${fastest[@]}")" \
    "$(echo $sorted | tr '\n' ' ')"
}

# Instructions a command executes (callgrind: the same count for the same binary and input,
# whatever else the machine is doing).
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" 2>&1 >/dev/null | awk '/Collected/ { print $4 }'
}

# The middle of the values given.
middle_of() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

# The median wall time of one command over the rounds' runs, in microseconds.
time_us() {
  hyperfine -i -N -w 3 -r "$2" --export-csv "$data/single.csv" "$1" >/dev/null 2>&1
  awk -v t="$(median "$data/single.csv" 1)" 'BEGIN { printf "%.0f", t * 1e6 }'
}
