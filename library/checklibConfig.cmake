# find_package(checklib CONFIG): the imported target checklib::checklib, the checking library
# with its headers (#include <checklib/checklib.h>) and its platform layer.
include("${CMAKE_CURRENT_LIST_DIR}/checklibTargets.cmake")
