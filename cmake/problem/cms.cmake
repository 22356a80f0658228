# The task folder CMS's italy_yaml loader reads, <build>/problems/<name>/cms/<name>/, and the
# same zipped with the folder inside (cms/<name>.zip). The loader's facts, file and line at
# CMS commit c3659b81 (cmscontrib/loaders/italy_yaml.py):
#   - name and title are required (420-421); time_limit in seconds, memory_limit in MiB (584-587);
#   - infile and outfile default to input.txt and output.txt, "" being standard input and
#     output (591-592);
#   - score_type and score_type_parameters are taken only together with n_input (649-652);
#   - tests are input/input<i>.txt and output/output<i>.txt, i from 0 (833-843), and
#     public_testcases is a string of those indices, split on commas (853-860);
#   - check/checker becomes the comparator (634-646); the task is then Batch (805-811);
#   - statement/<language>.pdf, named as the loader's language table names them, and the
#     primary language's must be there (457-490).
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(task ${PROBLEM_ROOT}/cms/${PROBLEM_NAME})
problem_fresh(${task})
file(MAKE_DIRECTORY ${task}/input ${task}/output ${task}/check ${task}/statement)

problem_tests(tests)
set(index 0)
set(public "")
foreach(test ${tests})
  problem_test(${test})
  file(COPY_FILE ${path}.in ${task}/input/input${index}.txt)
  file(COPY_FILE ${path}.ans ${task}/output/output${index}.txt)
  if(group STREQUAL "sample")
    list(APPEND public ${index})
  endif()
  math(EXPR index "${index} + 1")
endforeach()
list(JOIN public "," public)
problem_copy_program(${PROBLEM_CMS_CHECKER} ${task}/check/checker)

set(primary "")
foreach(language ${PROBLEM_STATEMENT_LANGUAGES})
  string(REPLACE "|" ";" language "${language}")
  list(GET language 0 code)
  list(GET language 1 language_name)
  if(EXISTS ${PROBLEM_ROOT}/statements/${code}.pdf)
    file(COPY_FILE ${PROBLEM_ROOT}/statements/${code}.pdf ${task}/statement/${language_name}.pdf)
    if(code STREQUAL PROBLEM_LANGUAGE OR NOT primary)
      set(primary ${code})
    endif()
  endif()
endforeach()

# Accepted only when every test is, as on every other judge: one group of all the tests.
string(REPLACE "\"" "\\\"" title "${PROBLEM_TITLE}")
set(yaml "# Written by checklib_add_problem: build it anew rather than edit it.\n"
  "name: ${PROBLEM_NAME}\ntitle: \"${title}\"\n")
if(primary)
  string(APPEND yaml "primary_language: ${primary}\n")
endif()
string(APPEND yaml "time_limit: ${PROBLEM_TIME_LIMIT}\nmemory_limit: ${PROBLEM_MEMORY_LIMIT}\n"
  "# Batch: standard input and output, the checker in check/ as the comparator.\n"
  "infile: \"\"\noutfile: \"\"\n"
  "n_input: ${index}\nscore_type: GroupMin\nscore_type_parameters: [[100, ${index}]]\n"
  "public_testcases: \"${public}\"\n")
file(WRITE ${task}/task.yaml ${yaml})

problem_zip(${PROBLEM_ROOT}/cms ${PROBLEM_ROOT}/cms/${PROBLEM_NAME}.zip ${PROBLEM_NAME})
