# The build as others use it: the README's names, the library as a package, the options'
# names and the build's language, a misuse the compiler stops.

# The README's build commands: every executable, source and package it says a build makes is
# there.
if(NOT WIN32)  # the README names a Linux build's files (a Windows build's end in .exe)
  add_test(NAME readme.names_the_built_files
           COMMAND ${CMAKE_COMMAND} -DDOCUMENT=${PROJECT_SOURCE_DIR}/README.md -DBUILD_DIR=${PROJECT_BINARY_DIR}
                   -P ${CMAKE_CURRENT_SOURCE_DIR}/document_names_built_files.cmake)
endif()

# The docs' judge tables follow the one list of judges, as checklib_add_checker has read it.
get_property(protocol_rows GLOBAL PROPERTY CHECKLIB_PROTOCOL_ROWS)
set(judge_rows "")
foreach(row ${protocol_rows})
  if(row MATCHES "^[A-Z0-9]+\\|-([a-z0-9]+)\\|protocols::([A-Za-z0-9]+)Protocol\\|")
    list(APPEND judge_rows "row(${CMAKE_MATCH_2}, ${CMAKE_MATCH_1})")
  endif()
endforeach()
list(JOIN judge_rows "|" judge_rows)
add_test(NAME docs.list_every_judge
         COMMAND ${CMAKE_COMMAND} "-DROWS=${judge_rows}"
                 -DGUIDE=${PROJECT_SOURCE_DIR}/docs/library.md -DREADME=${PROJECT_SOURCE_DIR}/README.md
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/document_lists_every_judge.cmake)

# Every environment variable the tree reads is named in docs/architecture.md.
add_test(NAME docs.list_the_environment
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DDOCUMENT=${PROJECT_SOURCE_DIR}/docs/architecture.md
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/document_lists_environment.cmake)

# Every relative link and #anchor of the README and docs/ resolves, and no page repeats its prose
# many times over.
file(GLOB doc_pages CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
list(JOIN doc_pages "|" doc_pages)
add_test(NAME docs.links_resolve
         COMMAND ${CMAKE_COMMAND} "-DDOCUMENTS=${PROJECT_SOURCE_DIR}/README.md|${doc_pages}"
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/document_links_resolve.cmake)

# The library as a package: the compare-reals checker built against the installed tree and
# through add_subdirectory, then run on its cases under every protocol, and its problem's
# uploads taken by each judge's model; from the installed tree also by pkg-config's flags, read
# by readelf as static as the toolchain allows (CHECKLIB_LINKS_STATIC_PIE, which checklib.pc
# follows).
if(CHECKLIB_SANITIZE)
  set(consumer_flags "-fsanitize=address,undefined -fno-sanitize-recover=all")
endif()
if(NOT WIN32)  # not under wine: the consumer is configured without the toolchain file, its cases run by every judge
  foreach(mode installed subdirectory)
    add_test(NAME package.${mode}
      COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DPROJECT_BUILD_DIR=${PROJECT_BINARY_DIR}
        -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/package-${mode}
        -DCONSUMER_DIR=${PROJECT_SOURCE_DIR}/examples/compare-reals
        -DCASES=${CMAKE_CURRENT_SOURCE_DIR}/compare-reals-cases
        -DPROTOCOL_CASES=${CMAKE_CURRENT_SOURCE_DIR}/compare-reals-protocol-cases
        -DVERIFY_NAMESPACE=compare_reals -DVERIFY_FUNCTION=VerifyAnswer -DJUDGE_MODELS=${CMAKE_CURRENT_SOURCE_DIR}/judge_imports
        -DCXX_COMPILER=${CMAKE_CXX_COMPILER} "-DCXX_FLAGS=${consumer_flags}" -DSOFT_EXTENDED=${CHECKLIB_SOFT_EXTENDED}
        "-DRUN_UNDER=${emulator_words}" -DREADELF=${CMAKE_READELF} -DSTATIC_PIE=${CHECKLIB_LINKS_STATIC_PIE}
        -P ${CMAKE_CURRENT_SOURCE_DIR}/package/build_consumer.cmake)
  endforeach()
  # cmake --install writes its manifest into this build tree: one install at a time.
  set_tests_properties(package.installed PROPERTIES RESOURCE_LOCK project_install)
endif()

# A setter's checkers named each way VERIFY takes (::Verify, setter::cuts::Verify,
# VERIFY_KATTIS), how their judge executables are linked, and add_single_file, outside this tree.
# The one file of a verification that can end without a verdict is compiled by clang too,
# where it is there and the build is for this machine.
find_program(CHECKLIB_CLANGXX clang++)
set(clang_for_one_file "")
if(CHECKLIB_CLANGXX AND NOT CMAKE_CROSSCOMPILING)
  set(clang_for_one_file ${CHECKLIB_CLANGXX})
endif()
if(NOT WIN32)  # not under wine: as package.*, and the link is read from ELF files
  foreach(mode installed subdirectory)
    add_test(NAME package.verify_forms.${mode}
      COMMAND ${CMAKE_COMMAND} -DMODE=${mode} -DPROJECT_BUILD_DIR=${PROJECT_BINARY_DIR}
        -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/verify-forms-${mode}
        -DCXX_COMPILER=${CMAKE_CXX_COMPILER} "-DCXX_FLAGS=${consumer_flags}" -DSOFT_EXTENDED=${CHECKLIB_SOFT_EXTENDED}
        -DREADELF=${CMAKE_READELF} "-DRUN_UNDER=${emulator_words}" "-DCLANG_COMPILER=${clang_for_one_file}"
        -P ${CMAKE_CURRENT_SOURCE_DIR}/package/verify_forms.cmake)
  endforeach()
  set_tests_properties(package.verify_forms.installed PROPERTIES RESOURCE_LOCK project_install)
endif()

# The options' former CHECKER_* names are still taken, with a note of the new name (a host
# configure of the library alone: the same on every build).
add_test(NAME options.old_names_still_taken
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/old-option-names
    -P ${CMAKE_CURRENT_SOURCE_DIR}/options/old_names.cmake)

# The build's language (CHECKLIB_DEFAULT_LANG, LANGUAGE of checklib_add_checker) where nothing
# at run time chooses, built through add_subdirectory and from the installed package.
# Not in a cross build (wine, qemu): it builds and runs host checkers with the host's compiler.
if(NOT CMAKE_CROSSCOMPILING AND NOT CHECKLIB_SANITIZE)
  add_test(NAME options.build_language
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/build-language
      -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_SOURCE_DIR}/options/default_language.cmake)
  set_tests_properties(options.build_language PROPERTIES TIMEOUT 900)
endif()

# A plain Russian literal given as a message, a Russian text of Say without u8, an English one
# outside ASCII or missing, and a Fill whose arguments miss its text's `{}` stop the build, the
# first error naming cause and cure (compiled only): with the build's compiler, and with g++
# and clang where they are there and the build is for this machine.
set(misuse_compilers ${CMAKE_CXX_COMPILER})
find_program(CHECKLIB_GXX g++)
foreach(compiler CHECKLIB_GXX CHECKLIB_CLANGXX)
  if(${compiler} AND NOT CMAKE_CROSSCOMPILING)
    list(APPEND misuse_compilers ${${compiler}})
  endif()
endforeach()
set(misuse_compiler_files "")
foreach(compiler ${misuse_compilers})
  file(REAL_PATH ${compiler} compiler_file)
  if(compiler_file IN_LIST misuse_compiler_files)
    continue()
  endif()
  set(test_name literal_misuse.fails_to_compile)
  if(misuse_compiler_files)  # the build's own compiler is the first
    cmake_path(GET compiler FILENAME compiler_name)
    set(test_name literal_misuse.fails_to_compile.${compiler_name})
  endif()
  list(APPEND misuse_compiler_files ${compiler_file})
  add_test(NAME ${test_name}
    COMMAND ${CMAKE_COMMAND} -DCXX_COMPILER=${compiler} "-DINCLUDE_DIRS=${PROJECT_SOURCE_DIR}/library/include|${PROJECT_SOURCE_DIR}/protocols/include"
      -P ${CMAKE_CURRENT_SOURCE_DIR}/literal_misuse/compile_misuse.cmake)
endforeach()

# A new judge is its row, its table and its texts: added so in a copy of the sources, it builds
# and ends with its row's exit codes.
if(NOT CMAKE_CROSSCOMPILING)  # the copy is built for this machine and its checker run here
  add_test(NAME package.new_judge_is_one_row
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/new-judge
      -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -DCASES=${CMAKE_CURRENT_SOURCE_DIR}/protocol_cases
      -P ${CMAKE_CURRENT_SOURCE_DIR}/package/new_judge.cmake)
endif()

# The library guide's quick start, as it stands: the library alone installed, the checker and
# its case folder built and run by CTest outside the tree, then inside it under examples/.
# Not in a cross build: it builds and runs host checkers with the host's compiler.
if(NOT CMAKE_CROSSCOMPILING AND NOT CHECKLIB_SANITIZE)
  add_test(NAME docs.quick_start
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -DWORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/quick-start
      -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -P ${CMAKE_CURRENT_SOURCE_DIR}/package/quick_start.cmake)
  set_tests_properties(docs.quick_start PROPERTIES TIMEOUT 900)
endif()
