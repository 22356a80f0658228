#!/usr/bin/env bash
# problemtools' verifyproblem on the package as built, every part, requiring 0 errors:
#   run-verifyproblem.sh <package folder> <source tree>
# and, for a package built for the strict rule, on it as the classic rule's build makes it
# (-DPOLYGONCUTS_RULE=classic: rule=classic among the flags, each statement inputting
# rule-classic.<language> in place of rule-strict.<language>), which must verify too.
# The tool is the command named by $VERIFYPROBLEM (words split as the shell splits them), else
# <source tree>/../shared/tools/verifyproblem.sh. Without either it says so and exits 77, which
# the test registers as its skip code. verifyproblem writes beside the package it checks, so it
# checks a copy.
set -uo pipefail
package=$(cd "$1" && pwd)
source_tree=$(cd "$2" && pwd)
if [[ -n ${VERIFYPROBLEM:-} ]]; then
  read -r -a tool <<<"$VERIFYPROBLEM"
elif [[ -x $source_tree/../shared/tools/verifyproblem.sh ]]; then
  tool=("$source_tree/../shared/tools/verifyproblem.sh")
else
  echo "skipped: no verifyproblem (set VERIFYPROBLEM, or put the tool at $source_tree/../shared/tools/verifyproblem.sh)"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
name=$(basename "$package")

# verifyproblem on one copy; its summary must count 0 errors.
verify() {
  "${tool[@]}" "$1" >"$scratch/log" 2>&1
  local status=$?
  cat "$scratch/log"
  local last
  last=$(grep -E ' tested: [0-9]+ errors?, [0-9]+ warnings?$' "$scratch/log" | tail -n 1)
  if [[ -z $last ]]; then
    echo "FAIL: verifyproblem (exit $status) gave no summary line$2"
    exit 1
  fi
  [[ $last == *" tested: 0 errors,"* && $status == 0 ]] || { echo "FAIL: $last (exit $status)$2"; exit 1; }
}

mkdir "$scratch/built"
cp -R "$package" "$scratch/built/"
verify "$scratch/built/$name" ""

grep -q '^validator_flags:.*rule=strict' "$package/problem.yaml" || exit 0
mkdir "$scratch/classic"
cp -R "$package" "$scratch/classic/"
classic=$scratch/classic/$name
sed -i '/^validator_flags:/s/rule=strict/rule=classic/' "$classic/problem.yaml"
for statement in "$classic"/problem_statement/problem.*.tex; do
  language=${statement%.tex}
  language=${language##*.}
  strict_input="\\input{rule-strict.$language}"
  grep -qxF "$strict_input" "$statement" || { echo "FAIL: $(basename "$statement") does not input rule-strict.$language"; exit 1; }
  text=$(<"$statement")
  printf '%s\n' "${text//"$strict_input"/"\\input{rule-classic.$language}"}" >"$statement"
done
echo "--- the package as the classic rule's build makes it"
verify "$classic" " (the package as the classic rule's build makes it)"
