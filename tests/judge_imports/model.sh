# What every shell model of a judge's import starts with (sourced): model_start <judge's name>
# <the arguments before the solutions, as a usage text> -- "$@" checks the count, and gives
# `scratch` (removed at exit), `fault` (prints one, counts it in `faults`), `run_under` (a
# cross build's emulator, RUN_UNDER's words "|" apart), `accepted`, the first solution, and
# `wrong`, the rest. The caller reads its own arguments before the solutions as "$1" on.
set -uo pipefail
model_start() {
  model_name=$1
  local usage=$2 count
  count=$(tr -cd '<' <<<"$usage" | wc -c)  # one <argument> each
  shift 3
  if (($# < count + 1)); then
    echo "usage: $0 $usage <accepted solution> [<wrong solution>...]" >&2
    exit 2
  fi
  accepted=${*:count+1:1}
  wrong=("${@:count+2}")
  IFS='|' read -ra run_under <<<"${RUN_UNDER:-}"
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  faults=0
}
fault() {
  echo "$model_name: $*" >&2
  faults=$((faults + 1))
}
