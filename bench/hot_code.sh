#!/usr/bin/env bash
# Writes picture/hot_code.txt, the functions the picture tool runs on the largest test, which
# its released build places together (picture/CMakeLists.txt). A page of code is mapped the
# first time it runs, 64 KB around it at once, and each such fault costs microseconds: the
# run's code spread over the whole text touches every 64 KB of it, gathered it touches a
# few. Rerun it when the drawing's code changes much; a name the build no longer has is
# passed over, and a function missing from the list only costs its fault.
#   bench/hot_code.sh   (needs valgrind)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset bench >/dev/null
cmake --build --preset bench --target picture >/dev/null
data=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'rm -rf "$data"' EXIT
picture=build/bench/picture/picture
bench/largest_test.sh "$data/test"
valgrind --tool=callgrind --demangle=no --callgrind-out-file="$data/calls" \
  "$picture" "$data/test/input.txt" "$data/test/output.txt" "$data/test/picture.svg" >/dev/null 2>&1
nm "$picture" | awk '{ print $NF }' | sort -u >"$data/names"
{
  # The start-up's own that callgrind names otherwise or never sees run: the entry, the
  # look-up of the kernel's shared object (none under valgrind) and the locks around it.
  printf '%s\n' _start __libc_start_main_impl __libc_start_call_main _dl_relocate_static_pie \
    _dl_setup_hash _dl_new_object _dl_lookup_symbol_x ___pthread_mutex_lock ___pthread_mutex_unlock \
    __strcmp_avx2
  # The resolvers of the C library's functions chosen by processor, all run at start-up.
  grep -E '_ifunc$' "$data/names"
  sed -nE 's/^c?fn=\([0-9]+\) (.*)$/\1/p' "$data/calls" | sort -u | comm -12 - "$data/names"
} | awk '!seen[$0]++' >picture/hot_code.txt
cmake --build --preset bench --target picture >/dev/null
