# GoogleTest for a cross build: Debian ships its sources (package googletest), not libraries
# for the target, so they are built once with this build's own toolchain file and installed
# into a prefix of the build tree, where find_package(GTest) then finds them.
# The option was named CHECKER_GOOGLETEST_SOURCE before; a value given under it is still taken.
if(DEFINED CHECKER_GOOGLETEST_SOURCE AND NOT DEFINED CHECKLIB_GOOGLETEST_SOURCE)
  message(DEPRECATION "CHECKER_GOOGLETEST_SOURCE is renamed CHECKLIB_GOOGLETEST_SOURCE; the old name will stop working")
  set(CHECKLIB_GOOGLETEST_SOURCE ${CHECKER_GOOGLETEST_SOURCE} CACHE PATH "")
endif()
set(CHECKLIB_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources to build for the target")
set(googletest_prefix ${CMAKE_BINARY_DIR}/googletest)

if(NOT EXISTS ${googletest_prefix}/lib/cmake/GTest/GTestConfig.cmake)
  if(NOT EXISTS ${CHECKLIB_GOOGLETEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${CHECKLIB_GOOGLETEST_SOURCE} (Debian package googletest)")
  endif()
  message(STATUS "Building GoogleTest for ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR} into ${googletest_prefix}")
  set(googletest_build ${CMAKE_BINARY_DIR}/googletest-build)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${CHECKLIB_GOOGLETEST_SOURCE} -B ${googletest_build}
            -G ${CMAKE_GENERATOR}
            -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE}
            -DCMAKE_BUILD_TYPE=Release
            -DCMAKE_INSTALL_PREFIX=${googletest_prefix}
            -DBUILD_GMOCK=OFF
            -DINSTALL_GTEST=ON
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${googletest_build} --parallel 2 OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${googletest_build} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endif()

list(APPEND CMAKE_FIND_ROOT_PATH ${googletest_prefix})
set(GTest_DIR ${googletest_prefix}/lib/cmake/GTest CACHE PATH "" FORCE)
