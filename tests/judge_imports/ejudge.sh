#!/usr/bin/env bash
# A model of ejudge taking a problem folder and its serve.cfg section, written from ejudge's
# source (commit d1212268):
#   ejudge.sh <folder holding serve-problem.cfg and the problem folder> <accepted solution> [<wrong solution>...]
# The section as serve.cfg reads it (lib/prepare.c's table: short_name 516, internal_name
# 521, use_stdin and use_stdout 396-397, test_pat 579, corr_pat 580, use_corr 429,
# check_cmd 567, checker_env 553, time_limit_millis 410, max_vm_size 498) under the advanced
# layout: the problem's files in problems/<internal_name>/ (lib/prepare.c 6976-7041), its
# tests in tests/ there, numbered from 1 by test_pat, the answers by corr_pat, as many of
# each (lib/serve_2.c 2595-2608), no test file the patterns miss; check_cmd, a name without
# a folder, the file problems/<internal_name>/<check_cmd>, executable (serve_2.c 2644-2658).
# Then each solution, compiled here, run on every test, and judged as ejudge runs the checker
# (lib/run_common.c 2744-2872): <check_cmd> <test> <output> <answer> with standard input
# /dev/null, in a folder of its own, the environment EJUDGE=1 and checker_env; 0 OK, 4 or 2
# presentation error, 5 or 1 wrong answer, anything else "check failed". The accepted
# solution must be OK on every test, each wrong one not. Prints each fault.
source "$(dirname "$0")/model.sh"
model_start ejudge "<ejudge upload folder>" -- "$@"
upload=$(cd "$1" && pwd)
section=$upload/serve-problem.cfg
[[ -f $section ]] || { echo "ejudge: no serve-problem.cfg in $upload" >&2; exit 1; }
[[ $(head -n 1 "$section") == "[problem]" ]] || fault "the section does not start with [problem]"
# A key's value, its quotes taken off.
value() { sed -n "s/^$1[[:space:]]*=[[:space:]]*//p" "$section" | tail -n 1 | sed 's/^"\(.*\)"$/\1/'; }
for key in short_name internal_name test_pat corr_pat check_cmd time_limit_millis max_vm_size; do
  [[ -n $(value $key) ]] || fault "the section sets no $key"
done
for key in use_stdin use_stdout use_corr; do
  [[ $(value $key) == 1 ]] || fault "$key is not 1"
done
name=$(value internal_name)
problem=$upload/$name
[[ -d $problem/tests ]] || fault "no problems/$name/tests/"
check_cmd=$(value check_cmd)
[[ $check_cmd != */* ]] || fault "check_cmd $check_cmd names a folder"
[[ -f $problem/$check_cmd && -x $problem/$check_cmd ]] || fault "check_cmd names problems/$name/$check_cmd, which is not an executable there"
((faults == 0)) || exit 1

# The tests as ejudge numbers them: from 1 while the pattern names a file.
test_pat=$(value test_pat)
corr_pat=$(value corr_pat)
tests=()
declare -A used
for ((number = 1; ; number++)); do
  # shellcheck disable=SC2059
  test=$(printf "$test_pat" "$number")
  [[ -f $problem/tests/$test ]] || break
  # shellcheck disable=SC2059
  corr=$(printf "$corr_pat" "$number")
  [[ -f $problem/tests/$corr ]] || fault "test $test has no answer $corr"
  tests+=("$number")
  used[$test]=1
  used[$corr]=1
done
((${#tests[@]} > 0)) || fault "test_pat $test_pat finds no test in problems/$name/tests/"
for file in "$problem"/tests/*; do
  [[ -n ${used[$(basename "$file")]:-} ]] || fault "tests/$(basename "$file") is not a test $test_pat or answer $corr_pat finds"
done
((faults == 0)) || exit 1

environment=(EJUDGE=1)
checker_env=$(value checker_env)
[[ -z $checker_env ]] || environment+=("$checker_env")

# One solution's verdict.
judge() {
  g++ -std=gnu++20 -O2 -o "$scratch/program" "$1" || { echo "compile error"; return; }
  local number test corr status
  for number in "${tests[@]}"; do
    # shellcheck disable=SC2059
    test=$problem/tests/$(printf "$test_pat" "$number")
    # shellcheck disable=SC2059
    corr=$problem/tests/$(printf "$corr_pat" "$number")
    "$scratch/program" <"$test" >"$scratch/output" 2>/dev/null || { echo "run-time error on test $number"; return; }
    rm -rf "$scratch/check"
    mkdir "$scratch/check"
    (cd "$scratch/check" && env -i PATH=/usr/bin:/bin "${environment[@]}" ${run_under[@]+"${run_under[@]}"} \
      "$problem/$check_cmd" "$test" "$scratch/output" "$corr" </dev/null >"$scratch/report" 2>&1)
    status=$?
    case $status in
      0) ;;
      1 | 5) echo "wrong answer on test $number: $(head -c 120 "$scratch/report")"; return ;;
      2 | 4) echo "presentation error on test $number: $(head -c 120 "$scratch/report")"; return ;;
      *) echo "check failed ($status) on test $number: $(head -c 200 "$scratch/report")"; return ;;
    esac
  done
  echo OK
}
verdict=$(judge "$accepted")
[[ $verdict == OK ]] || fault "$(basename "$accepted"), the accepted solution: $verdict"
for wrong in ${wrong[@]+"${wrong[@]}"}; do
  verdict=$(judge "$wrong")
  [[ $verdict == "wrong answer"* || $verdict == "presentation error"* ]] || fault "$(basename "$wrong"), a wrong solution: $verdict"
done
echo "ejudge: ${#tests[@]} tests, $faults faults"
((faults == 0))
