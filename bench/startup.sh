#!/usr/bin/env bash
# The start-up of every executable against the floor (bench/floor.c), on a typical test:
# the CPUID and SYSCALL instructions one run executes (bench/count_instructions.c steps it
# under ptrace; strace's count beside it where strace is installed) and the wall time.
#   bench/startup.sh BUILD_FOLDER DATA_FOLDER      (bench/run.sh runs it; ROUNDS=N rounds)
# DATA_FOLDER is bench/generate.sh's. Like is compared with like: every program timed is a
# copy made with cp (a binary as the linker wrote it starts slower), and result files go to a
# tmpfs folder where there is one (creating a file on ext4 mounted with discard costs more
# than the whole run); the last rows measure both effects.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
data="$2"
rounds="${ROUNDS:-7}"
source "$here/compare.sh"

small="$data/small"
programs="$data/programs"
results=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d -p "$data")
trap 'rm -rf "$results"' EXIT
mkdir -p "$programs" "$data/reals" "$results/feedback"
printf '1\n' >"$data/reals/input.txt"
printf '1.5 -2.25e3\n' >"$data/reals/output.txt"
cp "$data/reals/output.txt" "$data/reals/answer.txt"

# The executables, each with the command line its judging system gives on the typical test;
# "<" marks the file it reads on standard input.
executables=(checker checker-strict checker-kattis checker-kattis-strict checker-cms checker-cms-strict
  checker-ejudge checker-ejudge-strict checker-boca checker-boca-strict
  compare-reals compare-reals-kattis compare-reals-cms compare-reals-ejudge compare-reals-boca)
arguments() {
  local name="$1" folder="$small" output=correct.txt
  if [[ "$name" == compare-reals* ]]; then folder="$data/reals" output=output.txt; fi
  local in="$folder/input.txt" out="$folder/$output" ans="$folder/answer.txt"
  case "$name" in
    *-kattis*) echo "$in $ans $results/feedback/ < $out" ;;
    *-cms*) echo "$in $ans $out" ;;
    *-ejudge*) echo "$in $out $ans" ;;
    *-boca*) echo "$out $ans $in" ;;
    *) echo "$in $out $ans $results/result.txt" ;;
  esac
}
location() {
  case "$1" in
    compare-reals*) echo "$build/examples/compare-reals/$1" ;;
    startup_floor) echo "$build/bench/$1" ;;
    *) echo "$build/checker/$1" ;;
  esac
}
for name in startup_floor "${executables[@]}"; do cp "$(location "$name")" "$programs/$name"; done
floor_line="$programs/startup_floor $small/input.txt $small/correct.txt $small/answer.txt $results/floor.txt"

# "CPUIDs SYSCALLs" of one run (and strace's count of system calls, where it is installed).
counts() {
  local line="$1" steps strace_total="-"
  steps=$(eval "$build/bench/count_instructions $line" 2>&1 >/dev/null | tail -n 1)
  if command -v strace >/dev/null; then
    strace_total=$(eval "strace -f -c -o $results/strace.txt $line" >/dev/null 2>&1; awk '$NF == "total" { print $4 }' "$results/strace.txt")
  fi
  read -r cpuid syscalls _ <<<"$steps"
  printf '%-30s %6s %9s %8s\n' "$2" "$cpuid" "$syscalls" "$strace_total"
}

echo "== start-up instructions a run (ptrace stepping): CPUID, SYSCALL; strace -c total"
printf '%-30s %6s %9s %8s\n' "" CPUID SYSCALL strace
counts "$floor_line" "floor"
for name in "${executables[@]}"; do counts "$programs/$name $(arguments "$name")" "$name"; done

printf '%-30s %s us\n' "one CPUID costs" "$("$build/bench/cpuid_cost")"

echo "== start-up wall time, median ratio executable / floor"
for name in "${executables[@]}"; do
  line="$programs/$name $(arguments "$name")"
  if [[ "$line" == *"<"* ]]; then
    # Standard input needs a shell: both run under it, hyperfine subtracting its start.
    compare "$name vs floor (both through sh)" 200 "$floor_line < $small/correct.txt" "$line" --shell=sh
  else
    compare "$name vs floor" 200 "$floor_line" "$line"
  fi
done

echo "== comparing like with like"
checker_args="$small/input.txt $small/correct.txt $small/answer.txt $results/result.txt"
compare "checker as linked vs its copy (copy = 1)" 200 "$programs/checker $checker_args" "$(location checker) $checker_args"
if [[ "$results" == /dev/shm/* ]]; then
  on_disk="$data/floor.txt"
  compare "floor, result file in $(df --output=fstype "$data" | tail -n 1) ($data) vs tmpfs" 200 "$floor_line" "$programs/startup_floor $small/input.txt $small/correct.txt $small/answer.txt $on_disk"
  shm=$(time_us "$floor_line" 300)
  disk=$(time_us "$programs/startup_floor $small/input.txt $small/correct.txt $small/answer.txt $on_disk" 300)
  printf '%-52s %s us vs %s us\n' "floor, result file on disk vs tmpfs (median)" "$disk" "$shm"
  grep -E " $(df --output=target "$data" | tail -n 1) " /proc/mounts | awk '{ printf "%-52s %s %s\n", "  the data folder'"'"'s mount", $3, $4 }'
fi
