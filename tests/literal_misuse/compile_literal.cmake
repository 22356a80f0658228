# Compiles finish_with_literal.cpp twice: with an ASCII literal it must compile, with a
# Russian one it must fail, and the compiler's words must name the cure.
#   cmake -DCXX_COMPILER=... -DINCLUDE_DIRS=<library/include>|<protocols/include> -DWORK_DIR=... -P compile_literal.cmake
# (the installed package's include folder holds both).
cmake_minimum_required(VERSION 3.25)

set(source ${CMAKE_CURRENT_LIST_DIR}/finish_with_literal.cpp)
file(MAKE_DIRECTORY ${WORK_DIR})
string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
list(TRANSFORM include_dirs PREPEND -I)
set(compile ${CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror ${include_dirs} ${source})

execute_process(COMMAND ${compile} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "an ASCII literal as a message does not compile:\n${out}")
endif()

execute_process(COMMAND ${compile} -DRUSSIAN_LITERAL RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "a Russian plain literal as a message compiles")
endif()
if(NOT out MATCHES "write_Cp866_u8_literal_instead")
  message(FATAL_ERROR "the compiler's error does not say what to write instead:\n${out}")
endif()
