# The one-file source is made again when any file that went into it changes, a header of the
# protocols included: a copy of the source tree is configured, the one file made, a header
# edited, and the rebuilt file must carry the edit.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -P rebuilt_on_header_change.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/run_step.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
set(tree ${WORK_DIR}/source)
file(GLOB entries RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*)
foreach(entry ${entries})
  if(NOT entry MATCHES "^(build|\\..*)$")
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${tree})
  endif()
endforeach()
run(${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/build -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCHECKLIB_TESTS=OFF
    -DCHECKLIB_CUT_CHECKER=ON)
set(one_file ${WORK_DIR}/build/single-file/checker-kattis.cpp)
# The table of the protocols and a header of the checker (from another folder), each in turn.
foreach(header protocols/protocol_table.h checker/verify_answer.h library/include/checklib/text.h)
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --target single-file-checker-kattis)
  string(MAKE_C_IDENTIFIER "edited ${header}" marker)
  file(APPEND ${tree}/${header} "// ${marker}\n")
  run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --target single-file-checker-kattis)
  file(READ ${one_file} text)
  string(FIND "${text}" "// ${marker}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the one file was not made again after ${header} changed")
  endif()
endforeach()
