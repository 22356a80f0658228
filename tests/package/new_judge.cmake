# A judge added as docs/library.md says, in a copy of the sources: its row in CHECKLIB_JUDGES,
# its table in protocol_table.h and its usage text, nothing else; the build then makes its
# executable, which ends with the table's exit codes.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -DCASES=<protocol cases> -P new_judge.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/run_step.cmake)

function(add_after file anchor text)
  file(READ ${file} content)
  string(FIND "${content}" "${anchor}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} has no ${anchor}")
  endif()
  string(REPLACE "${anchor}" "${anchor}${text}" content "${content}")
  file(WRITE ${file} "${content}")
endfunction()

set(tree ${WORK_DIR}/source)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${tree})
foreach(entry CMakeLists.txt CMakePresets.json casekit cmake checker docs examples geometry harness in_process judges library picture platform protocols)
  if(EXISTS ${SOURCE_DIR}/${entry})
    file(COPY ${SOURCE_DIR}/${entry} DESTINATION ${tree})
  endif()
endforeach()

# Indented and spaced unlike the rows before it: the build reads the row, not its layout.
add_after(${tree}/protocols/include/checklib/protocols.h "  row(Boca, boca)" " \\\n\trow(Foo,foo)")
add_after(${tree}/protocols/protocol_table.h "inline constexpr ProtocolTable kBoca{kBocaArguments, kBocaExits, kBocaMessage, {}, true};" "
inline constexpr ArgumentLayout kFooArguments{3, 3, 1, 2, 3, 0, 0, messages::kFooUsage};
inline constexpr ExitCodes kFooExits{0, 1, 2, 1, 3};
inline constexpr MessageRoute kFooMessage{StandardError, StandardError, kWholeLine, {}, false};
inline constexpr ProtocolTable kFoo{kFooArguments, kFooExits, kFooMessage, {}, true};")
add_after(${tree}/protocols/messages.h "CHECKLIB_TEXT(kBocaUsage, checklib::Cp866(u8\" <output file> <answer file> <input file>\"));" "
CHECKLIB_TEXT(kFooUsage, checklib::Cp866(u8\" <input file> <output file> <answer file>\"));")

run(${CMAKE_COMMAND} -S ${tree} -B ${WORK_DIR}/build -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    "-DCMAKE_CXX_FLAGS=-Wall -Wextra -Wpedantic -Werror" -DCHECKLIB_TESTS=OFF)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --target checker-foo -j4)
file(GLOB_RECURSE foo ${WORK_DIR}/build/checker-foo ${WORK_DIR}/build/*/checker-foo)
if(NOT foo)
  message(FATAL_ERROR "the build made no checker-foo")
endif()
list(GET foo 0 foo)
# The case's verdict, as the row's exit codes say it ends.
foreach(case_and_code accepted=0 crossing-cuts=1 empty-output=2 broken-test-file=3)
  string(REPLACE "=" ";" pair ${case_and_code})
  list(GET pair 0 case)
  list(GET pair 1 code)
  execute_process(COMMAND ${foo} ${CASES}/${case}/input.txt ${CASES}/${case}/output.txt ${CASES}/${case}/answer.txt
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status STREQUAL code)
    message(FATAL_ERROR "checker-foo on ${case}: exit ${status}, not ${code}\n${out}${err}")
  endif()
endforeach()
