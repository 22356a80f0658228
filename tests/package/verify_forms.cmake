# Builds tests/package/verify_forms/ against the library as a setter outside this tree would
# (MODE installed: the installed package; subdirectory: the library's sources), then runs each
# executable: the function each VERIFY form names is the one that runs, the judge executables
# are linked statically where the function says (STATIC ON, the default, outside sanitized and
# static-PIE builds) and dynamically with STATIC OFF, and add_single_file's one file compiles
# alone and behaves as the built tool.
#   cmake -DMODE=installed|subdirectory -DPROJECT_BUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=...
#         -DCXX_COMPILER=... [-DCXX_FLAGS=...] [-DSOFT_EXTENDED=ON] [-DREADELF=...]
#         [-DRUN_UNDER=emulator|arguments] -P verify_forms.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/run_step.cmake)

# Runs an executable in `folder` and expects its exit code and a text among what it wrote.
function(expect_run folder code text)
  execute_process(COMMAND ${RUN_UNDER} ${ARGN} WORKING_DIRECTORY ${folder} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out INPUT_FILE ${folder}/output.txt)
  if(NOT status STREQUAL code)
    message(FATAL_ERROR "${ARGN}: exit ${status}, expected ${code}\n${out}")
  endif()
  if(EXISTS ${folder}/feedback/judgemessage.txt)
    file(READ ${folder}/feedback/judgemessage.txt feedback)
    string(APPEND out "${feedback}")
  endif()
  string(FIND "${out}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${ARGN}: wrote no '${text}':\n${out}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
string(REPLACE "|" ";" RUN_UNDER "${RUN_UNDER}")
set(flags "-Wall -Wextra -Wpedantic -Werror ${CXX_FLAGS}")
if(MODE STREQUAL "installed")
  run(${CMAKE_COMMAND} --install ${PROJECT_BUILD_DIR} --prefix ${WORK_DIR}/prefix)
  set(library -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
elseif(MODE STREQUAL "subdirectory")
  set(library -DCHECKLIB_SOURCE_DIR=${SOURCE_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
      -DCHECKLIB_SOFT_EXTENDED=${SOFT_EXTENDED})
else()
  message(FATAL_ERROR "MODE must be installed or subdirectory")
endif()
set(build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/verify_forms -B ${build} -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${flags}" "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}" ${library})
run(${CMAKE_COMMAND} --build ${build} --parallel 2 --target all nested-single-file single-file-echo-integer)

# Each form's function is the one that runs, for the native protocol and Kattis's.
set(run_dir ${WORK_DIR}/run)
file(MAKE_DIRECTORY ${run_dir}/feedback)
foreach(file input.txt output.txt answer.txt)
  file(WRITE ${run_dir}/${file} "")
endforeach()
expect_run(${run_dir} 1 "global Verify" ${build}/global input.txt output.txt answer.txt)
expect_run(${run_dir} 43 "global Verify" ${build}/global-kattis input.txt answer.txt feedback)
expect_run(${run_dir} 1 "setter::cuts::Verify" ${build}/nested input.txt output.txt answer.txt)
expect_run(${run_dir} 43 "setter::cuts::VerifyForKattis" ${build}/nested-kattis input.txt answer.txt feedback)
file(WRITE ${run_dir}/feedback/judgemessage.txt "")
expect_run(${run_dir} 0 "setter::cuts::Verify" ${build}/nested-cms input.txt answer.txt output.txt)

# How each executable is linked: a static executable asks for no program interpreter.
function(interpreted executable result)
  execute_process(COMMAND ${READELF} -lW ${executable} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${READELF} -lW ${executable}: ${out}")
  endif()
  string(FIND "${out}" "INTERP" at)
  if(at EQUAL -1)
    set(${result} OFF PARENT_SCOPE)
  else()
    set(${result} ON PARENT_SCOPE)
  endif()
endfunction()
if(READELF AND NOT CXX_FLAGS MATCHES "-fsanitize")
  foreach(row "global-kattis|OFF" "nested-ejudge|OFF" "global|ON" "dynamic-kattis|ON")
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 executable)
    list(GET row 1 expected)
    interpreted(${build}/${executable} dynamic)
    if(NOT dynamic STREQUAL expected)
      message(FATAL_ERROR "${executable}: dynamically linked ${dynamic}, expected ${expected}")
    endif()
  endforeach()
  # The native executable keeps the C++ runtime inside.
  execute_process(COMMAND ${READELF} -dW ${build}/global OUTPUT_VARIABLE needed)
  if(needed MATCHES "libstdc\\+\\+")
    message(FATAL_ERROR "global links libstdc++ dynamically:\n${needed}")
  endif()
endif()

# add_single_file: the tool's one file holds the library and compiles alone.
separate_arguments(flags_list UNIX_COMMAND "${CXX_FLAGS}")
run(${CXX_COMPILER} -std=c++20 -O2 -Wall -Wextra -Wpedantic -Werror ${flags_list}
    ${build}/single-file/echo-integer.cpp -o ${WORK_DIR}/echo-integer)
file(WRITE ${run_dir}/output.txt "7\n")
expect_run(${run_dir} 7 "" ${WORK_DIR}/echo-integer)
file(WRITE ${run_dir}/output.txt "100\n")
expect_run(${run_dir} 43 "line 1: expected an integer n from 0 to 99, found 100" ${WORK_DIR}/echo-integer)

# A verification with a path that reaches its end without a verdict does not build, given
# through SOURCES or through LIBRARIES; its one file compiled alone gets the compiler's words
# too (g++ warns, clang stops: and only where the routine's first declaration says it never
# returns, which the one file must hold before the setter's code).
set(no_verdict "noreturn[^ ]* function does return|function declared 'noreturn' should not return")
foreach(target no-verdict-verification no_verdict_library)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} --target ${target}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0 OR NOT out MATCHES "${no_verdict}")
    message(FATAL_ERROR "${target}: a verification that can end without a verdict built (${status}):\n${out}")
  endif()
endforeach()
run(${CMAKE_COMMAND} --build ${build} --target no-verdict-single-file)
execute_process(COMMAND ${CXX_COMPILER} -std=c++20 -c ${flags_list} ${build}/single-file/no-verdict.cpp -o ${WORK_DIR}/no-verdict.o
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT out MATCHES "${no_verdict}" OR (status EQUAL 0 AND CXX_COMPILER MATCHES "clang"))
  message(FATAL_ERROR "the one file of a verification that can end without a verdict: (${status}):\n${out}")
endif()
if(CLANG_COMPILER)
  execute_process(COMMAND ${CLANG_COMPILER} -std=c++20 -fsyntax-only ${build}/single-file/no-verdict.cpp
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0 OR NOT out MATCHES "function declared 'noreturn' should not return")
    message(FATAL_ERROR "clang on the one file of a verification that can end without a verdict (${status}):\n${out}")
  endif()
endif()
