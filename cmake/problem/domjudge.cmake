# DOMjudge's problem zip, <build>/problems/<name>/domjudge/<name>.zip: the Kattis package with
# problem.yaml at the zip's root. DOMjudge takes the problem's id and short name from the
# zip's file name, so that name is the problem's.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(package ${PROBLEM_ROOT}/kattis/${PROBLEM_NAME})
file(GLOB entries RELATIVE ${package} ${package}/* ${package}/.timelimit)
list(REMOVE_DUPLICATES entries)
problem_zip(${package} ${PROBLEM_ROOT}/domjudge/${PROBLEM_NAME}.zip ${entries})
