# Compiles finish_with_literal.cpp twice: with an ASCII literal it must compile, with a
# Russian one it must fail, and the compiler's first error line must name the cure.
#   cmake -DCXX_COMPILER=... -DINCLUDE_DIR=<library/include> -DWORK_DIR=... -P compile_literal.cmake
cmake_minimum_required(VERSION 3.25)

set(source ${CMAKE_CURRENT_LIST_DIR}/finish_with_literal.cpp)
file(MAKE_DIRECTORY ${WORK_DIR})
set(compile ${CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I${INCLUDE_DIR} ${source})

execute_process(COMMAND ${compile} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "an ASCII literal as a message does not compile:\n${out}")
endif()

execute_process(COMMAND ${compile} -DRUSSIAN_LITERAL RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "a Russian plain literal as a message compiles")
endif()
# The first error line names the cause and the cure: g++ with the function's name, clang
# with the attribute's words.
string(REGEX MATCH "[^\n]*error[^\n]*" first "${out}")
if(NOT first MATCHES "Non.ASCII.string.literal.given.as.a.message.+write.Cp866.+u8")
  message(FATAL_ERROR "the compiler's first error does not say what to write instead:\n${first}\n\n${out}")
endif()
