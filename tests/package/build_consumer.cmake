# Builds a checker on the checking library as a problem setter would (checklib_add_checker),
# then runs its end-to-end cases under the native protocol and each judge's; from the
# installed package also its one-file sources and a pkg-config build; and probes what a
# consumer's include path reaches.
#   cmake -DMODE=installed|subdirectory -DPROJECT_BUILD_DIR=... -DSOURCE_DIR=... -DWORK_DIR=...
#         -DCONSUMER_DIR=... -DCASES=... -DPROTOCOL_CASES=...
#         -DCXX_COMPILER=... [-DCXX_FLAGS=...] [-DSOFT_EXTENDED=ON] [-DRUN_UNDER=emulator|arguments]
#         [-DREADELF=... -DSTATIC_PIE=ON|OFF]
#         -P build_consumer.cmake
# installed: cmake --install of the project's build tree into a fresh prefix, then the
# consumer's own find_package. subdirectory: the library's sources through add_subdirectory,
# with GoogleTest made unfindable, so that needing it would fail the configure.
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/run_step.cmake)

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(flags "-Wall -Wextra -Wpedantic -Werror ${CXX_FLAGS}")
set(common -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${flags}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CXX_FLAGS}")

if(MODE STREQUAL "installed")
  set(prefix ${WORK_DIR}/prefix)
  run(${CMAKE_COMMAND} --install ${PROJECT_BUILD_DIR} --prefix ${prefix})
  foreach(file bin/checklib-cases lib/cmake/checklib/CheckLibCases.cmake lib/cmake/checklib/checklibConfig.cmake lib/cmake/checklib/checklibConfigVersion.cmake
               lib/cmake/checklib/CheckLibChecker.cmake lib/pkgconfig/checklib.pc lib/libchecklib.a
               lib/libchecklib_platform.a lib/libchecklib_protocols.a include/checklib/checklib.h
               include/checklib/protocols.h)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()
  file(GLOB_RECURSE installed_headers RELATIVE ${prefix} ${prefix}/*.h)
  foreach(header ${installed_headers})
    # The sources' copy for the one-file form lies off every include path.
    if(NOT header MATCHES "^include/checklib/[a-z0-9_]+\\.h$" AND NOT header MATCHES "^share/checklib/source/")
      message(FATAL_ERROR "an internal header was installed: ${header}")
    endif()
  endforeach()
  set(library -DCMAKE_PREFIX_PATH=${prefix})
  set(headers ${prefix}/include)
elseif(MODE STREQUAL "subdirectory")
  # The same choice of real type as the project's build (the installed package carries it).
  set(library -DCHECKLIB_SOURCE_DIR=${SOURCE_DIR} -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON
      -DCHECKLIB_SOFT_EXTENDED=${SOFT_EXTENDED})
  set(headers ${SOURCE_DIR}/library/include)
else()
  message(FATAL_ERROR "MODE must be installed or subdirectory")
endif()

# The consumer checker, built for every protocol, its cases registered by checklib_add_cases
# in its own build and run there by CTest, as a setter runs them.
get_filename_component(consumer ${CONSUMER_DIR} NAME)
string(REPLACE "|" ";" RUN_UNDER "${RUN_UNDER}")
# The folders and a cross build's emulator are lists: given through an initial cache.
file(WRITE ${WORK_DIR}/cases.cmake "set(COMPARE_REALS_CASES \"${CASES};${PROTOCOL_CASES}\" CACHE STRING \"\")\n"
  "set(CMAKE_CROSSCOMPILING_EMULATOR \"${RUN_UNDER}\" CACHE STRING \"\")\n")
run(${CMAKE_COMMAND} -S ${CONSUMER_DIR} -B ${WORK_DIR}/consumer ${common} ${library} -C ${WORK_DIR}/cases.cmake)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/consumer --parallel 2 --target all ${consumer}-single-file)
run(${CMAKE_CTEST_COMMAND} --test-dir ${WORK_DIR}/consumer --output-on-failure --parallel 4 --no-tests=error)
set(judges kattis cms ejudge boca)

# Runs the native checker at `native` and the judges' beside it (<native>-<judge>) on the cases,
# by the installed case runner.
function(run_every_protocol native)
  run(${RUN_UNDER} ${prefix}/bin/checklib-cases native ${native} ${CASES})
  foreach(judge ${judges})
    run(${RUN_UNDER} ${prefix}/bin/checklib-cases ${judge} ${native}-${judge} ${PROTOCOL_CASES})
  endforeach()
endfunction()

# The consumer's problem, built out of the library's tree into every judge's upload, taken by
# each judge's model as the project's own uploads are (tests/judge_imports/).
if(DEFINED JUDGE_MODELS)
  set(uploads ${WORK_DIR}/consumer/problems/average)
  set(solutions ${CONSUMER_DIR}/problem/average.cpp ${CONSUMER_DIR}/problem/wrong_integer.cpp)
  list(JOIN RUN_UNDER "|" run_under_words)
  set(model ${CMAKE_COMMAND} -E env "RUN_UNDER=${run_under_words}")
  run(${model} ${JUDGE_MODELS}/domjudge.sh ${uploads}/domjudge/average.zip ${CMAKE_COMMAND} ${solutions})
  run(${model} ${JUDGE_MODELS}/boca.sh ${uploads}/boca/average.zip ${CMAKE_COMMAND} ${solutions})
  run(${model} ${JUDGE_MODELS}/cms.py ${uploads}/cms/average ${solutions})
  run(${model} ${JUDGE_MODELS}/ejudge.sh ${uploads}/ejudge ${solutions})
endif()

if(MODE STREQUAL "installed")
  # The one-file sources, made from the installed package alone, each compiled by itself.
  separate_arguments(flags_list UNIX_COMMAND "${CXX_FLAGS}")
  file(MAKE_DIRECTORY ${WORK_DIR}/one-file)
  foreach(suffix "" ${judges})
    set(name ${consumer})
    if(suffix)
      set(name ${consumer}-${suffix})
    endif()
    run(${CXX_COMPILER} -std=c++20 -O2 ${flags_list} ${WORK_DIR}/consumer/single-file/${name}.cpp
        -o ${WORK_DIR}/one-file/${name})
  endforeach()
  run_every_protocol(${WORK_DIR}/one-file/${consumer})

  # pkg-config: the native checker from the setter's sources and a one-line main, linked by
  # the plain flags and by --static alike as checklib_add_checker's judge executables:
  # static, a static PIE where the toolchain makes one (STATIC_PIE). Under the sanitizers the
  # library's flags link dynamically, as their run-time libraries must.
  find_program(PKG_CONFIG pkg-config REQUIRED)
  set(ENV{PKG_CONFIG_PATH} ${prefix}/lib/pkgconfig)
  set(main ${WORK_DIR}/pkg-config/main.cpp)
  file(WRITE ${main} "#include <checklib/checklib.h>\nnamespace ${VERIFY_NAMESPACE} { void ${VERIFY_FUNCTION}(); }\n"
    "int main(int argc, char** argv) { checklib::RunChecker(argc, argv, ${VERIFY_NAMESPACE}::${VERIFY_FUNCTION}); }\n")
  file(GLOB consumer_sources ${CONSUMER_DIR}/*.cpp)
  set(forms plain static)
  foreach(form ${forms})
    set(pc_arguments --cflags --libs)
    if(form STREQUAL "static")
      list(APPEND pc_arguments --static)
    endif()
    execute_process(COMMAND ${PKG_CONFIG} ${pc_arguments} checklib RESULT_VARIABLE status OUTPUT_VARIABLE pc_flags
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "pkg-config does not find checklib")
    endif()
    separate_arguments(pc_flags UNIX_COMMAND "${pc_flags}")
    set(built ${WORK_DIR}/pkg-config/${form}/${consumer})
    file(MAKE_DIRECTORY ${WORK_DIR}/pkg-config/${form})
    run(${CXX_COMPILER} -std=c++20 -Wall -Wextra -Wpedantic -Werror ${flags_list} ${main} ${consumer_sources} ${pc_flags}
        -o ${built})
    run(${RUN_UNDER} ${prefix}/bin/checklib-cases native ${built} ${CASES})
  endforeach()
  if(READELF AND NOT CXX_FLAGS MATCHES "-fsanitize")
    # readelf: the file's type (a PIE's is DYN), and the program interpreter and the shared
    # libraries it asks for.
    function(linked executable result)
      execute_process(COMMAND ${READELF} -hldW ${executable} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "${READELF} -hldW ${executable}: ${out}")
      endif()
      string(REGEX MATCHALL "Type: +[A-Z]+|INTERP|Shared library: \\[[^]]*\\]" asked "${out}")
      string(REGEX REPLACE "Type: +" "" asked "${asked}")
      set(${result} "${asked}" PARENT_SCOPE)
    endfunction()
    linked(${WORK_DIR}/consumer/${consumer}-kattis cmake_static)
    list(POP_FRONT cmake_static cmake_type)
    if(cmake_static)
      message(FATAL_ERROR "checklib_add_checker's judge executable asks for ${cmake_static}")
    endif()
    if(STATIC_PIE)
      set(expected DYN)
    else()
      set(expected EXEC)
    endif()
    foreach(form ${forms})
      linked(${WORK_DIR}/pkg-config/${form}/${consumer} pc_linked)
      if(NOT pc_linked STREQUAL expected)
        message(FATAL_ERROR "pkg-config's ${form} flags link ${pc_linked}: expected ${expected} alone, static as"
          " checklib_add_checker's judge executable (${cmake_type}) asking for no interpreter or shared library")
      endif()
    endforeach()
  endif()
endif()

# The probe: public headers alone, internals out of reach.
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/probe -B ${WORK_DIR}/probe ${common} ${library}
    -DCHECKLIB_HEADERS_DIR=${headers})
run(${CMAKE_COMMAND} --build ${WORK_DIR}/probe --parallel 2 --target each_header_alone)
execute_process(COMMAND ${CMAKE_COMMAND} --build ${WORK_DIR}/probe --target reaches_internals
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
if(status EQUAL 0)
  message(FATAL_ERROR "the library's internal headers are reachable from a consumer")
endif()
