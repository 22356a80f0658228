# Every problem's uploads, each taken by a model of its judge's import and judging, written from
# that judge's source (tests/judge_imports/): DOMjudge's zip, BOCA's zip, CMS's task folder,
# ejudge's folder and section; and the models refusing a planted fault in each upload (the
# average problem's, the smaller one). The judges' machines are Linux: a Windows build makes
# no uploads.
if(WIN32)
  return()
endif()
set(judge_models ${CMAKE_CURRENT_SOURCE_DIR}/judge_imports)
get_property(problems GLOBAL PROPERTY CHECKLIB_PROBLEMS)
foreach(problem ${problems})
  get_property(solutions GLOBAL PROPERTY CHECKLIB_PROBLEM_SOLUTIONS_${problem})
  set(uploads ${PROJECT_BINARY_DIR}/problems/${problem})
  add_test(NAME judge_import.domjudge.${problem}
    COMMAND ${judge_models}/domjudge.sh ${uploads}/domjudge/${problem}.zip ${CMAKE_COMMAND} ${solutions})
  add_test(NAME judge_import.boca.${problem}
    COMMAND ${judge_models}/boca.sh ${uploads}/boca/${problem}.zip ${CMAKE_COMMAND} ${solutions})
  add_test(NAME judge_import.cms.${problem} COMMAND ${judge_models}/cms.py ${uploads}/cms/${problem} ${solutions})
  add_test(NAME judge_import.ejudge.${problem} COMMAND ${judge_models}/ejudge.sh ${uploads}/ejudge ${solutions})
  set_tests_properties(judge_import.domjudge.${problem} judge_import.boca.${problem} judge_import.cms.${problem}
    judge_import.ejudge.${problem} PROPERTIES ENVIRONMENT "RUN_UNDER=${emulator_words}" SKIP_RETURN_CODE 77)
endforeach()
if(average IN_LIST problems)
  # problemtools' verifyproblem on its Kattis package, as on the cut problem's
  # (kattis_package.verifies), skipped the same way where the tool is missing.
  add_test(NAME judge_import.verifyproblem.average
    COMMAND ${PROJECT_SOURCE_DIR}/judges/kattis/run-verifyproblem.sh ${PROJECT_BINARY_DIR}/problems/average/kattis/average
      ${PROJECT_SOURCE_DIR})
  set_tests_properties(judge_import.verifyproblem.average PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 1500)
  # BOCA's scripts for the other languages, as the host's compilers allow.
  add_test(NAME judge_import.boca_languages
    COMMAND ${judge_models}/boca_languages.sh ${PROJECT_BINARY_DIR}/problems/average/boca/average.zip ${CMAKE_COMMAND})
  set_tests_properties(judge_import.boca_languages PROPERTIES ENVIRONMENT "RUN_UNDER=${emulator_words}" SKIP_RETURN_CODE 77)
  get_property(solutions GLOBAL PROPERTY CHECKLIB_PROBLEM_SOLUTIONS_average)
  list(GET solutions 0 accepted)
  add_test(NAME judge_import.planted_faults_are_caught
    COMMAND ${judge_models}/planted_faults.sh ${PROJECT_BINARY_DIR}/problems/average ${CMAKE_COMMAND} ${accepted})
  set_tests_properties(judge_import.planted_faults_are_caught PROPERTIES ENVIRONMENT "RUN_UNDER=${emulator_words}")
endif()

# docs/judges.md's build commands and upload steps: every target it builds is this build's, and
# every file under build/release/ it names is there after the build.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/judges.md)
file(READ ${PROJECT_SOURCE_DIR}/docs/judges.md judges_doc)
string(REGEX MATCHALL "--target( [A-Za-z0-9_.-]+)+" judges_doc_commands "${judges_doc}")
set(judges_doc_targets "")
foreach(command ${judges_doc_commands})
  string(REPLACE " " ";" named "${command}")
  foreach(target ${named})
    if(TARGET ${target})
      list(APPEND judges_doc_targets ${target})
    endif()
  endforeach()
endforeach()
list(JOIN judges_doc_targets "|" judges_doc_targets)
add_test(NAME docs.judges_names_the_built_files
  COMMAND ${CMAKE_COMMAND} -DDOCUMENT=${PROJECT_SOURCE_DIR}/docs/judges.md -DBUILD_DIR=${PROJECT_BINARY_DIR}
    "-DTARGETS=${judges_doc_targets}" -P ${CMAKE_CURRENT_SOURCE_DIR}/document_names_built_files.cmake)
