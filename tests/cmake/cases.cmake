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
