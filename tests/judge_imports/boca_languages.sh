#!/usr/bin/env bash
# BOCA's compile/ and run/ scripts of the average problem's zip, for each language this host
# has the tools of, judged by the model of BOCA's autojudging (boca.sh):
#   boca_languages.sh <average.zip> <cmake>
# The average solutions in C, Python 3 and Java (its class not named after the problem) must be
# YES; a Python 3 program that exits with 3 a runtime error. A language whose compiler is
# missing here is skipped, saying so; with none of them here the test is skipped (77).
set -uo pipefail
if (($# != 2)); then
  echo "usage: $0 <average.zip> <cmake>" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
solutions=$here/average-in-other-languages
failures=0
judged=0
for row in "gcc|average.c|" "python3|average.py|crash.py" "javac|Mean.java|"; do
  IFS='|' read -r tool accepted wrong <<<"$row"
  if ! command -v "$tool" >/dev/null || { [[ $tool == javac ]] && ! command -v jar >/dev/null; }; then
    echo "skipped: no $tool here for $accepted"
    continue
  fi
  judged=$((judged + 1))
  "$here/boca.sh" "$1" "$2" "$solutions/$accepted" ${wrong:+"$solutions/$wrong"} || failures=$((failures + 1))
done
((judged > 0)) || exit 77
((failures == 0))
