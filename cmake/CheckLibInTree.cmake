# find_package(checklib) inside this tree finds the library being built: a package file that
# takes the targets as they are, so that a checker's folder reads the same in the tree and
# outside it.
include(CMakePackageConfigHelpers)
set(checklib_in_tree ${PROJECT_BINARY_DIR}/checklib-in-tree)
file(WRITE ${checklib_in_tree}/checklibConfig.cmake
  "# Written by the library's build: checklib::checklib, checklib::protocols, checklib::cases,\n"
  "# checklib_add_checker and checklib_add_cases are this tree's own.\n")
write_basic_package_version_file(${checklib_in_tree}/checklibConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
set(checklib_DIR ${checklib_in_tree} CACHE PATH "" FORCE)
unset(checklib_in_tree)
