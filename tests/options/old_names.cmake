# Fails unless a value given under an option's former CHECKER_* name is taken as the
# CHECKLIB_* option, with a note that names the new one. Configures SOURCE_DIR in WORK_DIR
# with only the library chosen, so nothing is built.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -S "${SOURCE_DIR}" -B "${WORK_DIR}" -DCHECKER_TESTS=OFF -DCHECKER_CUT_CHECKER=OFF
          -DCHECKER_SOFT_EXTENDED=ON
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "configuring with the old names failed:\n${output}${errors}")
endif()
foreach(name TESTS CUT_CHECKER SOFT_EXTENDED)
  string(REGEX REPLACE "[ \n]+" " " notes "${errors}")
  if(NOT notes MATCHES "CHECKER_${name} is renamed CHECKLIB_${name}")
    message(SEND_ERROR "no note that CHECKER_${name} is renamed:\n${errors}")
  endif()
endforeach()
file(STRINGS "${WORK_DIR}/CMakeCache.txt" cache REGEX "^CHECKLIB_(TESTS|CUT_CHECKER|SOFT_EXTENDED):")
foreach(expected "CHECKLIB_TESTS:BOOL=OFF" "CHECKLIB_CUT_CHECKER:BOOL=OFF" "CHECKLIB_SOFT_EXTENDED:BOOL=ON")
  if(NOT expected IN_LIST cache)
    message(SEND_ERROR "the old name's value was not taken: ${expected} missing from ${cache}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK_DIR}")
