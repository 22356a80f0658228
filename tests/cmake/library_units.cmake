# The library's pieces, each tested in this process (or in a child of its own on Linux).
checker_test(text_test text_test.cpp)
checker_test(char_stream_test char_stream_test.cpp)
checker_test(number_test number_test.cpp)
checker_test(named_reads_test named_reads_test.cpp)
checker_test(real_text_test real_text_test.cpp)
checker_test(setup_test setup_test.cpp)
checker_test(finish_test finish_test.cpp)
checker_test(run_checker_test run_checker_test.cpp)
checker_test(plane_test plane_test.cpp)
# The folder joining rule, on every system (Windows' own separator there): the file the
# platform writes, the name a failure shows and the picture's path are one name.
checker_test(protocol_feedback_folder_test protocol_feedback_folder_test.cpp)
target_link_libraries(protocol_feedback_folder_test PRIVATE checklib_protocols checklib_platform)
# The file writer over a system side that fails on request (its own copy of the writer, no
# platform library).
add_executable(file_writer_test file_writer_test.cpp ${PROJECT_SOURCE_DIR}/platform/file_writer.cpp)
target_include_directories(file_writer_test PRIVATE ${PROJECT_SOURCE_DIR})
# The feedback files' writer too, over the same failing system side as the file writer.
target_sources(file_writer_test PRIVATE ${PROJECT_SOURCE_DIR}/protocols/feedback_folder.cpp)
target_link_libraries(file_writer_test PRIVATE checklib GTest::gtest_main)
gtest_discover_tests(file_writer_test DISCOVERY_TIMEOUT 30)
if(NOT WIN32)  # not under wine: FIFOs and the size of a pipe's buffer are Linux's
  checker_test(file_reader_test file_reader_test.cpp)
endif()
if(NOT WIN32)  # not under wine: the reader's standard input (closed, a file) is a forked child's own
  checker_test(strict_reader_test strict_reader_test.cpp)
endif()

# Ten million random pairs per operation; the sanitizer build runs a tenth of them.
# SOFT_EXTENDED_PAIRS in the environment overrides either count.
checker_test(soft_extended_test soft_extended_test.cpp)
target_compile_definitions(soft_extended_test PRIVATE TESTS_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
if(CHECKLIB_SANITIZE)
  target_compile_definitions(soft_extended_test PRIVATE SOFT_EXTENDED_DEFAULT_PAIRS=1000000)
endif()

if(WIN32)
  # File names as Windows hands them over: split from the UTF-16 command line, opened
  # exactly, shown in code page 866.
  checker_test(windows_command_line_test windows_command_line_test.cpp)
  checker_test(windows_names_test windows_names_test.cpp)
  target_compile_definitions(windows_names_test PRIVATE CHECKER_BINARY="$<TARGET_FILE:checker>"
    CHECKER_KATTIS="$<TARGET_FILE:checker-kattis>")
  add_dependencies(windows_names_test checker checker-kattis)
endif()

# What each folder may include, as docs/architecture.md tables it.
add_test(NAME architecture.includes
         COMMAND ${CMAKE_COMMAND} -DRULES=${PROJECT_SOURCE_DIR}/docs/architecture.md -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/architecture/check_includes.cmake)
