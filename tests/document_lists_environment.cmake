# Fails unless every environment variable the tree reads is named in docs/architecture.md:
# each `getenv("X")`, `ReadEnvironment("X"` and `ReadChoice("X"` of the sources and each
# `${X:-...}` of the scripts, but the system's own (below), which the page need not list.
#   cmake -DSOURCE_DIR=<tree> -DDOCUMENT=docs/architecture.md -P document_lists_environment.cmake
cmake_minimum_required(VERSION 3.25)

set(systems_own TMPDIR LANG)

file(GLOB_RECURSE sources LIST_DIRECTORIES false
     ${SOURCE_DIR}/*.cpp ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.c ${SOURCE_DIR}/*.sh ${SOURCE_DIR}/.ci/run)
list(FILTER sources EXCLUDE REGEX "^${SOURCE_DIR}/build/")
set(read "")
foreach(source IN LISTS sources)
  file(STRINGS "${source}" lines REGEX "getenv\\(\"|ReadEnvironment\\(\"|ReadChoice\\(\"|\\$\\{[A-Z][A-Z0-9_]*:-")
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "(getenv\\(\"|ReadEnvironment\\(\"|ReadChoice\\(\"|\\$\\{)[A-Z][A-Z0-9_]*" names "${line}")
    foreach(name IN LISTS names)
      string(REGEX REPLACE "^(getenv\\(\"|ReadEnvironment\\(\"|ReadChoice\\(\"|\\$\\{)" "" name "${name}")
      if(NOT name IN_LIST systems_own)
        list(APPEND read "${name}")
        set(where_${name} "${source}")
      endif()
    endforeach()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES read)
if(NOT read)
  message(FATAL_ERROR "no environment variable found under ${SOURCE_DIR}: the scan is broken")
endif()

file(READ "${DOCUMENT}" page)
set(missing "")
foreach(name IN LISTS read)
  string(FIND "${page}" "`${name}`" at)
  if(at EQUAL -1)
    list(APPEND missing "${name} (read in ${where_${name}})")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " shown)
  message(FATAL_ERROR "${DOCUMENT} does not name these environment variables the tree reads:\n  ${shown}")
endif()
