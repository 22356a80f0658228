# The rest of the package, once the library, its platform layer and the protocols are
# defined: their export, the sources the one-file form is made from, checklib_add_checker's
# and checklib_add_problem's files, and checklib.pc for pkg-config.
install(TARGETS checklib_protocols EXPORT checklibTargets ARCHIVE DESTINATION lib FILE_SET HEADERS DESTINATION include)
install(EXPORT checklibTargets NAMESPACE checklib:: DESTINATION lib/cmake/checklib)

# Which installed sources make each part of the one-file form, in dependency order and parted
# as a checker's one file takes them (checklib_library_sources), relative to the source copy.
checklib_library_sources(base_sources protocol_sources unused_dirs)
foreach(part base_sources protocol_sources)
  set(relative "")
  foreach(source ${${part}})
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    list(APPEND relative ${source})
  endforeach()
  set(${part} ${relative})
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/checklibSources.cmake
  "# Written by the library's build: the sources of its one-file form, dependencies first.\n"
  "set(CHECKLIB_BASE_SOURCES ${base_sources})\nset(CHECKLIB_PROTOCOL_SOURCES ${protocol_sources})\n"
  "set_property(GLOBAL PROPERTY CHECKLIB_LIBRARY_LANG ${CHECKLIB_DEFAULT_LANG})\n")
foreach(source ${base_sources} ${protocol_sources})
  cmake_path(GET source PARENT_PATH folder)
  install(FILES ${PROJECT_SOURCE_DIR}/${source} DESTINATION share/checklib/source/${folder})
endforeach()
# Every internal header of the three folders (the library's in library/internal/); the public
# ones are installed under include/.
file(GLOB_RECURSE internal_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
  ${PROJECT_SOURCE_DIR}/library/internal/*.h ${PROJECT_SOURCE_DIR}/platform/*.h ${PROJECT_SOURCE_DIR}/protocols/*.h)
foreach(header ${internal_headers})
  if(NOT header MATCHES "^protocols/include/")
    cmake_path(GET header PARENT_PATH folder)
    install(FILES ${PROJECT_SOURCE_DIR}/${header} DESTINATION share/checklib/source/${folder})
  endif()
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/checklibSources.cmake ${CMAKE_CURRENT_LIST_DIR}/CheckLibChecker.cmake
  ${CMAKE_CURRENT_LIST_DIR}/CheckLibCases.cmake ${CMAKE_CURRENT_LIST_DIR}/make_single_file.cmake
  ${CMAKE_CURRENT_LIST_DIR}/CheckLibProblem.cmake DESTINATION lib/cmake/checklib)
install(DIRECTORY ${CMAKE_CURRENT_LIST_DIR}/problem DESTINATION lib/cmake/checklib)

# pkg-config: the native protocol and the judges' from the same three archives, linked
# statically whether --static is asked for or not, as checklib_add_checker links a judge's
# executable (no program interpreter, no shared library): a static PIE where the toolchain
# makes one (the archives' objects are position-independent), else -static. Not beside
# -static-libgcc, with which a static PIE does not start. A sanitized build's archives call
# into the sanitizers' run-time libraries, which link dynamically: its flags link so.
include(CheckLinkerFlag)
check_linker_flag(CXX -static-pie CHECKLIB_LINKS_STATIC_PIE)
if(CHECKLIB_SANITIZE OR CHECKLIB_FUZZ)
  set(CHECKLIB_PC_STATIC "")
elseif(CHECKLIB_LINKS_STATIC_PIE AND NOT WIN32)
  set(CHECKLIB_PC_STATIC " -static-pie")
else()
  set(CHECKLIB_PC_STATIC " -static")
endif()
if(CHECKLIB_SOFT_EXTENDED)
  set(CHECKLIB_PC_DEFINES " -DCHECKLIB_SOFT_EXTENDED")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/checklib.pc.in ${PROJECT_BINARY_DIR}/checklib.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/checklib.pc DESTINATION lib/pkgconfig)
