# Fails when DOCUMENT names a file or folder under build/release/ that this build did not make
# (the same layout under BUILD_DIR, whichever preset made it), so that a command's result the
# document promises is where it says.
file(READ "${DOCUMENT}" document)
string(REGEX MATCHALL "build/release/[A-Za-z0-9_./-]*[A-Za-z0-9_/-]" paths "${document}")
if(NOT paths)
  message(FATAL_ERROR "${DOCUMENT} names nothing under build/release/")
endif()
list(REMOVE_DUPLICATES paths)
foreach(path IN LISTS paths)
  string(REPLACE "build/release/" "" built "${path}")
  if(NOT EXISTS "${BUILD_DIR}/${built}")
    message(SEND_ERROR "${DOCUMENT} names ${path}, which the build did not make")
  endif()
endforeach()
