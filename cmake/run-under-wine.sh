#!/bin/sh
# Runs a Windows program under wine, the way ctest and test discovery run the Windows build:
#   run-under-wine.sh PREFIX PROGRAM [ARGUMENTS...]
# PREFIX is a wine prefix of the build tree's own, created at the first use. A wine server
# that stays up for a minute after its last program keeps every later start warm (tens of
# milliseconds instead of seconds) and then ends by itself, so no session is left behind.
set -eu
prefix=$1
shift
export WINEPREFIX="$prefix" WINEDEBUG=-all
mkdir -p "$(dirname "$prefix")"
# One caller at a time prepares the prefix and the server. Wine's helper processes start
# with the first program of a new server and keep that program's standard streams: started
# here, they hold /dev/null instead of the pipes a test runner waits on to close.
# The lock's descriptor is closed for every program started here, or the lasting server
# would hold the lock.
(
  flock 9
  [ -f "$prefix/system.reg" ] || wineboot -i 9>&-
  if wineserver -p60 9>&-; then wine wineboot 9>&-; fi
) 9>"$prefix.lock" </dev/null >/dev/null 2>&1
exec wine "$@"
