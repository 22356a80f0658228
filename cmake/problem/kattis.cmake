# The Kattis-format package, <build>/problems/<name>/kattis/<name>/: problem.yaml, the
# statements, data/sample/ and data/secret/, the checker as the output validator and the
# input validator and visualizer each as one source with its build script, the solutions
# under submissions/. DOMjudge imports the same package zipped (domjudge.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(package ${PROBLEM_ROOT}/kattis/${PROBLEM_NAME})
problem_fresh(${package})

# The legacy format's keys, which problemtools' 2023 release and DOMjudge both read; the time
# limit is the file DOMjudge reads (problemtools sets its own from the accepted solutions).
file(WRITE ${package}/problem.yaml "# Written by checklib_add_problem: build it anew rather than edit it.\n"
  "name: ${PROBLEM_TITLE}\nvalidation: custom\nvalidator_flags: ${PROBLEM_VALIDATOR_FLAGS}\n"
  "limits:\n  memory: ${PROBLEM_MEMORY_LIMIT}\n  output: ${PROBLEM_OUTPUT_LIMIT}\n")
file(WRITE ${package}/.timelimit "${PROBLEM_TIME_LIMIT}\n")

problem_copy_statements(${package}/problem_statement)

problem_tests(tests)
foreach(test ${tests})
  problem_test(${test})
  file(MAKE_DIRECTORY ${package}/data/${group})
  file(COPY_FILE ${path}.in ${package}/data/${group}/${base}.in)
  file(COPY_FILE ${path}.ans ${package}/data/${group}/${base}.ans)
endforeach()

# A program folder: one source and the build script the judge runs there before ./run. The
# sources need C++20, which a judge compiling them by itself may not choose.
function(program_folder folder source)
  cmake_path(GET source FILENAME file)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${source} ${folder}/${file})
  file(WRITE ${folder}/build "#!/bin/sh\n# The judge runs this in the program's folder and then starts ./run.\n"
    "exec g++ -O2 -std=gnu++20 -static -o run ${file}\n")
  file(CHMOD ${folder}/build PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endfunction()
program_folder(${package}/output_validators/checker ${PROBLEM_KATTIS_CHECKER})
if(PROBLEM_INPUT_VALIDATOR)
  program_folder(${package}/input_validators/validator ${PROBLEM_INPUT_VALIDATOR})
endif()
if(PROBLEM_VISUALIZER)
  program_folder(${package}/output_visualizer ${PROBLEM_VISUALIZER})
endif()

foreach(kind accepted wrong_answer)
  if(kind STREQUAL "accepted")
    set(sources ${PROBLEM_SOLUTION})
  else()
    set(sources ${PROBLEM_WRONG_SOLUTIONS})
  endif()
  foreach(source ${sources})
    file(MAKE_DIRECTORY ${package}/submissions/${kind})
    cmake_path(GET source FILENAME file)
    file(COPY_FILE ${source} ${package}/submissions/${kind}/${file})
  endforeach()
endforeach()
