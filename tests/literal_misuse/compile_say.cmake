# Compiles say_misuse.cpp well formed (it must compile) and in each misuse (it must not), and
# reads the compiler's first line that says "error": it must name the cause and the cure,
# which g++ and clang each put there.
#   cmake -DCXX_COMPILER=... -DINCLUDE_DIR=<library/include> -P compile_say.cmake
cmake_minimum_required(VERSION 3.25)

set(source ${CMAKE_CURRENT_LIST_DIR}/say_misuse.cpp)
set(compile ${CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror -I${INCLUDE_DIR} ${source})

execute_process(COMMAND ${compile} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "well-formed texts do not compile:\n${out}")
endif()

foreach(row
    "PLAIN_RUSSIAN|Russian text of Say is a plain literal: write it as u8"
    "RUSSIAN_ENGLISH|English.message.text.is.not.ASCII.+write.it.in.ASCII.letters"
    "NO_ENGLISH|Every message needs its English text: give it as Say's second text"
    "FILL_COUNT|Count.of.braces.in.the.text.differs.from.the.arguments.given.to.Fill")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 misuse)
  list(GET row 1 words)
  execute_process(COMMAND ${compile} -D${misuse} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "${misuse} compiles")
  endif()
  string(REGEX MATCH "[^\n]*error[^\n]*" first "${out}")
  if(NOT first MATCHES "${words}")
    message(FATAL_ERROR "${misuse}: the first error does not name the cause and the cure:\n${first}\n\n${out}")
  endif()
endforeach()
