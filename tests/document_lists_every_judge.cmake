# Fails unless the library guide's judge table has a row for every judge of the one list
# (CHECKLIB_JUDGES in checklib/protocols.h, as the build has read it), and no row the list
# lacks, and the README's judge table names every judge's executable.
#   cmake "-DROWS=row(Kattis, kattis)|..." -DGUIDE=docs/library.md -DREADME=README.md -P document_lists_every_judge.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" rows "${ROWS}")
if(NOT rows)
  message(FATAL_ERROR "no judge rows given")
endif()

file(READ ${GUIDE} guide)
string(REGEX MATCHALL "\n\\| `row\\([A-Za-z]+, [a-z]+\\)` \\|" table "${guide}")
set(documented "")
foreach(line ${table})
  string(REGEX MATCH "row\\([A-Za-z]+, [a-z]+\\)" row "${line}")
  list(APPEND documented "${row}")
endforeach()
if(NOT rows STREQUAL documented)
  message(FATAL_ERROR "the judges' list holds ${rows}, the judge table of ${GUIDE} ${documented}")
endif()

file(READ ${README} readme)
foreach(row ${rows})
  string(REGEX REPLACE "row\\([A-Za-z]+, ([a-z]+)\\)" "\\1" suffix "${row}")
  string(FIND "${readme}" "| `checker-${suffix}` |" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${README}'s judge table has no row for checker-${suffix}")
  endif()
endforeach()
