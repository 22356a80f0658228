# add_single_file(<executable>): `--target single-file` writes
# <build>/single-file/<executable>.cpp, the executable's sources and those of every library
# it links, in dependency order, as one file. Call it once every target is defined.
set(SINGLE_FILE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_single_file.cmake)
add_custom_target(single-file ALL)

# The C++ sources of `target` and of the project's libraries it links, dependencies first.
function(collect_single_file_sources target result)
  get_property(visited GLOBAL PROPERTY single_file_visited)
  if(target IN_LIST visited OR NOT TARGET ${target})
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY single_file_visited ${target})
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    collect_single_file_sources(${aliased} sources)
    set(${result} ${sources} PARENT_SCOPE)
    return()
  endif()
  set(sources "")
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link ${links})
    if(TARGET ${link})
      collect_single_file_sources(${link} linked)
      list(APPEND sources ${linked})
    endif()
  endforeach()
  get_target_property(own ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  foreach(source ${own})
    if(source MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND sources ${source})
    endif()
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(add_single_file target)
  set_property(GLOBAL PROPERTY single_file_visited "")
  collect_single_file_sources(${target} sources)
  set(output ${PROJECT_BINARY_DIR}/single-file/${target}.cpp)
  set(include_dirs ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/library/include)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/library/*.h ${PROJECT_SOURCE_DIR}/platform/*.h
       ${PROJECT_SOURCE_DIR}/geometry/*.h ${PROJECT_SOURCE_DIR}/checker/*.h)
  string(REPLACE ";" "|" source_list "${sources}")
  string(REPLACE ";" "|" include_list "${include_dirs}")
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${source_list}" "-DINCLUDE_DIRS=${include_list}"
      -DROOT=${PROJECT_SOURCE_DIR} -DOUTPUT=${output} -DSOFT_EXTENDED=${CHECKLIB_SOFT_EXTENDED} -P ${SINGLE_FILE_SCRIPT}
    DEPENDS ${sources} ${headers} ${SINGLE_FILE_SCRIPT}
    COMMENT "One-file source of ${target}"
    VERBATIM)
  add_custom_target(single-file-${target} DEPENDS ${output})
  add_dependencies(single-file single-file-${target})
endfunction()
