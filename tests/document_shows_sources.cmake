# Fails when a source file of the folder SOURCES is not in DOCUMENT, byte for byte, as a
# fenced block right behind its name (its folders are left to their own docs).
file(READ "${DOCUMENT}" document)
file(GLOB sources LIST_DIRECTORIES false RELATIVE "${SOURCES}" "${SOURCES}/*")
# A folder that is not there must not pass as one whose every file is shown.
if(NOT sources)
  message(FATAL_ERROR "no sources in ${SOURCES}")
endif()
foreach(source ${sources})
  file(READ "${SOURCES}/${source}" content)
  set(language cpp)
  if(source STREQUAL "CMakeLists.txt")
    set(language cmake)
  endif()
  string(FIND "${document}" "/${source}`:\n\n```${language}\n${content}```\n" at)
  if(at EQUAL -1)
    message(SEND_ERROR "${DOCUMENT} does not show ${source} as it is")
  endif()
endforeach()
