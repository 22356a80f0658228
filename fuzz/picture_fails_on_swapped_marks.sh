#!/usr/bin/env bash
# Shows that fuzz_picture catches a picture that misreports the checker: runs fuzz/run.sh on
# the same target built over a picture whose wrong-answer and presentation-error marks are
# swapped, and expects a failing exit status, the finding kept, and the mismatch named.
set -euo pipefail
cd "$(dirname "$0")/.."
findings=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$findings" "$log"' EXIT
if FUZZ_FINDINGS="$findings" fuzz/run.sh 20 picture_swapped_marks >"$log" 2>&1; then
  cat "$log"
  echo "FAILED: fuzz_picture passed a picture whose verdict marks are swapped" >&2
  exit 1
fi
if ! compgen -G "$findings/crash-*" >/dev/null || ! grep -q 'the picture shows' "$log"; then
  cat "$log"
  echo "FAILED: fuzz/run.sh failed, but not on a picture that differs from the checker (did the build fail?)" >&2
  exit 1
fi
grep 'the picture shows' "$log" | head -1
echo "fuzz_picture fails on swapped verdict marks and keeps the input: as it should"
