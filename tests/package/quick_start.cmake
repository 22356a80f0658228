# The library guide's quick start, run as it stands in a copy of the sources: its files written
# where it names them, its commands run by sh in order (the library alone installed under
# $HOME/checklib, the checker built outside the tree, its case run by CTest under every
# protocol); then the library's build holds nothing but the library, and the same folder
# under examples/ is built and its case run by this tree's own build.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -P quick_start.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/run_step.cmake)

set(tree ${WORK_DIR}/source)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${tree} ${WORK_DIR}/home)
foreach(entry CMakeLists.txt CMakePresets.json casekit cmake checker docs examples geometry harness in_process judges library picture
              platform protocols)
  file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${tree})
endforeach()
file(REMOVE_RECURSE ${tree}/examples/sum)

# The section, from its heading to the next.
file(READ ${SOURCE_DIR}/docs/library.md guide)
string(FIND "${guide}" "\n## Quick start\n" begin)
if(begin EQUAL -1)
  message(FATAL_ERROR "docs/library.md has no quick start")
endif()
string(SUBSTRING "${guide}" ${begin} -1 section)
string(SUBSTRING "${section}" 1 -1 section)
string(FIND "${section}" "\n## " end)
string(SUBSTRING "${section}" 0 ${end} section)
string(FIND "${guide}" "\n## " first_heading)
if(NOT first_heading EQUAL begin)
  message(FATAL_ERROR "the quick start is not the guide's first section")
endif()

# Each fenced block in order: a file's (the last `sum/...` named before it) or commands.
get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
set(environment HOME=${WORK_DIR}/home CXX=${CXX_COMPILER} "PATH=${cmake_bin}:$ENV{PATH}")
set(rest "${section}")
set(commands 0)
while(rest MATCHES "```([a-z]+)\n")
  set(language ${CMAKE_MATCH_1})
  string(FIND "${rest}" "```${language}\n" open)
  string(SUBSTRING "${rest}" 0 ${open} before)
  math(EXPR body_start "${open} + 4")
  string(LENGTH "${language}" language_length)
  math(EXPR body_start "${body_start} + ${language_length}")
  string(SUBSTRING "${rest}" ${body_start} -1 rest)
  string(FIND "${rest}" "```\n" close)
  string(SUBSTRING "${rest}" 0 ${close} body)
  math(EXPR after "${close} + 4")
  string(SUBSTRING "${rest}" ${after} -1 rest)
  if(language STREQUAL "sh")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} sh -e -c "${body}" WORKING_DIRECTORY ${tree}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "the quick start's commands failed (${status}):\n${body}\n${out}")
    endif()
    math(EXPR commands "${commands} + 1")
    set(last_output "${out}")
  else()
    string(REGEX MATCHALL "`sum/[^`]+`" named "${before}")
    list(POP_BACK named path)
    if(NOT path)
      message(FATAL_ERROR "a ${language} block of the quick start names no file before it")
    endif()
    string(REPLACE "`" "" path "${path}")
    file(WRITE ${tree}/${path} "${body}")
  endif()
endwhile()
if(commands LESS 3)
  message(FATAL_ERROR "the quick start ran ${commands} blocks of commands, not its install, case and build")
endif()
if(NOT last_output MATCHES "100% tests passed, 0 tests failed out of 5")
  message(FATAL_ERROR "the quick start's tests did not all run and pass:\n${last_output}")
endif()

# The library alone: no test, no GoogleTest, no picture; the case runner installed.
if(IS_DIRECTORY ${tree}/build/library/tests OR IS_DIRECTORY ${tree}/build/library/picture)
  message(FATAL_ERROR "the library's build made the tests or the pictures")
endif()
file(STRINGS ${tree}/build/library/CMakeCache.txt googletest REGEX "^GTest_DIR:")
if(googletest)
  message(FATAL_ERROR "the library's build looked for GoogleTest: ${googletest}")
endif()
if(NOT EXISTS ${WORK_DIR}/home/checklib/bin/checklib-cases)
  message(FATAL_ERROR "the library's install holds no case runner")
endif()

# The same folder inside the tree: nothing outside it edited.
file(COPY ${tree}/sum/ DESTINATION ${tree}/examples/sum PATTERN build EXCLUDE)
run(${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/in-tree -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCHECKLIB_TESTS=OFF)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/in-tree --parallel 4 --target sum sum-kattis sum-cms sum-ejudge sum-boca
    checklib_cases)
execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/in-tree -R "^sum\\." --output-on-failure
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "100% tests passed, 0 tests failed out of 5")
  message(FATAL_ERROR "the quick start's folder under examples/ did not build and pass:\n${out}")
endif()
