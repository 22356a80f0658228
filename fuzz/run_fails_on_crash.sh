#!/usr/bin/env bash
# Shows that fuzz/run.sh fails on a finding: runs it on a target that crashes at once and
# expects a failing exit status and the crashing input kept in the findings folder.
set -euo pipefail
cd "$(dirname "$0")/.."
findings=$(mktemp -d)
trap 'rm -rf "$findings"' EXIT
if FUZZ_FINDINGS="$findings" fuzz/run.sh 10 planted_crash; then
  echo "FAILED: fuzz/run.sh passed a target that crashes on every input" >&2
  exit 1
fi
if ! compgen -G "$findings/crash-*" >/dev/null; then
  echo "FAILED: fuzz/run.sh failed, but kept no crashing input (did the build fail?)" >&2
  exit 1
fi
echo "fuzz/run.sh fails on a planted crash and keeps its input: as it should"
