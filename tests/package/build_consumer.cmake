# Builds the consumer checker against the checking library and runs it as a judge would.
#   cmake -DMODE=installed|subdirectory -DPROJECT_BUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=...
#         -DCXX_COMPILER=... [-DCXX_FLAGS=...] -P build_consumer.cmake
# installed: cmake --install of the project's build tree into a fresh prefix, then
# find_package. subdirectory: the library's sources through add_subdirectory, with
# GoogleTest made unfindable, so a consumer that needed it would fail to configure.
cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}\n${out}")
  endif()
endfunction()

# The console bytes are compared as hexadecimal: they are code page 866.
function(expect_run exit_code console_hex)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE status
                  ERROR_FILE ${WORK_DIR}/console)
  file(READ ${WORK_DIR}/console console HEX)
  if(NOT status STREQUAL exit_code OR NOT console STREQUAL console_hex)
    message(FATAL_ERROR "${ARGN}: exit ${status} (expected ${exit_code}), console ${console} (expected ${console_hex})")
  endif()
endfunction()

set(consumer_dir ${CMAKE_CURRENT_LIST_DIR}/consumer)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(configure ${CMAKE_COMMAND} -S ${consumer_dir} -B ${WORK_DIR}/build -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}")

if(MODE STREQUAL "installed")
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --install ${PROJECT_BUILD_DIR} --prefix ${prefix})
  foreach(file lib/cmake/checklib/checklibConfig.cmake lib/cmake/checklib/checklibConfigVersion.cmake
               lib/libchecklib.a lib/libchecklib_platform.a include/checklib/checklib.h)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
  file(GLOB_RECURSE installed_headers RELATIVE ${prefix} ${prefix}/*.h)
  foreach(header ${installed_headers})
    if(NOT header MATCHES "^include/checklib/[a-z0-9_]+\\.h$")
      message(FATAL_ERROR "an internal header was installed: ${header}")
    endif()
  endforeach()
  run(${configure} -DCMAKE_PREFIX_PATH=${prefix} -DCHECKLIB_HEADERS_DIR=${prefix}/include)
elseif(MODE STREQUAL "subdirectory")
  run(${configure} -DCHECKLIB_SOURCE_DIR=${SOURCE_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
      -DCHECKLIB_HEADERS_DIR=${SOURCE_DIR}/library/include)
else()
  message(FATAL_ERROR "MODE must be installed or subdirectory")
endif()

run(${CMAKE_COMMAND} --build ${WORK_DIR}/build --parallel 2 --target same_integer each_header_alone)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/build --target reaches_internals
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "the library's internal headers are reachable from a consumer")
endif()

set(ENV{LC_ALL} C)
file(WRITE ${WORK_DIR}/input.txt "")
file(WRITE ${WORK_DIR}/answer.txt "42\n")
file(WRITE ${WORK_DIR}/right.txt "42 \n")
file(WRITE ${WORK_DIR}/wrong.txt "41\n")
file(WRITE ${WORK_DIR}/trailing.txt "42 43\n")
set(checker ${WORK_DIR}/build/same_integer)
# "ok  " CR LF; the wrong answer into the result file; then the trailing-output rule and the
# consumer's own message, "WA Неверный ответ Ожидалось другое число ".
expect_run(0 "6f6b20200d0a" ${checker} input.txt right.txt answer.txt)
expect_run(0 "" ${checker} input.txt wrong.txt answer.txt result.txt)
file(READ ${WORK_DIR}/result.txt result HEX)
if(NOT result MATCHES "^2e526573756c74204e756d626572203d20310d0a")  # ".Result Number = 1" CR LF
  message(FATAL_ERROR "unexpected result file: ${result}")
endif()
expect_run(2 "5045208da5a2a5e0adeba920e4aee0aca0e220a2eba2aea4a0208ba8e8adefef20a8ade4aee0aca0e6a8ef20a220a2ebe5aea4adaeac20e4a0a9aba5200d0a"
           ${checker} input.txt trailing.txt answer.txt)
expect_run(1 "5741208da5a2a5e0adeba920aee2a2a5e2208ea6a8a4a0abaee1ec20a4e0e3a3aea520e7a8e1abae200d0a"
           ${checker} input.txt wrong.txt answer.txt)
