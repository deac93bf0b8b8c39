# Installs the build in BUILD_DIR into a fresh PREFIX as a user would, with
# `cmake --install`, and fails unless every file of FILES (paths under the prefix) is
# there (FILES parted by "|", as a list would be parted into arguments on the way).
# The build has made everything its install rules take before ctest runs this.
foreach(variable IN ITEMS BUILD_DIR PREFIX FILES)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "check_install.cmake needs -D${variable}=...")
  endif()
endforeach()
string(REPLACE "|" ";" FILES "${FILES}")
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD_DIR} --prefix ${PREFIX} failed: ${status}")
endif()
set(missing)
foreach(file IN LISTS FILES)
  if(NOT EXISTS "${PREFIX}/${file}" OR IS_DIRECTORY "${PREFIX}/${file}")
    list(APPEND missing "${file}")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "cmake --install put nothing at, under ${PREFIX}:\n  ${missing}")
endif()
list(LENGTH FILES count)
message(STATUS "installed: ${count} files checked under ${PREFIX}")
