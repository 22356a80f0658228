# Fails unless the build's language holds where nothing at run time chooses, and a run's
# choice still wins: the library's build default (-DCHECKLIB_DEFAULT_LANG), a checker's own
# LANGUAGE, through add_subdirectory and from the installed package, in the built
# executables and in their one-file sources.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DCXX_COMPILER=... -P default_language.cmake
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/../scripts/run_step.cmake)

set(consumer_source ${CMAKE_CURRENT_LIST_DIR}/language_consumer)
set(common -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
file(REMOVE_RECURSE ${WORK_DIR})
set(files ${WORK_DIR}/files)
file(MAKE_DIRECTORY ${files})
file(WRITE ${files}/in "1\n")
file(WRITE ${files}/out "")
file(WRITE ${files}/ans "")

# The native executable's comment in the result file, against the language expected.
function(expect_native program language)
  file(REMOVE ${files}/res)
  run(${CMAKE_COMMAND} -E env ${ARGN} ${program} ${files}/in ${files}/out ${files}/ans ${files}/res)
  file(READ ${files}/res comment HEX)
  if(language STREQUAL "en")
    string(HEX "Comments = Unexpected end of file, an integer was expected" expected)
  else()
    # "Comments = Неожиданный", the Russian in code page 866
    string(HEX "Comments = " expected)
    string(APPEND expected "8da5aea6a8a4a0adadeba9")
  endif()
  string(FIND "${comment}" "${expected}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${program} ${ARGN}: expected the ${language} text, got: ${comment}")
  endif()
endfunction()

# CMS's message on standard error, in English or not; ARGN: the worker's environment, which
# CMS's checker never reads.
function(expect_cms program language)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${program} ${files}/in ${files}/ans ${files}/out
                  OUTPUT_VARIABLE score ERROR_VARIABLE message)
  if(language STREQUAL "en" AND NOT message MATCHES "Unexpected end of file")
    message(SEND_ERROR "${program}: expected English, got: ${message}")
  elseif(language STREQUAL "ru" AND message MATCHES "Unexpected")
    message(SEND_ERROR "${program}: expected Russian, got: ${message}")
  endif()
endfunction()

function(build_consumer folder)
  run(${CMAKE_COMMAND} -S ${consumer_source} -B ${folder} ${common} ${ARGN})
  run(${CMAKE_COMMAND} --build ${folder} --parallel 4 --target all speaks-single-file speaks-ru-single-file)
  foreach(name speaks speaks-ru)
    run(${CXX_COMPILER} -std=c++20 -O2 ${folder}/single-file/${name}.cpp -o ${folder}/one-file-${name})
  endforeach()
endfunction()

# Nothing set: Russian, but where the checker says otherwise.
build_consumer(${WORK_DIR}/plain -DCHECKLIB_SOURCE_DIR=${SOURCE_DIR})
expect_native(${WORK_DIR}/plain/speaks ru)
expect_native(${WORK_DIR}/plain/speaks-en en)
expect_native(${WORK_DIR}/plain/speaks-en ru CHECKLIB_LANG=ru)
expect_native(${WORK_DIR}/plain/speaks-ru ru)
expect_native(${WORK_DIR}/plain/one-file-speaks ru)
expect_cms(${WORK_DIR}/plain/speaks-cms-en en)
expect_cms(${WORK_DIR}/plain/speaks-cms-en en CHECKLIB_LANG=ru)
expect_cms(${WORK_DIR}/plain/speaks-cms ru CHECKLIB_LANG=en)

# The library built in English: every executable but the one that says Russian.
build_consumer(${WORK_DIR}/english -DCHECKLIB_SOURCE_DIR=${SOURCE_DIR} -DCHECKLIB_DEFAULT_LANG=en)
expect_native(${WORK_DIR}/english/speaks en)
expect_native(${WORK_DIR}/english/speaks ru CHECKLIB_LANG=ru)
expect_native(${WORK_DIR}/english/speaks-ru ru)
expect_native(${WORK_DIR}/english/speaks-ru en CHECKLIB_LANG=en)
expect_native(${WORK_DIR}/english/one-file-speaks en)
expect_native(${WORK_DIR}/english/one-file-speaks-ru ru)
expect_cms(${WORK_DIR}/english/speaks-cms en)
expect_cms(${WORK_DIR}/english/speaks-cms en CHECKLIB_LANG=ru)
expect_cms(${WORK_DIR}/english/speaks-cms-ru ru)

# The package of an English build carries its language to a consumer and its one-file sources.
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/library ${common} -DCHECKLIB_TESTS=OFF -DCHECKLIB_CUT_CHECKER=OFF
    -DCHECKLIB_DEFAULT_LANG=en)
run(${CMAKE_COMMAND} --build ${WORK_DIR}/library --parallel 4)
run(${CMAKE_COMMAND} --install ${WORK_DIR}/library --prefix ${WORK_DIR}/prefix)
build_consumer(${WORK_DIR}/installed -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix)
expect_native(${WORK_DIR}/installed/speaks en)
expect_native(${WORK_DIR}/installed/one-file-speaks en)
expect_native(${WORK_DIR}/installed/one-file-speaks-ru ru)

# A value that names no language stops the configure.
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/wrong -DCHECKLIB_TESTS=OFF
                        -DCHECKLIB_CUT_CHECKER=OFF -DCHECKLIB_DEFAULT_LANG=de
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "CHECKLIB_DEFAULT_LANG must be ru or en")
  message(SEND_ERROR "CHECKLIB_DEFAULT_LANG=de was taken:\n${errors}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
