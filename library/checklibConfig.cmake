# find_package(checklib CONFIG [COMPONENTS protocols]): the imported targets checklib::checklib
# (the checking library with its headers, #include <checklib/checklib.h>, and its platform
# layer) and checklib::protocols (the judges' protocols, #include <checklib/protocols.h>),
# checklib_add_checker (CheckLibChecker.cmake), which also makes one-file sources from the
# library's sources installed beside them, checklib_add_cases (CheckLibCases.cmake) with its
# case runner, the imported executable checklib::cases, and checklib_add_problem
# (CheckLibProblem.cmake), which builds a problem into every judge's upload.
include("${CMAKE_CURRENT_LIST_DIR}/checklibTargets.cmake")
get_filename_component(_checklib_prefix "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
set(CHECKLIB_INSTALLED_SOURCE_ROOT "${_checklib_prefix}/share/checklib/source")
set(CHECKLIB_INSTALLED_INCLUDE_DIR "${_checklib_prefix}/include")
unset(_checklib_prefix)
include("${CMAKE_CURRENT_LIST_DIR}/checklibSources.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/CheckLibChecker.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/CheckLibCases.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/CheckLibProblem.cmake")
foreach(_checklib_component ${checklib_FIND_COMPONENTS})
  if(NOT _checklib_component STREQUAL "protocols")
    set(checklib_FOUND FALSE)
    set(checklib_NOT_FOUND_MESSAGE "checklib has no component ${_checklib_component}")
  endif()
endforeach()
