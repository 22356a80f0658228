# The protocol executables, run as each judging system runs them.
# The judges are the rows of CHECKLIB_JUDGES (checklib/protocols.h): for each, CHECKER_<SUFFIX>
# names its executable, and JUDGE_PROGRAMS="<suffix>=<path>|..." names them all, for the
# tests that run every judge (casekit/judges.h).
get_property(judges GLOBAL PROPERTY CHECKLIB_JUDGES)
set(protocol_checkers "")
set(judge_program_definitions "")
set(judge_programs "")
foreach(judge ${judges})
  string(TOUPPER ${judge} keyword)
  list(APPEND protocol_checkers checker-${judge})
  list(APPEND judge_program_definitions CHECKER_${keyword}="$<TARGET_FILE:checker-${judge}>")
  list(APPEND judge_programs "${judge}=$<TARGET_FILE:checker-${judge}>")
endforeach()
list(JOIN judge_programs "|" judge_programs)
list(APPEND judge_program_definitions JUDGE_PROGRAMS="${judge_programs}")
function(protocol_test name)
  checker_test(${name} ${ARGN})
  target_compile_definitions(${name} PRIVATE ${judge_program_definitions}
    CHECKER_BINARY="$<TARGET_FILE:checker>"
    CASES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/cases"
    PROTOCOL_CASES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/protocol_cases")
  add_dependencies(${name} checker ${protocol_checkers})
endfunction()

# The judges' runs (casekit/judges.h) close and break the checker's streams and give it
# a bare environment, as the Linux judging systems do, and check the judges' texts with iconv:
# the tests below that run every judge are Linux only.
if(NOT WIN32)  # not under wine: every judge's run (closed and broken streams), iconv
  protocol_test(protocol_test protocol_test.cpp)
  # Every executable keeps its exit code when the pipe of its messages is gone.
  target_compile_definitions(protocol_test PRIVATE COMPARE_REALS_BINARY="$<TARGET_FILE:compare-reals>"
    PICTURE_BINARY="$<TARGET_FILE:picture>" PICTURE_KATTIS_BINARY="$<TARGET_FILE:picture-kattis>"
    CHECKER_CMS_STRICT="$<TARGET_FILE:checker-cms-strict>")
  add_dependencies(protocol_test compare-reals picture picture-kattis checker-cms-strict)
  target_link_libraries(protocol_test PRIVATE checklib_protocols)
endif()
if(NOT WIN32)  # not under wine: the input is fed through a pipe while the checker reads it
  protocol_test(large_output_test large_output_test.cpp)
endif()

# The protocol cases, one CTest test per folder and judge, each run as that judge runs it
# (casekit/judges.h); Linux only, as above (checklib_add_cases registers none on Windows).
checklib_add_cases(checker ${CMAKE_CURRENT_SOURCE_DIR}/protocol_cases PROTOCOLS ${judges} PREFIX protocol_case)
# compare-reals, made by the same checklib_add_checker, under each judge's protocol and natively
# from the same folders.
checklib_add_cases(compare-reals ${CMAKE_CURRENT_SOURCE_DIR}/compare-reals-protocol-cases PREFIX compare_reals.protocol)

# The strict rule against the classic one, and how each executable chooses it.
protocol_test(strict_rule_test strict_rule_test.cpp)
target_compile_definitions(strict_rule_test PRIVATE CHECKER_STRICT="$<TARGET_FILE:checker-strict>")
add_dependencies(strict_rule_test checker-strict)
foreach(judge ${judges})
  string(TOUPPER ${judge} keyword)
  target_compile_definitions(strict_rule_test PRIVATE CHECKER_${keyword}_STRICT="$<TARGET_FILE:checker-${judge}-strict>")
  add_dependencies(strict_rule_test checker-${judge}-strict)
endforeach()

# What the hardened build promises, read from the built checkers (ELF: the hardened build is
# Linux's; a Windows build gets the compiler's part only, see CMakeLists.txt).
if(CHECKLIB_HARDENED)
  protocol_test(binary_hardening_test binary_hardening_test.cpp)
  # The binutils of the target: a cross build's objdump must know its instructions.
  target_compile_definitions(binary_hardening_test PRIVATE COMPARE_REALS_BINARY="$<TARGET_FILE:compare-reals>"
    READELF="${CMAKE_READELF}" OBJDUMP="${CMAKE_OBJDUMP}")
  add_dependencies(binary_hardening_test compare-reals)
endif()
