# Compiles a one-file checker alone, the way judging systems do, and runs the end-to-end
# cases against each result.
#   cmake -DSOURCE=checker.cpp -DBINARY=path -DCASE_RUNNER=checklib-cases -DPROTOCOL=native|<judge>
#         -DCASES=folder -DCOMPILERS=g++|clang++ [-DRUN_UNDER=emulator|arguments]
#         [-DCASE_ARGS=argument|...] -P compile_and_run_cases.cmake
# CASE_ARGS go to the case runner behind the folder (another expected folder).
# Every compile must be silent. A cross build runs the case runner under its emulator.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" COMPILERS "${COMPILERS}")
string(REPLACE "|" ";" RUN_UNDER "${RUN_UNDER}")
string(REPLACE "|" ";" CASE_ARGS "${CASE_ARGS}")
list(GET COMPILERS 0 gxx)
set(variants "${gxx} -std=gnu++20 -O2" "${gxx} -std=gnu++23 -O2 -static")
if(COMPILERS MATCHES "clang")
  list(GET COMPILERS 1 clangxx)
  list(APPEND variants "${clangxx} -std=c++20 -O2")
endif()

file(STRINGS ${SOURCE} project_includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
if(project_includes)
  message(FATAL_ERROR "${SOURCE} still includes project files: ${project_includes}")
endif()

foreach(variant ${variants})
  separate_arguments(command UNIX_COMMAND "${variant}")
  file(REMOVE ${BINARY})
  execute_process(COMMAND ${command} ${SOURCE} -o ${BINARY} RESULT_VARIABLE status
                  OUTPUT_VARIABLE said ERROR_VARIABLE said)
  if(NOT status EQUAL 0 OR NOT said STREQUAL "")
    message(FATAL_ERROR "${variant} ${SOURCE}: exit ${status}\n${said}")
  endif()
  execute_process(COMMAND ${RUN_UNDER} ${CASE_RUNNER} ${PROTOCOL} ${BINARY} ${CASES} ${CASE_ARGS}
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "end-to-end cases failed for ${variant}:\n${report}")
  endif()
  message(STATUS "${variant}: ${report}")
endforeach()
