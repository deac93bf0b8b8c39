# Run by cpack on the files staged for the Debian package: Debian keeps games in
# /usr/games (its policy, checked by lintian), while `cmake --install` puts the programs
# in bin/ of any prefix, where a user's PATH finds them.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
file(MAKE_DIRECTORY "${staged}/games")
foreach(program quorvale quorvale-positions)
  if(NOT EXISTS "${staged}/bin/${program}")
    message(FATAL_ERROR "no ${staged}/bin/${program} to move to usr/games")
  endif()
  file(RENAME "${staged}/bin/${program}" "${staged}/games/${program}")
endforeach()
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()
