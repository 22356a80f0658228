# End-to-end cases: one CTest test per folder of a cases folder and protocol, registered by
# checklib_add_cases as a setter's are; a new folder is picked up by the next build. The case
# runner (checklib-cases) starts the checker itself (the Windows child runner under wine).
checklib_add_cases(checker ${CMAKE_CURRENT_SOURCE_DIR}/cases PREFIX case)

# Under the strict rule (its fixed-rule checker), the folders where its verdict differs,
# each with its expected-strict/.
checklib_add_cases(checker ${CMAKE_CURRENT_SOURCE_DIR}/cases SUFFIX -strict EXPECTED expected-strict
                   PROTOCOLS native PREFIX case_strict)

# The number comparison built on the library: its tolerance and number texts, its
# messages' bytes, and its own end-to-end cases.
checker_test(compare_reals_test compare_reals_test.cpp)
target_link_libraries(compare_reals_test PRIVATE compare_reals_verification)
checklib_add_cases(compare-reals ${CMAKE_CURRENT_SOURCE_DIR}/compare-reals-cases PREFIX compare_reals.case)
# The library guide's "Writing a checker" shows these sources whole; it must show them as they are.
add_test(NAME compare_reals.library_guide_shows_the_sources
         COMMAND ${CMAKE_COMMAND} -DDOCUMENT=${PROJECT_SOURCE_DIR}/docs/library.md
                 -DSOURCES=${PROJECT_SOURCE_DIR}/examples/compare-reals
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/document_shows_sources.cmake)
# And its "A checker that reads the test" the average problem's checker, whose cases its own
# CMakeLists.txt registers (average.checker.*).
add_test(NAME average.library_guide_shows_the_checker
         COMMAND ${CMAKE_COMMAND} -DDOCUMENT=${PROJECT_SOURCE_DIR}/docs/library.md
                 -DSOURCES=${PROJECT_SOURCE_DIR}/examples/compare-reals/problem/checker
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/document_shows_sources.cmake)

# The case runner fails a case that does not hold, under every protocol: each folder of
# case-runner-faults/ is wrong in one way (a verdict alone that is not the checker's, a comment
# one character off), and its test passes only on the runner's report of the failure.
checklib_add_cases(compare-reals ${CMAKE_CURRENT_SOURCE_DIR}/case-runner-faults PREFIX case_runner_faults)
get_property(protocol_judges GLOBAL PROPERTY CHECKLIB_JUDGES)
file(GLOB runner_faults LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/case-runner-faults/*)
foreach(fault ${runner_faults})
  cmake_path(GET fault FILENAME fault)
  foreach(protocol native ${protocol_judges})
    if(TEST case_runner_faults.${protocol}.${fault})
      set_tests_properties(case_runner_faults.${protocol}.${fault} PROPERTIES
        PASS_REGULAR_EXPRESSION "1 case under ${protocol}: FAILED")
    endif()
  endforeach()
endforeach()
