# What every step of checklib_add_problem reads first: the problem's description (-DPROBLEM=
# <build>/problems/<name>/problem.cmake) and the tests, in the one order every judge numbers them.
if(NOT DEFINED PROBLEM)
  message(FATAL_ERROR "${CMAKE_SCRIPT_MODE_FILE}: run with -DPROBLEM=<problem.cmake>")
endif()
include(${PROBLEM})

# Each test as <group>|<folder>/<test> (without .in), the samples first, each group sorted by
# name; a test without its .ans stops the build, for a judge would drop it without a word.
function(problem_tests result)
  set(tests "")
  foreach(group sample secret)
    string(TOUPPER ${group}S folder)
    set(folder ${PROBLEM_${folder}})
    if(NOT folder)
      continue()
    endif()
    file(GLOB inputs RELATIVE ${folder} ${folder}/*.in)
    list(SORT inputs)
    foreach(input ${inputs})
      string(REGEX REPLACE "\\.in$" "" test ${input})
      if(NOT EXISTS ${folder}/${test}.ans)
        message(FATAL_ERROR "${PROBLEM_NAME}: ${folder}/${test}.in has no ${test}.ans")
      endif()
      list(APPEND tests "${group}|${folder}/${test}")
    endforeach()
  endforeach()
  if(NOT tests)
    message(FATAL_ERROR "${PROBLEM_NAME}: no tests")
  endif()
  set(${result} ${tests} PARENT_SCOPE)
endfunction()

# One entry of problem_tests' list as `group`, `path` (its files without .in and .ans) and
# `base` (the test's name), in the caller's scope.
macro(problem_test entry)
  string(REPLACE "|" ";" _problem_test "${entry}")
  list(GET _problem_test 0 group)
  list(GET _problem_test 1 path)
  cmake_path(GET path FILENAME base)
endmacro()

# <number> written with `digits` digits, zeros in front.
function(problem_padded number digits result)
  string(LENGTH "${number}" length)
  while(length LESS digits)
    set(number "0${number}")
    math(EXPR length "${length} + 1")
  endwhile()
  set(${result} ${number} PARENT_SCOPE)
endfunction()

# A fresh folder.
function(problem_fresh folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
endfunction()

# Copies an executable file and makes it executable by all, as each judge runs it.
function(problem_copy_program from to)
  file(COPY_FILE ${from} ${to})
  file(CHMOD ${to} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()

# Zips the entries of `folder` named in ARGN (files or folders) with them at the zip's root,
# every local header agreeing with the central directory (DOMjudge's import checks that):
# by Python's zipfile, else the zip tool, else CMake's own writer, which DOMjudge refuses.
function(problem_zip folder zip)
  file(REMOVE ${zip})
  cmake_path(GET zip PARENT_PATH parent)
  file(MAKE_DIRECTORY ${parent})
  if(PROBLEM_PYTHON3)
    set(command ${PROBLEM_PYTHON3} ${CMAKE_CURRENT_LIST_DIR}/zip.py ${zip} ${ARGN})
  elseif(PROBLEM_ZIP)
    set(command ${PROBLEM_ZIP} -q -r -X ${zip} ${ARGN})
  else()
    message(WARNING "${PROBLEM_NAME}: neither python3 nor zip: ${zip} is CMake's zip, which DOMjudge refuses")
    set(command ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${ARGN})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${folder} RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${PROBLEM_NAME}: zipping ${zip} failed (${result})")
  endif()
endfunction()

# The time limit in whole milliseconds.
function(problem_milliseconds result)
  string(REGEX MATCH "^([0-9]+)(\\.([0-9]*))?$" unused "${PROBLEM_TIME_LIMIT}")
  set(fraction "${CMAKE_MATCH_3}000")
  string(SUBSTRING "${fraction}" 0 3 fraction)
  math(EXPR milliseconds "${CMAKE_MATCH_1} * 1000 + 1${fraction} - 1000")
  set(${result} ${milliseconds} PARENT_SCOPE)
endfunction()

# The statements folder copied into `to`, each file ending in .in configured and copied without
# it: the statement can name the problem's rule and language.
function(problem_copy_statements to)
  file(MAKE_DIRECTORY ${to})
  file(GLOB_RECURSE files RELATIVE ${PROBLEM_STATEMENTS} ${PROBLEM_STATEMENTS}/*)
  foreach(file ${files})
    if(file MATCHES "^(.*)\\.in$")
      configure_file(${PROBLEM_STATEMENTS}/${file} ${to}/${CMAKE_MATCH_1} @ONLY)
    else()
      configure_file(${PROBLEM_STATEMENTS}/${file} ${to}/${file} COPYONLY)
    endif()
  endforeach()
endfunction()

# The languages the statements are in (problem.<language>.tex), each as <code>|<name>.
function(problem_statement_languages result)
  set(found "")
  foreach(language ${PROBLEM_STATEMENT_LANGUAGES})
    string(REGEX REPLACE "\\|.*" "" code "${language}")
    if(EXISTS ${PROBLEM_STATEMENTS}/problem.${code}.tex OR EXISTS ${PROBLEM_STATEMENTS}/problem.${code}.tex.in)
      list(APPEND found "${language}")
    endif()
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "${PROBLEM_NAME}: ${PROBLEM_STATEMENTS} holds no problem.<en|ru>.tex")
  endif()
  set(${result} ${found} PARENT_SCOPE)
endfunction()
