# End-to-end cases: one CTest test per folder of a cases folder, run against one checker
# executable; a new folder is picked up by the next build. The case runner starts the
# checker itself (the Windows child runner under wine).
add_executable(case_test case_test.cpp)
target_link_libraries(case_test PRIVATE test_support GTest::gtest)

# One CTest test per folder of `cases_folder`, named <prefix>.<folder>: the command runs the
# case runner with a GoogleTest filter of <suite>.<folder as a test name>.
function(register_case_folders prefix cases_folder suite)
  file(GLOB case_dirs LIST_DIRECTORIES true CONFIGURE_DEPENDS "${cases_folder}/*")
  foreach(case_dir ${case_dirs})
    if(IS_DIRECTORY ${case_dir})
      get_filename_component(case_name ${case_dir} NAME)
      string(REGEX REPLACE "[^A-Za-z0-9]" "_" case_id ${case_name})
      add_test(NAME ${prefix}.${case_name} COMMAND ${ARGN} --gtest_filter=${suite}/${case_id})
      # A filter that matched nothing must not pass.
      set_tests_properties(${prefix}.${case_name} PROPERTIES PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test\\.")
    endif()
  endforeach()
endfunction()

function(checker_cases prefix checker_target cases_folder)
  add_dependencies(case_test ${checker_target})
  register_case_folders(${prefix} ${cases_folder} Checker/Case.RunsAsExpected
                        case_test $<TARGET_FILE:${checker_target}> ${cases_folder})
endfunction()

checker_cases(case checker ${CMAKE_CURRENT_SOURCE_DIR}/cases)

# Under the strict rule (its fixed-rule checker), the folders where its verdict differs,
# each with its expected-strict/.
add_dependencies(case_test checker-strict)
file(GLOB strict_expectations LIST_DIRECTORIES true CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/cases/*/expected-strict")
foreach(expected ${strict_expectations})
  get_filename_component(case_dir ${expected} DIRECTORY)
  get_filename_component(case_name ${case_dir} NAME)
  string(REGEX REPLACE "[^A-Za-z0-9]" "_" case_id ${case_name})
  add_test(NAME case_strict.${case_name}
           COMMAND case_test $<TARGET_FILE:checker-strict> ${CMAKE_CURRENT_SOURCE_DIR}/cases expected-strict
                   --gtest_filter=Checker/Case.RunsAsExpected/${case_id})
  set_tests_properties(case_strict.${case_name} PROPERTIES PASS_REGULAR_EXPRESSION "\\[  PASSED  \\] 1 test\\.")
endforeach()

# The number comparison built on the library: its tolerance and number texts, its
# messages' bytes, and its own end-to-end cases.
checker_test(compare_reals_test compare_reals_test.cpp)
target_link_libraries(compare_reals_test PRIVATE compare_reals_verification)
checker_cases(compare_reals.case compare-reals ${CMAKE_CURRENT_SOURCE_DIR}/compare-reals-cases)
# The library guide's "Writing a checker" shows these sources whole; it must show them as they are.
add_test(NAME compare_reals.library_guide_shows_the_sources
         COMMAND ${CMAKE_COMMAND} -DDOCUMENT=${PROJECT_SOURCE_DIR}/docs/library.md
                 -DSOURCES=${PROJECT_SOURCE_DIR}/examples/compare-reals
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/document_shows_sources.cmake)
