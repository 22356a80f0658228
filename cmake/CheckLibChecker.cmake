# checklib_add_checker(<name> VERIFY <function> [SOURCES <file>...] [LIBRARIES <target>...]
#                      [STATIC <ON|OFF>] [SUFFIX <text>] [LANGUAGE <en|ru>]
#                      [VERIFY_<PROTOCOL> <function>]...)
# A checker on the checking library, for every judging system at once: <name> speaks the
# native protocol, <name>-<suffix> each judge's (one per row of CHECKLIB_JUDGES in
# checklib/protocols.h: <name>-kattis, <name>-cms, <name>-ejudge, <name>-boca), each name
# followed by SUFFIX when given: checker-kattis-strict. Each runs <function> (a
# `void F()` with external linkage, namespaces allowed: ::Verify, my::Verify,
# setter::cuts::Verify) from SOURCES and LIBRARIES, or for one protocol the function of its
# VERIFY_<PROTOCOL>, one keyword per row below (VERIFY_NATIVE, and VERIFY_<SUFFIX> per
# judge: VERIFY_KATTIS, VERIFY_CMS, VERIFY_EJUDGE, VERIFY_BOCA). The target <name>-single-file writes each one's
# one-file source to <build>/single-file/<executable>.cpp for judges that take one source.
# LANGUAGE is what every one of them speaks when nothing at run time chooses (CHECKLIB_LANG,
# a judge's lang= flag still win); without it, the library's build default (CHECKLIB_DEFAULT_LANG).
# STATIC (ON unless given) links the judge executables statically, as judges expect of a
# checker; the native one keeps only the C++ runtime inside. Sanitized builds link as they
# must.
#
# Works the same from the installed package (find_package(checklib)) and through
# add_subdirectory of the library's source tree; the one-file sources then come from the
# installed copy of the library's sources.
include_guard(GLOBAL)

# Global properties, not variables: through add_subdirectory this file is read in the
# library's scope, and the setter calls the function from another.
set_property(GLOBAL PROPERTY CHECKLIB_SINGLE_FILE_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_single_file.cmake)

# The protocols, one row each: its keyword's name, the executable's suffix, the Protocol
# object, whether it is a judge's (linked with checklib::protocols' header and statically).
# The native row is the library's own; the judges' rows come from the one list of them,
# CHECKLIB_JUDGES in checklib/protocols.h (in this tree, or installed beside this file).
# CHECKLIB_JUDGES (a global property) is their suffixes, for whoever runs every judge.
set(_checklib_judge_list ${CMAKE_CURRENT_LIST_DIR}/../protocols/include/checklib/protocols.h)
if(NOT EXISTS ${_checklib_judge_list})
  set(_checklib_judge_list ${CMAKE_CURRENT_LIST_DIR}/../../../include/checklib/protocols.h)
endif()
# A row is a line of its own however it is indented or spaced: row(Name, suffix).
file(READ ${_checklib_judge_list} _checklib_judge_rows)
string(REGEX MATCHALL "\n[ \t]*row\\([ \t]*[A-Za-z0-9]+[ \t]*,[ \t]*[a-z0-9]+[ \t]*\\)" _checklib_judge_rows
  "${_checklib_judge_rows}")
if(NOT _checklib_judge_rows)
  message(FATAL_ERROR "checklib: no judge rows in ${_checklib_judge_list}")
endif()
set_property(GLOBAL PROPERTY CHECKLIB_PROTOCOL_ROWS "NATIVE||checklib::NativeProtocol|OFF")
set_property(GLOBAL PROPERTY CHECKLIB_JUDGES "")
foreach(_checklib_row ${_checklib_judge_rows})
  string(REGEX MATCH "row\\([ \t]*([A-Za-z0-9]+)[ \t]*,[ \t]*([a-z0-9]+)[ \t]*\\)" _checklib_row "${_checklib_row}")
  string(TOUPPER ${CMAKE_MATCH_2} _checklib_keyword)
  set_property(GLOBAL APPEND PROPERTY CHECKLIB_PROTOCOL_ROWS
    "${_checklib_keyword}|-${CMAKE_MATCH_2}|protocols::${CMAKE_MATCH_1}Protocol|ON")
  set_property(GLOBAL APPEND PROPERTY CHECKLIB_JUDGES ${CMAKE_MATCH_2})
endforeach()
unset(_checklib_judge_list)
unset(_checklib_judge_rows)
unset(_checklib_row)
unset(_checklib_keyword)

# The library's sources in dependency order (platform, library, the native protocol, then
# the judges' protocols), as absolute paths, and the folders their includes resolve against.
# Every checker's one file holds the native protocol (RunChecker's default); only a judge's
# holds the judges' protocols. From the targets when the library
# is built in this tree; from the installed copy otherwise (checklibConfig.cmake sets them).
function(checklib_library_sources base_out protocols_out dirs_out)
  if(TARGET checklib AND NOT CHECKLIB_INSTALLED_SOURCE_ROOT)
    set(base "")
    foreach(target checklib_platform checklib)
      checklib_own_sources(${target} own)
      list(APPEND base ${own})
    endforeach()
    checklib_own_sources(checklib_protocols all_protocols)
    set(protocols "")
    foreach(source ${all_protocols})
      if(source MATCHES "/native_[a-z_]*\\.cpp$")
        list(APPEND base ${source})
      else()
        list(APPEND protocols ${source})
      endif()
    endforeach()
    get_target_property(root checklib SOURCE_DIR)
    cmake_path(GET root PARENT_PATH root)
    set(dirs ${root} ${root}/library/include ${root}/protocols/include)
  else()
    set(root ${CHECKLIB_INSTALLED_SOURCE_ROOT})
    list(TRANSFORM CHECKLIB_BASE_SOURCES PREPEND ${root}/ OUTPUT_VARIABLE base)
    list(TRANSFORM CHECKLIB_PROTOCOL_SOURCES PREPEND ${root}/ OUTPUT_VARIABLE protocols)
    set(dirs ${root} ${CHECKLIB_INSTALLED_INCLUDE_DIR})
  endif()
  set(${base_out} ${base} PARENT_SCOPE)
  set(${protocols_out} ${protocols} PARENT_SCOPE)
  set(${dirs_out} ${dirs} PARENT_SCOPE)
endfunction()

# A target's own C++ sources as absolute paths.
function(checklib_own_sources target result)
  get_target_property(own ${target} SOURCES)
  get_target_property(dir ${target} SOURCE_DIR)
  set(sources "")
  foreach(source ${own})
    if(source MATCHES "\\.cpp$")
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${dir})
      list(APPEND sources ${source})
    endif()
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The C++ sources of the setter's libraries and those they link, dependencies first; the
# checking library's own targets and imported ones are left to checklib_library_sources.
function(checklib_collect_sources target result)
  get_property(visited GLOBAL PROPERTY checklib_single_file_visited)
  if(target IN_LIST visited OR NOT TARGET ${target})
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY checklib_single_file_visited ${target})
  get_target_property(aliased ${target} ALIASED_TARGET)
  get_target_property(imported ${target} IMPORTED)
  get_target_property(type ${target} TYPE)
  if(aliased)
    checklib_collect_sources(${aliased} sources)
    set(${result} ${sources} PARENT_SCOPE)
    return()
  endif()
  set(sources "")
  if(imported OR type STREQUAL "INTERFACE_LIBRARY")
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link ${links})
    if(TARGET ${link})
      checklib_collect_sources(${link} linked)
      list(APPEND sources ${linked})
    endif()
  endforeach()
  checklib_own_sources(${target} own)
  list(APPEND sources ${own})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Writes `text` to `path` only when it differs, so that a new configure rebuilds nothing.
function(checklib_write_if_changed path text)
  if(EXISTS ${path})
    file(READ ${path} old)
    if(old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE ${path} "${text}")
endfunction()

# The verification routines of a checker declared [[noreturn]] in a header of the build tree,
# which the compiler reads before each of the setter's sources (SOURCES, and the sources of
# the LIBRARIES of the setter's own project) and the one-file sources hold before them: a
# routine with a path that reaches its end without a verdict is then the compiler's warning
# ("'noreturn' function does return": g++ has no switch to make that one an error alone),
# and clang's error (-Winvalid-noreturn). Returns the header's path.
function(checklib_verification_header header_name routines libraries result)
  set(declarations "")
  foreach(routine ${routines})
    checklib_declaration(${routine} declaration)
    string(APPEND declarations "${declaration}\n")
  endforeach()
  set(header ${CMAKE_CURRENT_BINARY_DIR}/checklib-main/${header_name}-verification.h)
  set(text "// The verification routines of ${header_name}, made by checklib_add_checker: each ends every\n")
  string(APPEND text "// path in a verdict (Finish).\n#pragma once\n#ifdef __clang__\n")
  string(APPEND text "#pragma clang diagnostic error \"-Winvalid-noreturn\"\n#endif\n\n${declarations}")
  checklib_write_if_changed(${header} "${text}")
  foreach(library ${libraries})
    if(NOT TARGET ${library})
      continue()
    endif()
    get_target_property(aliased ${library} ALIASED_TARGET)
    if(aliased)
      set(library ${aliased})
    endif()
    get_target_property(imported ${library} IMPORTED)
    get_target_property(type ${library} TYPE)
    if(NOT imported AND type MATCHES "^(STATIC|SHARED|OBJECT|MODULE)_LIBRARY$")
      # C++ only: a setter's library may hold C sources, which cannot read the declarations.
      target_compile_options(${library} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include ${header}>")
    endif()
  endforeach()
  set(${result} ${header} PARENT_SCOPE)
endfunction()

# The declaration of a verification routine named with its namespaces: Verify and ::Verify
# at global scope, my::Verify and ::setter::cuts::Verify inside theirs (a nested namespace
# declared in one go).
function(checklib_declaration function result)
  if(NOT function MATCHES "^(::)?(([A-Za-z_][A-Za-z0-9_]*::)*)([A-Za-z_][A-Za-z0-9_]*)$")
    message(FATAL_ERROR "checklib_add_checker: VERIFY ${function} names no function")
  endif()
  set(routine ${CMAKE_MATCH_4})
  string(REGEX REPLACE "::$" "" namespaces "${CMAKE_MATCH_2}")
  if(namespaces STREQUAL "")
    set(${result} "[[noreturn]] void ${routine}();" PARENT_SCOPE)
  else()
    set(${result} "namespace ${namespaces} { [[noreturn]] void ${routine}(); }" PARENT_SCOPE)
  endif()
endfunction()

# The command that writes <build>/single-file/<executable>.cpp from `sources` (dependencies
# first), resolving includes in `dirs` (the first is the root the file's labels start from),
# and the target single-file-<executable> that makes it.
function(checklib_single_file executable sources dirs)
  get_property(script GLOBAL PROPERTY CHECKLIB_SINGLE_FILE_SCRIPT)
  set(output ${CMAKE_BINARY_DIR}/single-file/${executable}.cpp)
  string(REPLACE ";" "|" source_list "${sources}")
  set(include_dirs "${dirs}|$<JOIN:$<TARGET_PROPERTY:${executable},INCLUDE_DIRECTORIES>,|>")
  string(REPLACE ";" "|" include_dirs "${include_dirs}")
  list(GET dirs 0 root)
  set(soft "$<IN_LIST:CHECKLIB_SOFT_EXTENDED,$<TARGET_PROPERTY:${executable},COMPILE_DEFINITIONS>>")
  get_property(language GLOBAL PROPERTY CHECKLIB_LIBRARY_LANG)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} "-DSOURCES=${source_list}" "-DINCLUDE_DIRS=${include_dirs}"
      -DROOT=${root} -DOUTPUT=${output} -DDEPFILE=${output}.d -DSOFT_EXTENDED=${soft} -DDEFAULT_LANG=${language}
      -P ${script}
    DEPENDS ${sources} ${script}
    DEPFILE ${output}.d
    COMMENT "One-file source of ${executable}"
    VERBATIM)
  add_custom_target(single-file-${executable} DEPENDS ${output})
  if(TARGET single-file)
    add_dependencies(single-file single-file-${executable})
  endif()
endfunction()

# add_single_file(<executable>): the one-file source of any executable of this tree, from its
# sources and those of every library of the tree it links; for executables that
# checklib_add_checker does not make (an input validator).
# The library's part comes from checklib_library_sources, as for a checker, so that it is there
# from the installed package too (whose targets are imported and have no sources to collect).
function(add_single_file executable)
  set_property(GLOBAL PROPERTY checklib_single_file_visited "")
  checklib_links_protocols(${executable} speaks)
  set_property(GLOBAL PROPERTY checklib_single_file_visited
    checklib checklib::checklib checklib_platform checklib::platform checklib_protocols checklib::protocols)
  checklib_collect_sources(${executable} own)
  checklib_library_sources(sources protocols dirs)
  if(speaks)
    list(APPEND sources ${protocols})
  endif()
  list(APPEND sources ${own})
  checklib_single_file(${executable} "${sources}" "${dirs}")
endfunction()

# Whether `target` links the protocols, itself or through the libraries it links.
function(checklib_links_protocols target result)
  set(${result} OFF PARENT_SCOPE)
  get_property(visited GLOBAL PROPERTY checklib_single_file_visited)
  if(target IN_LIST visited OR NOT TARGET ${target})
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY checklib_single_file_visited ${target})
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  if(target STREQUAL "checklib_protocols")
    set(${result} ON PARENT_SCOPE)
    return()
  endif()
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    # The installed package's protocols library is checklib::protocols itself.
    if(target STREQUAL "checklib::protocols")
      set(${result} ON PARENT_SCOPE)
    endif()
    return()
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  foreach(link ${links})
    checklib_links_protocols(${link} linked)
    if(linked)
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

function(checklib_add_checker name)
  # VERIFY_<PROTOCOL> for each row of the protocol table.
  get_property(rows GLOBAL PROPERTY CHECKLIB_PROTOCOL_ROWS)
  set(protocol_keywords "")
  foreach(row ${rows})
    string(REGEX REPLACE "\\|.*" "" protocol_name "${row}")
    list(APPEND protocol_keywords VERIFY_${protocol_name})
  endforeach()
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "VERIFY;STATIC;SUFFIX;LANGUAGE;${protocol_keywords}"
    "SOURCES;LIBRARIES")
  if(NOT arg_VERIFY)
    message(FATAL_ERROR "checklib_add_checker(${name}): VERIFY <function> is required")
  endif()
  if(NOT DEFINED arg_STATIC)
    set(arg_STATIC ON)
  endif()
  # The executables' own language, set by their start before RunChecker.
  set(language_call "")
  if(DEFINED arg_LANGUAGE)
    if(arg_LANGUAGE STREQUAL "en")
      set(language_call "  checklib::UseBuildLanguage(checklib::Language::English);\n")
    elseif(arg_LANGUAGE STREQUAL "ru")
      set(language_call "  checklib::UseBuildLanguage(checklib::Language::Russian);\n")
    else()
      message(FATAL_ERROR "checklib_add_checker(${name}): LANGUAGE must be en or ru, not \"${arg_LANGUAGE}\"")
    endif()
  endif()
  get_property(built_language GLOBAL PROPERTY CHECKLIB_LIBRARY_LANG)
  if(DEFINED arg_LANGUAGE)
    set(built_language ${arg_LANGUAGE})
  endif()
  # The sanitizers need the C library linked dynamically; a static PIE is static already.
  set(sanitized OFF)
  if(CHECKLIB_SANITIZE OR CHECKLIB_FUZZ OR CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(sanitized ON)
  endif()
  set(static_pie OFF)
  if(CMAKE_CXX_LINK_OPTIONS_PIE MATCHES "-static-pie")
    set(static_pie ON)
  endif()

  set(verification ${name}${arg_SUFFIX}-verification)
  if(arg_SOURCES)
    add_library(${verification} OBJECT ${arg_SOURCES})
  else()
    add_library(${verification} INTERFACE)
  endif()
  if(arg_SOURCES)
    target_link_libraries(${verification} PUBLIC checklib::checklib ${arg_LIBRARIES})
  else()
    target_link_libraries(${verification} INTERFACE checklib::checklib ${arg_LIBRARIES})
  endif()

  set(routines ${arg_VERIFY})
  foreach(keyword ${protocol_keywords})
    if(arg_${keyword})
      list(APPEND routines ${arg_${keyword}})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES routines)
  set(declared ${arg_LIBRARIES})
  if(arg_SOURCES)
    list(APPEND declared ${verification})
  endif()
  checklib_verification_header(${name}${arg_SUFFIX} "${routines}" "${declared}" verification_header)

  checklib_library_sources(base_sources protocol_sources library_dirs)
  set_property(GLOBAL PROPERTY checklib_single_file_visited
    checklib checklib::checklib checklib_platform checklib::platform checklib_protocols checklib::protocols)
  set(own_sources "")
  foreach(library ${arg_LIBRARIES})
    checklib_collect_sources(${library} linked)
    list(APPEND own_sources ${linked})
  endforeach()
  foreach(source ${arg_SOURCES})
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND own_sources ${source})
  endforeach()

  add_custom_target(${name}${arg_SUFFIX}-single-file)
  foreach(row ${rows})
    string(REPLACE "|" ";" row "${row}")
    list(GET row 0 protocol_name)
    list(GET row 1 suffix)
    list(GET row 2 protocol)
    list(GET row 3 judge)
    set(executable ${name}${suffix}${arg_SUFFIX})
    set(verify ${arg_VERIFY})
    if(arg_VERIFY_${protocol_name})
      set(verify ${arg_VERIFY_${protocol_name}})
    endif()
    set(main ${CMAKE_CURRENT_BINARY_DIR}/checklib-main/${executable}.cpp)
    set(text "// The start of ${executable}, made by checklib_add_checker.\n#include \"checklib/run_checker.h\"\n")
    if(judge)
      string(APPEND text "#include \"checklib/protocols.h\"\n")
    else()
      string(APPEND text "#include \"checklib/native_protocol.h\"\n")
    endif()
    if(language_call)
      string(APPEND text "#include \"checklib/language.h\"\n")
    endif()
    string(APPEND text "#include \"${name}${arg_SUFFIX}-verification.h\"\n\n")
    if(language_call)
      string(APPEND text "int main(int argc, char** argv) {\n${language_call}"
        "  checklib::RunChecker(argc, argv, ${verify}, ${protocol});\n}\n")
    else()
      string(APPEND text "int main(int argc, char** argv) { checklib::RunChecker(argc, argv, ${verify}, ${protocol}); }\n")
    endif()
    checklib_write_if_changed(${main} "${text}")

    add_executable(${executable} ${main})
    target_link_libraries(${executable} PRIVATE ${verification})
    # What it speaks when nothing at run time chooses, for whoever packages it for a judge.
    set_target_properties(${executable} PROPERTIES CHECKLIB_LANGUAGE ${built_language})
    if(judge)
      target_link_libraries(${executable} PRIVATE checklib::protocols)
    endif()
    if(NOT sanitized AND NOT static_pie)
      if(judge AND arg_STATIC AND NOT WIN32)
        # A plain static executable: -static beside CMake's -pie would not link.
        set_target_properties(${executable} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
        target_link_options(${executable} PRIVATE -static)
      else()
        target_link_options(${executable} PRIVATE -static-libstdc++ -static-libgcc)
      endif()
    endif()

    # The one-file source: the library's sources, the setter's, then the start.
    set(sources ${base_sources})
    if(judge)
      list(APPEND sources ${protocol_sources})
    endif()
    list(APPEND sources ${verification_header} ${own_sources} ${main})
    checklib_single_file(${executable} "${sources}" "${library_dirs}")
    add_dependencies(${name}${arg_SUFFIX}-single-file single-file-${executable})
  endforeach()
endfunction()
