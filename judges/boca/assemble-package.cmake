# Writes BOCA's problem package for the cut problem: cmake -DCOMPARE=<executable>
#   -DDATA=<Kattis package data folder> -DFOLDER=<work folder> -DZIP=<zip> -P assemble-package.cmake
# The layout is what BOCA's autojudging unpacks (docs/judges.md, "BOCA"): description/
# problem.info, compare/<extension> (the executable itself, once per language extension of a
# fresh BOCA contest), and each test as input/<name> with its answer as output/<name>. The
# per-language limits/, compile/, run/ and tests/ scripts come from the administrator's own
# BOCA installation.
foreach(variable COMPARE DATA FOLDER ZIP)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "assemble-package.cmake: ${variable} is not set")
  endif()
endforeach()

# The languages BOCA creates with every contest: C, C++, Java, Kotlin, Python 3.
set(extensions c cpp java kt py3)

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/description ${FOLDER}/compare ${FOLDER}/input ${FOLDER}/output)
file(WRITE ${FOLDER}/description/problem.info "basename=polygoncuts\nfullname=Polygon cuts\n")
foreach(extension ${extensions})
  file(COPY_FILE ${COMPARE} ${FOLDER}/compare/${extension})
  file(CHMOD ${FOLDER}/compare/${extension} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
       GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endforeach()

# BOCA names a test's answer as its input: <group>-<name> keeps the Kattis groups apart.
file(GLOB tests RELATIVE ${DATA} ${DATA}/*/*.in)
list(SORT tests)
if(NOT tests)
  message(FATAL_ERROR "assemble-package.cmake: no tests in ${DATA}")
endif()
foreach(test ${tests})
  string(REGEX REPLACE "\\.in$" "" base ${test})
  string(REPLACE "/" "-" name ${base})
  file(COPY_FILE ${DATA}/${base}.in ${FOLDER}/input/${name})
  file(COPY_FILE ${DATA}/${base}.ans ${FOLDER}/output/${name})
endforeach()

file(REMOVE ${ZIP})
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${ZIP} --format=zip description compare input output
                WORKING_DIRECTORY ${FOLDER} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "assemble-package.cmake: zip failed (${result})")
endif()
