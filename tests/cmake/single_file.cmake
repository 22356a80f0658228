# Each one-file checker, compiled alone by each compiler a judge may use, passes its
# end-to-end cases.
find_program(CLANGXX clang++)
set(single_file_compilers ${CMAKE_CXX_COMPILER})
# A host clang++ would build for the host; a cross build compiles with its own compiler only.
if(CLANGXX AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT CMAKE_CROSSCOMPILING)
  list(APPEND single_file_compilers ${CLANGXX})
endif()
string(REPLACE ";" "|" single_file_compilers "${single_file_compilers}")
# Not under wine: a one-file checker compiled alone by MinGW needs its runtime DLLs, which
# wine does not find; the compile-only test at the end runs there.
if(NOT WIN32)
  # Runs the one file of `executable`, compiled alone, on `cases_folder` under `protocol`
  # (more of the case runner's arguments behind).
  function(single_file_cases executable protocol cases_folder)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/single-file-${executable})
    file(MAKE_DIRECTORY ${work})
    add_test(NAME single_file.${executable}
      COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_BINARY_DIR}/single-file/${executable}.cpp
        -DBINARY=${work}/${executable} -DCASE_RUNNER=$<TARGET_FILE:checklib::cases> -DPROTOCOL=${protocol}
        -DCASES=${cases_folder} "-DCASE_ARGS=${ARGN}"
        "-DCOMPILERS=${single_file_compilers}" "-DRUN_UNDER=${emulator_words}"
        -P ${CMAKE_CURRENT_SOURCE_DIR}/single_file/compile_and_run_cases.cmake)
  endfunction()
  single_file_cases(checker native ${CMAKE_CURRENT_SOURCE_DIR}/cases)
  single_file_cases(compare-reals native ${CMAKE_CURRENT_SOURCE_DIR}/compare-reals-cases)
  # The strict rule's one file, on the case folders it judges otherwise.
  single_file_cases(checker-strict native ${CMAKE_CURRENT_SOURCE_DIR}/cases expected-strict)
  # The protocol checkers' one-file sources, likewise, on the protocol cases of their judge.
  foreach(protocol ${judges})
    single_file_cases(checker-${protocol} ${protocol} ${CMAKE_CURRENT_SOURCE_DIR}/protocol_cases)
  endforeach()
endif()

# The one file stops an older compiler with one line (compiled only: every build).
add_test(NAME single_file.pre_cxx20_compiler
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_BINARY_DIR}/single-file/checker.cpp "-DCOMPILERS=${single_file_compilers}"
    -P ${CMAKE_CURRENT_SOURCE_DIR}/single_file/pre_cxx20.cmake)
# And it follows every file it is made from: a copy of the tree configured for the host.
if(NOT WIN32)  # the copy is configured with the build's compiler and no toolchain file
  add_test(NAME single_file.rebuilt_on_header_change
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/single-file-rebuilt
      -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_SOURCE_DIR}/single_file/rebuilt_on_header_change.cmake)
endif()
