# The rest of the package, once the library, its platform layer and the protocols are
# defined: their export, the sources the one-file form is made from, checklib_add_checker's
# files, and checklib.pc for pkg-config.
install(TARGETS checklib_protocols EXPORT checklibTargets ARCHIVE DESTINATION lib FILE_SET HEADERS DESTINATION include)
install(EXPORT checklibTargets NAMESPACE checklib:: DESTINATION lib/cmake/checklib)

# Which installed sources make each library, in dependency order, relative to the source copy.
function(checklib_relative_sources result)
  set(sources "")
  foreach(target ${ARGN})
    checklib_own_sources(${target} own)
    foreach(source ${own})
      file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
      list(APPEND sources ${source})
    endforeach()
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()
checklib_relative_sources(base_sources checklib_platform checklib)
checklib_relative_sources(all_protocol_sources checklib_protocols)
# The native protocol goes with the library into every checker's one file (CheckLibChecker.cmake).
set(protocol_sources "")
foreach(source ${all_protocol_sources})
  if(source MATCHES "^protocols/native_[a-z_]*\\.cpp$")
    list(APPEND base_sources ${source})
  else()
    list(APPEND protocol_sources ${source})
  endif()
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
  ${CMAKE_CURRENT_LIST_DIR}/make_single_file.cmake DESTINATION lib/cmake/checklib)

# pkg-config: the native protocol and the judges' from the same three archives.
if(CHECKLIB_SOFT_EXTENDED)
  set(CHECKLIB_PC_DEFINES " -DCHECKLIB_SOFT_EXTENDED")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/checklib.pc.in ${PROJECT_BINARY_DIR}/checklib.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/checklib.pc DESTINATION lib/pkgconfig)
