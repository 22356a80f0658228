# Fails when a source file of the folder SOURCES is not in DOCUMENT, byte for byte, as a
# fenced block right behind its name.
#   cmake -DDOCUMENT=page.md -DSOURCES=folder -P readme_shows_sources.cmake
file(READ "${DOCUMENT}" readme)
file(GLOB sources RELATIVE "${SOURCES}" "${SOURCES}/*")
foreach(source ${sources})
  file(READ "${SOURCES}/${source}" content)
  set(language cpp)
  if(source STREQUAL "CMakeLists.txt")
    set(language cmake)
  endif()
  string(FIND "${readme}" "/${source}`:\n\n```${language}\n${content}```\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${DOCUMENT} does not show ${source} as it is")
  endif()
endforeach()
