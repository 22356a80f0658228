#!/usr/bin/env bash
# A stand-in for BOCA's sandbox, safeexec, for the models of BOCA's autojudging: the options
# its usage text gives (tools/safeexec.c 255-287 at BOCA commit 5a6232c7) are read, the
# redirections and the working folder applied, the limits' numbers checked but not applied; under -n1 (a chroot
# into -R) the program must be static, for nothing else runs there. The exit code is
# safeexec's: 0 when the program ended with 0, its own code plus 10 otherwise.
set -u
stdin=/dev/stdin stdout=/dev/stdout stderr=/dev/stderr folder=. chroot=0
while (($# > 0)); do
  case $1 in
    --) shift; break ;;
    -i*) stdin=${1#-i} ;;
    -o*) stdout=${1#-o} ;;
    -e*) stderr=${1#-e} ;;
    -C*) folder=${1#-C} ;;
    -n*) chroot=${1#-n} ;;
    # The CPU limit is read as a real number (tools/safeexec.c 336), the others as whole ones.
    -t*) [[ ${1#-t} =~ ^[0-9]+(\.[0-9]+)?$ ]] || { echo "safeexec stand-in: bad $1" >&2; exit 5; } ;;
    -[TdmfFru]*) [[ ${1:2} =~ ^[0-9]+$ ]] || { echo "safeexec stand-in: bad $1" >&2; exit 5; } ;;
    -[A-Za-z]*) ;;
    *) break ;;
  esac
  shift
done
cd "$folder" || exit 4
if [[ $chroot == 1 ]] && readelf -l "$1" 2>/dev/null | grep -q 'interpreter'; then
  echo "safeexec stand-in: $1 is not static and cannot run in the chroot" >&2
  exit 8
fi
"$@" <"$stdin" >"$stdout" 2>"$stderr"
status=$?
((status == 0)) || exit $((status + 10))
