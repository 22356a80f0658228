#!/usr/bin/env bash
# Each judge's import model refuses an upload with a fault planted in it, naming the fault:
#   planted_faults.sh <problem's upload root: <build>/problems/<name>> <cmake> <accepted solution>
# Every row below copies one upload, plants one fault (a shell command run in the copy's
# folder), runs that judge's model on it, and expects a failure whose text holds the row's
# words. The upload as built passes each model (the judge_import.* tests).
set -uo pipefail
if (($# != 3)); then
  echo "usage: $0 <problem's upload root> <cmake> <accepted solution>" >&2
  exit 2
fi
root=$(cd "$1" && pwd)
cmake=$2
solution=$3
name=$(basename "$root")
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# judge | the fault | the command that plants it (no "|" in it) | words of the model's complaint
rows=(
  "boca|no limits/|rm -r limits|invalid (4)"
  "boca|limits giving three lines|sed -i '\$d' limits/cpp|invalid (6)"
  "boca|a test without its answer|set -- output/* && rm \"\$1\"|has no output"
  "boca|no run/ script for Kotlin|rm run/kt|invalid (9)"
  "boca|problem.info without basename|sed -i '/^basename=/d' description/problem.info|no basename"
  "cms|task.yaml without a time limit|sed -i '/^time_limit:/d' $name/task.yaml|no time_limit"
  "cms|task.yaml without a memory limit|sed -i '/^memory_limit:/d' $name/task.yaml|no memory_limit"
  "cms|a test misnamed|mv $name/input/input0.txt $name/input/input00.txt|input/input00.txt is never read"
  "cms|input and output read from files|sed -i '/^infile:/d' $name/task.yaml|infile"
  "cms|public tests as a number|sed -i 's/^public_testcases: \"\\(.*\\)\"/public_testcases: \\1/' $name/task.yaml|no string"
  "cms|no checker|rm $name/check/checker|no executable check/checker"
  "ejudge|tests named 01.dat|cd $name/tests && for f in 0*; do mv \$f \${f#0}; done|finds no test"
  "ejudge|check_cmd naming a missing file|sed -i 's/^check_cmd = .*/check_cmd = \"check\"/' serve-problem.cfg|not an executable there"
  "ejudge|a test's answer missing|rm $name/tests/001.ans|has no answer"
  "ejudge|answers not passed to the checker|sed -i 's/^use_corr = 1/use_corr = 0/' serve-problem.cfg|use_corr is not 1"
  "domjudge|the package inside a folder|mkdir inner && mv problem.yaml data .timelimit inner/|no problem.yaml"
  "domjudge|a test without its answer|set -- data/secret/*.ans && rm \"\$1\"|has no .ans"
  "domjudge|no time limit|rm .timelimit|no .timelimit"
  "domjudge|no language among the flags|sed -i 's/ *lang=[a-z]*//' problem.yaml|name no language"
  "domjudge|a zip by CMake's own writer|touch ../cmake-zip|inconsistent"
)

# Unpacks or copies one judge's upload into `work`; packs it back into what the model takes,
# as the build zips (cmake/problem/zip.py), or by CMake's own writer where a row asks.
unpack() {
  rm -rf "$scratch/work" "$scratch/cmake-zip"
  mkdir "$scratch/work"
  case $1 in
    boca) (cd "$scratch/work" && "$cmake" -E tar xf "$root/boca/$name.zip") ;;
    domjudge) (cd "$scratch/work" && "$cmake" -E tar xf "$root/domjudge/$name.zip") ;;
    cms) cp -R "$root/cms/$name" "$scratch/work/" ;;
    ejudge) cp -R "$root/ejudge/." "$scratch/work/" ;;
  esac
}
zip_work() {
  rm -f "$scratch/$name.zip"
  local entries=()
  mapfile -t entries < <(cd "$scratch/work" && ls -A)
  if [[ -e $scratch/cmake-zip ]] || ! command -v python3 >/dev/null; then
    (cd "$scratch/work" && "$cmake" -E tar cf "$scratch/$name.zip" --format=zip -- "${entries[@]}")
  else
    (cd "$scratch/work" && python3 "$here/../../cmake/problem/zip.py" "$scratch/$name.zip" "${entries[@]}")
  fi
}
model() {
  case $1 in
    boca)
      zip_work
      "$here/boca.sh" "$scratch/$name.zip" "$cmake" "$solution" ;;
    domjudge)
      zip_work
      "$here/domjudge.sh" "$scratch/$name.zip" "$cmake" "$solution" ;;
    cms) "$here/cms.py" "$scratch/work/$name" "$solution" ;;
    ejudge) "$here/ejudge.sh" "$scratch/work" "$solution" ;;
  esac
}

for row in "${rows[@]}"; do
  IFS='|' read -r judge fault plant words <<<"$row"
  unpack "$judge"
  if ! (cd "$scratch/work" && eval "$plant"); then
    echo "FAIL: $judge, $fault: cannot plant it" >&2
    failures=$((failures + 1))
    continue
  fi
  output=$(model "$judge" 2>&1)
  status=$?
  if ((status == 0)) || [[ $output != *"$words"* ]]; then
    echo "FAIL: $judge, $fault: the model gave $status without \"$words\": $output" >&2
    failures=$((failures + 1))
  else
    echo "caught: $judge, $fault"
  fi
done
echo "${#rows[@]} planted faults, $failures not caught"
((failures == 0))
