# The console line and the code page 866 bytes: the messages' bytes, the judges' own text
# rules, the code sets of the locales, the line at a terminal and in a pipe.
checker_test(encoding_test encoding_test.cpp)
target_link_libraries(encoding_test PRIVATE checklib_protocols)
target_compile_definitions(encoding_test PRIVATE SOURCE_DIR="${PROJECT_SOURCE_DIR}")
if(NOT WIN32)  # not under wine: the judges' rules are checked with iconv, which MinGW lacks
  checker_test(judge_text_test judge_text_test.cpp)
  target_link_libraries(judge_text_test PRIVATE checklib_protocols)
endif()
if(NOT WIN32)  # not under wine: its tables are checked against iconv and the POSIX locales
  checker_test(console_code_sets_test console_code_sets_test.cpp)
endif()
if(NOT WIN32)  # not under wine: standard error on a pseudo-terminal, in the POSIX locales
  checker_test(console_test console_test.cpp)
  target_compile_definitions(console_test PRIVATE CHECKER_BINARY="$<TARGET_FILE:checker>")
  add_dependencies(console_test checker)
endif()
if(NOT WIN32)  # not under wine: names typed in the POSIX locales
  checker_test(shown_name_test shown_name_test.cpp)
endif()
# Checks one after another in one process, through the in-process harness.
if(NOT WIN32)  # not under wine: it sets the locale with setenv and captures the console by descriptor
  checker_test(consecutive_checks_test consecutive_checks_test.cpp)
endif()
if(NOT WIN32)  # not under wine: it tests the POSIX child runner itself (fork, terminal, feeds)
  checker_test(child_run_test child_run_test.cpp)
endif()
# A program that cannot start, under either child runner.
checker_test(child_start_test child_start_test.cpp)
