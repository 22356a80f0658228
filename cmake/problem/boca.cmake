# BOCA's problem zip, <build>/problems/<name>/boca/<name>.zip (its folder beside it), with
# every part BOCA's autojudging reads of a package (src/private/autojudging.php at BOCA commit
# 5a6232c7): description/problem.info (basename, fullname, descfile: 210-229), limits/,
# without which the package is refused (231-237), compile/, run/ and compare/ for each
# language a new contest has (C, C++, Java, Kotlin, Python 3: src/fcontest.php 1061-1084),
# and each test as input/<test> with its answer as output/<test> (389-403). Of the zip BOCA
# unpacks for a run only compile/<ext>, run/<ext>, compare/<ext> and the tests (330, 403):
# each of them stands alone, the checker being the executable itself.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)
set(folder ${PROBLEM_ROOT}/boca/${PROBLEM_NAME})
problem_fresh(${folder})
set(templates ${CMAKE_CURRENT_LIST_DIR}/boca)

# Each language: its extension, how it is compiled ($source to $program in the run's folder)
# and how the sandbox runs it: a static program in the run's folder as its root, the others
# by their runtime, outside it.
set(languages
  [=[c|gcc -std=gnu11 -O2 -static -o "$program" "$source" -lm|-F10 -n1 -R"$PWD" -C. -d"$memory" -m"$memory" ./"$program"]=]
  [=[cpp|g++ -std=gnu++20 -O2 -static -o "$program" "$source"|-F10 -n1 -R"$PWD" -C. -d"$memory" -m"$memory" ./"$program"]=]
  [=[java|mkdir -p classes && javac -encoding UTF-8 -d classes "$source" && jar cfe "$program" "$(basename "$source" .java)" -C classes .|-F256 -u256 -n0 -C. -d20000000 -m20000000 -- "$(command -v java)" -Xmx"$memory"K -Xss64M -jar "$program"]=]
  [=[kt|kotlinc "$source" -include-runtime -d "$program.jar" && mv "$program.jar" "$program"|-F256 -u256 -n0 -C. -d20000000 -m20000000 -- "$(command -v java)" -Xmx"$memory"K -Xss64M -jar "$program"]=]
  [=[py3|python3 -m py_compile "$source" && cp "$source" "$program"|-F256 -u256 -n0 -C. -d"$memory" -m"$memory" -- "$(command -v python3)" "$program"]=])

file(READ ${templates}/sandbox.in SANDBOX)
string(STRIP "${SANDBOX}" SANDBOX)
math(EXPR OUTPUT_KB "${PROBLEM_OUTPUT_LIMIT} * 1024")
file(MAKE_DIRECTORY ${folder}/description ${folder}/limits ${folder}/compile ${folder}/run ${folder}/compare)
foreach(language ${languages})
  string(REPLACE "|" ";" language "${language}")
  list(GET language 0 EXTENSION)
  list(GET language 1 COMMAND)
  list(GET language 2 RUN)
  foreach(part limits compile run)
    file(READ ${templates}/${part}.in text)
    string(CONFIGURE "${text}" text @ONLY)
    file(WRITE ${folder}/${part}/${EXTENSION}.new "${text}")
    problem_copy_program(${folder}/${part}/${EXTENSION}.new ${folder}/${part}/${EXTENSION})
    file(REMOVE ${folder}/${part}/${EXTENSION}.new)
  endforeach()
  problem_copy_program(${PROBLEM_BOCA_CHECKER} ${folder}/compare/${EXTENSION})
endforeach()

set(info "basename=${PROBLEM_NAME}\nfullname=${PROBLEM_TITLE}\n")
if(EXISTS ${PROBLEM_ROOT}/statements/${PROBLEM_LANGUAGE}.pdf)
  file(COPY_FILE ${PROBLEM_ROOT}/statements/${PROBLEM_LANGUAGE}.pdf ${folder}/description/${PROBLEM_NAME}.pdf)
  string(APPEND info "descfile=${PROBLEM_NAME}.pdf\n")
endif()
file(WRITE ${folder}/description/problem.info "${info}")

# A test's answer has its input's name: <group>-<test> keeps the groups apart, samples first.
file(MAKE_DIRECTORY ${folder}/input ${folder}/output)
problem_tests(tests)
foreach(test ${tests})
  problem_test(${test})
  file(COPY_FILE ${path}.in ${folder}/input/${group}-${base})
  file(COPY_FILE ${path}.ans ${folder}/output/${group}-${base})
endforeach()

problem_zip(${folder} ${PROBLEM_ROOT}/boca/${PROBLEM_NAME}.zip description limits compile run compare input output)
