# DOMjudge's problem zip, <build>/problems/<name>/domjudge/<name>.zip: the Kattis package with
# problem.yaml at the zip's root, and the statement in the problem's language as problem.pdf
# there, which DOMjudge shows the teams (it reads no TeX: webapp/src/Service/
# ImportProblemService.php 304-319 at DOMjudge commit a023fd3e). DOMjudge takes the problem's
# id and short name from the zip's file name (139-150), so that name is the problem's.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(staging ${PROBLEM_ROOT}/domjudge/${PROBLEM_NAME})
problem_fresh(${staging})
file(COPY ${PROBLEM_ROOT}/kattis/${PROBLEM_NAME}/ DESTINATION ${staging})
if(EXISTS ${PROBLEM_ROOT}/statements/${PROBLEM_LANGUAGE}.pdf)
  file(COPY_FILE ${PROBLEM_ROOT}/statements/${PROBLEM_LANGUAGE}.pdf ${staging}/problem.pdf)
endif()
file(GLOB entries RELATIVE ${staging} ${staging}/* ${staging}/.timelimit)
list(REMOVE_DUPLICATES entries)
problem_zip(${staging} ${PROBLEM_ROOT}/domjudge/${PROBLEM_NAME}.zip ${entries})
file(REMOVE_RECURSE ${staging})
