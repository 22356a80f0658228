# A one-file source given to a compiler in an older standard stops at its first line of
# code, with one error that names the standard it needs.
#   cmake -DSOURCE=checker.cpp -DCOMPILERS=g++|clang++ -P pre_cxx20.cmake
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" COMPILERS "${COMPILERS}")
foreach(compiler ${COMPILERS})
  foreach(standard gnu++17 c++14)
    execute_process(COMMAND ${compiler} -std=${standard} -fsyntax-only ${SOURCE}
                    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
    string(REGEX MATCHALL "error:" errors "${said}")
    list(LENGTH errors count)
    if(status EQUAL 0 OR NOT count EQUAL 1 OR NOT said MATCHES "needs C\\+\\+20")
      message(FATAL_ERROR "${compiler} -std=${standard}: exit ${status}, ${count} errors:\n${said}")
    endif()
  endforeach()
endforeach()
