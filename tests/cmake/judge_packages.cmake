# The packages made for judging systems, checked as those systems check them, by shell
# scripts on the host. Not under wine: Kattis, ejudge and BOCA judge on Linux, so their
# packages hold a Linux build's executables.
if(WIN32)
  return()
endif()

# The Kattis-format package, checked as the format's tools check it: the validators built by
# their own scripts, run on every test, triple and problemtools' probe; the input validator on
# its table; the reference solution on random tests; and problemtools' verifyproblem itself
# (skipped, saying why, where the tool is missing).
set(problem ${PROJECT_BINARY_DIR}/problems/polygoncuts)
add_test(NAME kattis_package.validators_run_as_judged
  COMMAND ${PROJECT_SOURCE_DIR}/judges/kattis/check-package.sh ${problem}/kattis/polygoncuts ${problem}/validator-data)
add_test(NAME kattis_package.input_validator_cases
  COMMAND ${PROJECT_SOURCE_DIR}/judges/kattis/check-input-validator.sh ${problem}/kattis/polygoncuts)
add_test(NAME kattis_package.reference_solves_random_tests
  COMMAND ${PROJECT_SOURCE_DIR}/judges/kattis/check-solution.sh ${problem}/kattis/polygoncuts)
add_test(NAME kattis_package.verifies
  COMMAND ${PROJECT_SOURCE_DIR}/judges/kattis/run-verifyproblem.sh ${problem}/kattis/polygoncuts ${PROJECT_SOURCE_DIR})
set_tests_properties(kattis_package.verifies PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500)

# ejudge's numbered tests, judged as ejudge runs the checker for docs/judges.md's section.
add_test(NAME ejudge_tests.run_as_ejudge_runs_them
  COMMAND ${PROJECT_SOURCE_DIR}/judges/ejudge/check-tests.sh ${problem}/ejudge/polygoncuts/tests
    ${problem}/ejudge/polygoncuts/$<TARGET_FILE_NAME:checker-ejudge-${POLYGONCUTS_RULE}>)

# BOCA's problem zip, unpacked and run as BOCA's autojudging does.
add_test(NAME boca_package.runs_as_autojudged
  COMMAND ${PROJECT_SOURCE_DIR}/judges/boca/check-package.sh ${problem}/boca/polygoncuts.zip
    ${CMAKE_COMMAND} ${POLYGONCUTS_RULE})
set_tests_properties(ejudge_tests.run_as_ejudge_runs_them boca_package.runs_as_autojudged
  PROPERTIES ENVIRONMENT "RUN_UNDER=${emulator_words}")
