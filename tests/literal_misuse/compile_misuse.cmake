# Compiles each source of a setter's texts well formed (it must compile) and in each misuse
# (it must not), and reads the compiler's first line that says "error": it must name the
# cause and the cure, which g++ and clang each put there in their own words.
#   cmake -DCXX_COMPILER=... -DINCLUDE_DIRS=<library/include>|<protocols/include> -P compile_misuse.cmake
# (the installed package's include folder holds both).
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" include_dirs "${INCLUDE_DIRS}")
list(TRANSFORM include_dirs PREPEND -I)
set(compile ${CXX_COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Wpedantic -Werror ${include_dirs})

foreach(source finish_with_literal.cpp say_misuse.cpp)
  execute_process(COMMAND ${compile} ${CMAKE_CURRENT_LIST_DIR}/${source} RESULT_VARIABLE status OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${source} well formed does not compile:\n${out}")
  endif()
endforeach()

# source|misuse|the words of the first error line (g++ names a function, clang an attribute's
# or an assertion's text)
foreach(row
    "finish_with_literal.cpp|RUSSIAN_LITERAL|Non.ASCII.string.literal.given.as.a.message.+write.Cp866.+u8"
    "say_misuse.cpp|PLAIN_RUSSIAN|Russian text of Say is a plain literal: write it as u8"
    "say_misuse.cpp|RUSSIAN_ENGLISH|English.message.text.is.not.ASCII.+write.it.in.ASCII.letters"
    "say_misuse.cpp|NO_ENGLISH|Every message needs its English text: give it as Say's second text"
    "say_misuse.cpp|FILL_COUNT|Count.of.braces.in.the.text.differs.from.the.arguments.given.to.Fill"
    "say_misuse.cpp|FILL_DOUBLE|Fill shows a real as an Extended: give the value as one")
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 source)
  list(GET row 1 misuse)
  list(GET row 2 words)
  execute_process(COMMAND ${compile} -D${misuse} ${CMAKE_CURRENT_LIST_DIR}/${source} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(status EQUAL 0)
    message(FATAL_ERROR "${source} with ${misuse} compiles")
  endif()
  string(REGEX MATCH "[^\n]*error[^\n]*" first "${out}")
  if(NOT first MATCHES "${words}")
    message(FATAL_ERROR "${misuse}: the first error does not name the cause and the cure:\n${first}\n\n${out}")
  endif()
endforeach()
