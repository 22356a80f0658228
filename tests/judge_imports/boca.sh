#!/usr/bin/env bash
# A model of BOCA's autojudging taking a problem zip, written from its source
# (src/private/autojudging.php at BOCA commit 5a6232c7):
#   boca.sh <problem zip> <cmake> <accepted solution> [<wrong solution>...]
# Once per package (210-296): description/problem.info holds basename and fullname (221-229;
# src/fproblem.php 176-179); limits/ exists (231-237) and each file in it, run in limits/,
# exits 0 (243-259); for each language of a new contest (c cpp java kt py3) its limits give
# four numbers (312-319) and compile/, run/ and compare/ have its file (338-343, 421-426);
# every input/<test> has its output/<test>, or BOCA skips the test unsaid (574-576).
# Then, for each solution in a language this host compiles (C++, C, Python 3, Java), a run judged
# as BOCA judges it: compile/<ext> <source> <basename> <time> <memory> in the run's folder,
# and per test in sorted order run/<ext> <basename> <input> <time> <repetitions> <memory>
# <output> in a fresh folder, its standard output the team's output (345-501), then
# compare/<ext> <team output> <answer> <input> (504-573): 4 yes, 5 presentation error (the
# answer, though later tests are judged), 6 wrong answer. The accepted solution must be YES; each wrong one must not be.
# The sandbox is tests/judge_imports/safeexec-stand-in.sh. Prints each fault.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/model.sh"
model_start BOCA "<problem zip> <cmake>" -- "$@"
zip=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
cmake=$2
# The folders above a run's let its programs in, as BOCA's do: a sandbox that runs them as
# nobody reaches the sources by their full names.
chmod 755 "$scratch"
mkdir -p "$scratch/bin" "$scratch/problemdata"
cp "$here/safeexec-stand-in.sh" "$scratch/bin/safeexec"
export PATH=$scratch/bin:$PATH
package=$scratch/problemdata
(cd "$package" && "$cmake" -E tar xf "$zip") || { echo "BOCA: cannot unpack $zip" >&2; exit 1; }

info=$package/description/problem.info
basename=$(sed -n 's/^basename=//p' "$info" 2>/dev/null)
[[ -n $basename ]] || fault "problem package file is invalid (3): no basename in description/problem.info"
[[ -n $(sed -n 's/^fullname=//p' "$info" 2>/dev/null) ]] || fault "PROBLEM PACKAGE SEEMS INVALID: no fullname"
descfile=$(sed -n 's/^descfile=//p' "$info" 2>/dev/null)
[[ -z $descfile || -f $package/description/$descfile ]] || fault "descfile $descfile is not in description/"

declare -A limits
if [[ ! -d $package/limits ]]; then
  fault "problem package file is invalid (4): no limits/"
else
  for script in "$package"/limits/*; do
    chmod 0700 "$script"
    if ! output=$(cd "$package/limits" && "$script"); then
      fault "problem package file is invalid (5): limits/$(basename "$script") failed"
    fi
    limits[$(basename "$script")]=$(sed '/^[[:space:]]*$/d' <<<"$output")
  done
fi
number='^[[:space:]]*[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?[[:space:]]*$'
extensions=(c cpp java kt py3)
for extension in "${extensions[@]}"; do
  mapfile -t lines <<<"${limits[$extension]:-}"
  for line in 0 1 2 3; do
    [[ ${lines[line]:-} =~ $number ]] || { fault "problem package file is invalid (6): limits/$extension line $((line + 1))"; break; }
  done
  [[ -f $package/compile/$extension ]] || fault "compile script failed ($extension): no compile/$extension"
  [[ -f $package/run/$extension ]] || fault "problem package file is invalid (9): no run/$extension"
  [[ -f $package/compare/$extension ]] || fault "no compare/$extension"
done
inputs=()
for input in "$package"/input/*; do
  [[ -f $input ]] || continue
  name=$(basename "$input")
  inputs+=("$name")
  [[ -f $package/output/$name ]] || fault "input/$name has no output/$name: BOCA skips that test unsaid"
done
((${#inputs[@]} > 0)) || fault "problem package has no input files"
for output in "$package"/output/*; do
  [[ -f $package/input/$(basename "$output") ]] || fault "output/$(basename "$output") has no input: never judged"
done
((faults == 0)) || exit 1

# One run of `source`; prints BOCA's answer.
judge() {
  local source=$1 extension
  case $source in
    *.cpp | *.cc) extension=cpp ;;
    *.c) extension=c ;;
    *.py) extension=py3 ;;
    *.java) extension=java ;;
    *) echo "not compiled here"; return ;;
  esac
  mapfile -t lines <<<"${limits[$extension]}"
  local dir=$scratch/run
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$source" "$dir/"
  for part in compile run compare; do
    cp "$package/$part/$extension" "$scratch/$part-$extension"
    chmod 0700 "$scratch/$part-$extension"
  done
  if ! (cd "$dir" && "$scratch/compile-$extension" "$(basename "$source")" "$basename" "${lines[0]}" "${lines[2]}") \
    >"$scratch/compile.log" 2>&1; then
    echo "compile error: $(tail -n 3 "$scratch/compile.log")"
    return
  fi
  [[ -f $dir/$basename ]] || { echo "compile/$extension left no $basename"; return; }
  local name status answer=YES
  for name in $(printf '%s\n' "${inputs[@]}" | sort); do
    rm -rf "$dir/tmp"
    mkdir -m 0777 "$dir/tmp"
    cp "$dir/$basename" "$dir/tmp/"
    (cd "$dir/tmp" && "$scratch/run-$extension" "$basename" "$package/input/$name" "${lines[0]}" "${lines[1]}" \
      "${lines[2]}" "${lines[3]}") >"$dir/team-$name" 2>"$dir/run-errors"
    status=$?
    # A run script's exit as BOCA answers it (src/frun.php 1045-1119).
    case $status in
      0) ;;
      2 | 7 | 9) echo "NO - Runtime error (run exit $status) on $name"; return ;;
      3) echo "NO - Time limit exceeded on $name"; return ;;
      *) echo "contact staff (run exit $status) on $name: $(cat "$dir/run-errors")"; return ;;
    esac
    (cd "$dir" && ${run_under[@]+"${run_under[@]}"} "$scratch/compare-$extension" "$dir/team-$name" \
      "$package/output/$name" "$package/input/$name") >"$dir/compout" 2>&1
    status=$?
    case $status in
      4) ;;
      5) answer="NO - Presentation error on $name" ;;  # kept to the end, the later tests still judged (554-558)
      6) echo "NO - Wrong answer on $name: $(tail -n 1 "$dir/compout")"; return ;;
      *) echo "NO - Runtime error (compare exit $status) on $name: $(tail -n 1 "$dir/compout")"; return ;;
    esac
  done
  echo "$answer"
}

answer=$(judge "$accepted")
[[ $answer == YES ]] || fault "$(basename "$accepted"), the accepted solution: $answer"
for wrong in ${wrong[@]+"${wrong[@]}"}; do
  answer=$(judge "$wrong")
  [[ $answer == NO* ]] || fault "$(basename "$wrong"), a wrong solution: $answer"
done
echo "BOCA: ${#inputs[@]} tests, $faults faults"
((faults == 0))
