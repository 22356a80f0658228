# Writes one self-contained C++ file from an executable's sources, as a judging system that
# takes a checker as one source file wants it.
#   cmake -DSOURCES=a.cpp|b.cpp|... -DINCLUDE_DIRS=dir|dir -DROOT=dir -DOUTPUT=file [-DSOFT_EXTENDED=ON]
#         [-DDEFAULT_LANG=en|ru] [-DDEPFILE=file] -P make_single_file.cmake
# The sources come in dependency order. Each include that names a file of the project is
# replaced by that file, the first time only (the headers are include-once); every other
# include (the system's) stays where it is. The depfile lists every file that went in, so
# that the build makes the one file again when any of them changes.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" SOURCES "${SOURCES}")
string(REPLACE "|" ";" INCLUDE_DIRS "${INCLUDE_DIRS}")
set_property(GLOBAL PROPERTY single_file_seen "")

# The project file an include names, or "" for a system header.
function(resolve_include name from_dir result)
  set(found "")
  foreach(dir ${from_dir} ${INCLUDE_DIRS})
    if(EXISTS "${dir}/${name}" AND NOT IS_DIRECTORY "${dir}/${name}")
      file(REAL_PATH "${dir}/${name}" found)
      break()
    endif()
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

function(expand_file path result)
  get_property(seen GLOBAL PROPERTY single_file_seen)
  if(path IN_LIST seen)
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY single_file_seen "${path}")
  file(READ "${path}" text)
  # A file in another folder than ROOT (the setter's own, a generated main) is shown by its name.
  cmake_path(IS_PREFIX ROOT "${path}" NORMALIZE under_root)
  string(REGEX REPLACE "#pragma once\n" "" text "${text}")
  get_filename_component(dir "${path}" DIRECTORY)
  if(under_root)
    file(RELATIVE_PATH shown "${ROOT}" "${path}")
  else()
    get_filename_component(shown "${path}" NAME)
  endif()
  string(REGEX MATCHALL "#include[ \t]*[<\"][^>\"]+[>\"][^\n]*" includes "${text}")
  list(REMOVE_DUPLICATES includes)
  foreach(line ${includes})
    string(REGEX REPLACE "#include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" name "${line}")
    resolve_include("${name}" "${dir}" target)
    if(target)
      expand_file("${target}" inlined)
      string(REPLACE "${line}" "${inlined}" text "${text}")
    endif()
  endforeach()
  set(${result} "// ---- ${shown} ----\n${text}" PARENT_SCOPE)
endfunction()

set(one_file "// One-file form of the checker, made from the project's sources; edit those instead.\n")
string(APPEND one_file "// Compiles alone: g++ -std=gnu++20 -O2 THIS_FILE (or clang++ -std=c++20 -O2).\n")
# An older standard would fail deep in the file with dozens of errors; this is the only one it
# sees, since the rest of the file stands in the #else branch.
string(APPEND one_file "#if __cplusplus < 202002L\n")
string(APPEND one_file "#error \"this checker needs C++20: compile it with -std=c++20 or -std=gnu++20\"\n#else\n")
# Verdicts depend on every real operation being rounded on its own.
string(APPEND one_file "#ifdef __FAST_MATH__\n#error \"compile without -ffast-math: the verdicts depend on exact rounding\"\n#endif\n")
string(APPEND one_file "#ifdef __clang__\n#pragma STDC FP_CONTRACT OFF\n#endif\n")
# A build that computes its reals in software on x87 targets too gives its one file the same.
if(SOFT_EXTENDED)
  string(APPEND one_file "#define CHECKLIB_SOFT_EXTENDED 1\n")
endif()
# The library's build language (CHECKLIB_DEFAULT_LANG), as its compiled form has it.
if(DEFAULT_LANG STREQUAL "en")
  string(APPEND one_file "#define CHECKLIB_DEFAULT_ENGLISH 1\n")
endif()
foreach(source ${SOURCES})
  file(REAL_PATH "${source}" source)
  expand_file("${source}" text)
  string(APPEND one_file "${text}")
endforeach()
string(APPEND one_file "#endif  // C++20\n")
# Written every time, so that the file is newer than everything it was made from.
file(WRITE "${OUTPUT}" "${one_file}")

if(DEPFILE)
  get_property(seen GLOBAL PROPERTY single_file_seen)
  string(REPLACE " " "\\ " target "${OUTPUT}")
  set(rule "${target}:")
  foreach(path ${seen})
    string(REPLACE " " "\\ " path "${path}")
    string(APPEND rule " \\\n  ${path}")
  endforeach()
  file(WRITE "${DEPFILE}" "${rule}\n")
endif()
