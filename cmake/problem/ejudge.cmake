# ejudge's problem folder, <build>/problems/<name>/ejudge/<name>/ (to copy into the contest's
# problems/ folder), and the [problem] section for the contest's serve.cfg beside it
# (ejudge/serve-problem.cfg). The facts, file and line at ejudge commit d1212268:
#   - under the advanced layout (new contests' default, lib/prepare.c 5693) a problem's files
#     are problems/<internal_name>/ (6976-7041), its tests in tests/ (prepare_dflt.h 164-165),
#     and a check_cmd without a folder is problems/<internal_name>/<check_cmd> (serve_2.c 2644-2658);
#   - tests are found by test_pat and answers by corr_pat, numbered from 1 (serve_2.c 2595-2608);
#   - standard input and output only with use_stdin and use_stdout, the answer passed to the
#     checker only with use_corr (prepare.c 5587-5588, run_common.c 2750-2752);
#   - checker_env is the checker's environment for this problem alone (prepare.c 553).
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(root ${PROBLEM_ROOT}/ejudge)
set(folder ${root}/${PROBLEM_NAME})
problem_fresh(${root})
file(MAKE_DIRECTORY ${folder}/tests)

problem_tests(tests)
set(number 0)
set(index "")
foreach(test ${tests})
  problem_test(${test})
  math(EXPR number "${number} + 1")
  problem_padded(${number} 3 name)
  file(COPY_FILE ${path}.in ${folder}/tests/${name}.dat)
  file(COPY_FILE ${path}.ans ${folder}/tests/${name}.ans)
  string(APPEND index "${name} ${group}/${base}\n")
endforeach()
file(WRITE ${root}/tests.txt ${index})
cmake_path(GET PROBLEM_EJUDGE_CHECKER FILENAME checker)
problem_copy_program(${PROBLEM_EJUDGE_CHECKER} ${folder}/${checker})

set(short_name ${PROBLEM_EJUDGE_SHORT_NAME})
if(NOT short_name)
  set(short_name ${PROBLEM_NAME})
endif()
problem_milliseconds(milliseconds)
string(REPLACE "\"" "\\\"" title "${PROBLEM_TITLE}")
file(WRITE ${root}/serve-problem.cfg "[problem]\nshort_name = \"${short_name}\"\nlong_name = \"${title}\"\n"
  "internal_name = \"${PROBLEM_NAME}\"\nuse_stdin = 1\nuse_stdout = 1\n"
  "test_pat = \"%03d.dat\"\nuse_corr = 1\ncorr_pat = \"%03d.ans\"\n"
  "time_limit_millis = ${milliseconds}\nmax_vm_size = ${PROBLEM_MEMORY_LIMIT}M\nmax_stack_size = ${PROBLEM_MEMORY_LIMIT}M\n"
  "max_file_size = ${PROBLEM_OUTPUT_LIMIT}M\n"
  "check_cmd = \"${checker}\"\nchecker_env = \"CHECKLIB_LANG=${PROBLEM_LANGUAGE}\"\n")
