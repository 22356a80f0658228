# checklib_add_cases(<name> <folder>... [SUFFIX <text>] [PROTOCOLS <protocol>...]
#                    [EXPECTED <folder name>] [PREFIX <test name>])
# A checker's end-to-end cases as CTest tests: each <folder> is a case, or holds cases as its
# folders, and each case runs under every protocol of checklib_add_checker(<name> ...) that it
# says something for, as that protocol's judge runs the executable and read as the judge
# records it (the case runner checklib-cases; casekit/case_runs.h has what a case holds).
# A case with a `verdict` runs under each judge and, derived from it, natively; one with
# `<expected>/` (expected unless EXPECTED names another) natively from its kept bytes. The
# runner takes the same choice of folders: checklib-cases <protocol> <executable> <folder>
# [<expected>] runs one case, or those of a folder of cases, where no CTest is wanted.
# PROTOCOLS keeps the given ones (native and the judges' suffixes: kattis, cms, ...); SUFFIX
# is checklib_add_checker's. Tests are named <prefix>.<protocol>.<case>, PREFIX being
# <name><suffix> unless given; a case named as one registered before is
# <prefix>.<protocol>.<its parent folder>.<case>. Folders are relative to the calling list's
# folder; a case added or removed is picked up by the next build. The judges' runs are Linux's: on Windows only
# the native protocol's are registered. A cross build runs the runner under its emulator.
#
# Works the same from the installed package (find_package(checklib), which installs the runner)
# and through add_subdirectory of the library's source tree; needs enable_testing() first.
include_guard(GLOBAL)

# The cases among `folder` and the folders in it, as a list of paths.
function(checklib_case_folders folder expected result)
  set(cases "")
  if(EXISTS ${folder}/verdict OR IS_DIRECTORY ${folder}/${expected})
    set(cases ${folder})
  else()
    file(GLOB marks LIST_DIRECTORIES true CONFIGURE_DEPENDS ${folder}/*/verdict ${folder}/*/${expected})
    foreach(mark ${marks})
      cmake_path(GET mark PARENT_PATH case)
      list(APPEND cases ${case})
    endforeach()
    list(REMOVE_DUPLICATES cases)
    list(SORT cases)
  endif()
  set(${result} ${cases} PARENT_SCOPE)
endfunction()

function(checklib_add_cases name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "SUFFIX;EXPECTED;PREFIX" "PROTOCOLS")
  if(NOT arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "checklib_add_cases(${name}): no folder of cases")
  endif()
  if(NOT arg_EXPECTED)
    set(arg_EXPECTED expected)
  endif()
  if(NOT DEFINED arg_PREFIX)
    set(arg_PREFIX ${name}${arg_SUFFIX})
  endif()
  get_property(judges GLOBAL PROPERTY CHECKLIB_JUDGES)
  if(WIN32)
    set(judges "")
  endif()
  set(protocols native ${judges})
  if(arg_PROTOCOLS)
    foreach(protocol ${arg_PROTOCOLS})
      if(NOT protocol STREQUAL "native" AND NOT protocol IN_LIST judges AND NOT WIN32)
        message(FATAL_ERROR "checklib_add_cases(${name}): no protocol ${protocol} (native or one of ${judges})")
      endif()
    endforeach()
    set(protocols ${arg_PROTOCOLS})
    if(WIN32)
      set(protocols native)
      if(NOT native IN_LIST arg_PROTOCOLS)
        return()
      endif()
    endif()
  endif()
  # The runner of this tree, or the installed one; either runs under a cross build's emulator.
  set(runner ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:checklib::cases>)
  foreach(folder ${arg_UNPARSED_ARGUMENTS})
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE)
    string(REGEX REPLACE "/$" "" folder "${folder}")
    if(NOT IS_DIRECTORY ${folder})
      message(FATAL_ERROR "checklib_add_cases(${name}): no folder ${folder}")
    endif()
    checklib_case_folders(${folder} ${arg_EXPECTED} cases)
    if(NOT cases)
      message(FATAL_ERROR "checklib_add_cases(${name}): no case in ${folder} (a case holds verdict or ${arg_EXPECTED}/)")
    endif()
    foreach(case ${cases})
      cmake_path(GET case FILENAME case_name)
      foreach(protocol ${protocols})
        if(protocol STREQUAL "native")
          set(executable ${name}${arg_SUFFIX})
          if(NOT EXISTS ${case}/verdict AND NOT IS_DIRECTORY ${case}/${arg_EXPECTED})
            continue()
          endif()
        else()
          set(executable ${name}-${protocol}${arg_SUFFIX})
          if(NOT EXISTS ${case}/verdict)
            continue()
          endif()
        endif()
        set(test ${arg_PREFIX}.${protocol}.${case_name})
        if(TEST ${test})  # a case of the same name in another folder: named with its folder's
          cmake_path(GET case PARENT_PATH parent)
          cmake_path(GET parent FILENAME parent)
          set(test ${arg_PREFIX}.${protocol}.${parent}.${case_name})
        endif()
        add_test(NAME ${test}
                 COMMAND ${runner} ${protocol} $<TARGET_FILE:${executable}> ${case} ${arg_EXPECTED})
      endforeach()
    endforeach()
  endforeach()
endfunction()
