# The picture's pieces, texts and model, the check run in this process: every system.
checker_test(picture_test picture_test.cpp)
target_link_libraries(picture_test PRIVATE picture_lib)
checker_test(picture_model_test picture_model_test.cpp)
target_link_libraries(picture_model_test PRIVATE picture_lib)
checker_test(picture_pieces_test picture_pieces_test.cpp)
target_link_libraries(picture_pieces_test PRIVATE picture_lib)

# The picture tools over the same case folders. Without xmllint configure still passes and the
# tests that parse pictures skip, saying why.
find_program(XMLLINT xmllint)
set(XMLLINT_ABSENT "xmllint was not found when the build was configured")
if(WIN32)
  # Not under wine: the host's xmllint is no Windows program. Wine starts it, but hands it
  # the Windows names of the pictures and none of the captured streams.
  set(XMLLINT_ABSENT "a Windows build cannot run the host's xmllint")
  set(XMLLINT "")
elseif(NOT XMLLINT)
  message(STATUS "xmllint not found: the picture tests that parse pictures will skip")
  set(XMLLINT "")
endif()
checker_test(picture_case_test picture_case_test.cpp)
target_compile_definitions(picture_case_test PRIVATE
  PICTURE_BINARY="$<TARGET_FILE:picture>"
  PICTURE_KATTIS_BINARY="$<TARGET_FILE:picture-kattis>"
  CHECKER_BINARY="$<TARGET_FILE:checker>"
  CHECKER_KATTIS_BINARY="$<TARGET_FILE:checker-kattis>"
  XMLLINT="${XMLLINT}"
  XMLLINT_ABSENT="${XMLLINT_ABSENT}"
  CASES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/cases")
add_dependencies(picture_case_test picture picture-kattis checker checker-kattis)

# The pictures in a real browser: Chromium's headless screenshots, decoded with zlib. Without
# Chromium the browser test skips, saying why.
find_program(CHROMIUM NAMES chromium chromium-browser)
if(NOT CHROMIUM)
  message(STATUS "chromium not found: the picture test in a browser will skip")
  set(CHROMIUM "")
endif()
if(CMAKE_CROSSCOMPILING)
  find_package(ZLIB)
else()
  find_package(ZLIB REQUIRED)
endif()
# Not under wine: Chromium is a host program. Not under qemu: a cross build has no zlib for
# its target (picture_case_test still checks its pictures' marks there).
if(ZLIB_FOUND AND NOT WIN32)
  checker_test(picture_render_test picture_render_test.cpp)
  target_link_libraries(picture_render_test PRIVATE ZLIB::ZLIB)
  target_compile_definitions(picture_render_test PRIVATE
    PICTURE_BINARY="$<TARGET_FILE:picture>"
    CHROMIUM="${CHROMIUM}"
    EXAMPLE_DIR="${PROJECT_SOURCE_DIR}/examples/square"
    SCREENSHOT_DIR="${CMAKE_CURRENT_BINARY_DIR}/screenshots")
  add_dependencies(picture_render_test picture)
else()
  message(STATUS "picture_render_test left out: no zlib for ${CMAKE_SYSTEM_PROCESSOR}, or no host browser")
endif()

# The pictures' texts as the browser lays them out, every case in both languages. Not in a
# cross build: Chromium is a host program, and neither wine nor qemu hands it the pictures.
if(NOT CMAKE_CROSSCOMPILING)
  checker_test(picture_layout_test picture_layout_test.cpp)
  target_compile_definitions(picture_layout_test PRIVATE
    PICTURE_BINARY="$<TARGET_FILE:picture>"
    CHROMIUM="${CHROMIUM}"
    CASES_DIR="${CMAKE_CURRENT_SOURCE_DIR}/cases"
    LAYOUT_SCRIPT="${CMAKE_CURRENT_SOURCE_DIR}/support/picture_layout.js")
  add_dependencies(picture_layout_test picture)
endif()

# A fault too small to see, magnified: the picture tool's inset read from its marks.
checker_test(picture_inset_test picture_inset_test.cpp)
target_compile_definitions(picture_inset_test PRIVATE PICTURE_BINARY="$<TARGET_FILE:picture>")
add_dependencies(picture_inset_test picture)

# The tools' own allocator, in a process of its own as in theirs.
checker_test(picture_tool_memory_test picture_tool_memory_test.cpp ${PROJECT_SOURCE_DIR}/picture/tool_memory.cpp)
