# Run by cpack on the files staged for the Debian package: Debian keeps games in
# /usr/games (its policy, checked by lintian), while `cmake --install` puts the program
# in bin/ of any prefix, where a user's PATH finds it.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${staged}/bin/quorvale")
  message(FATAL_ERROR "no ${staged}/bin/quorvale to move to usr/games")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/quorvale" "${staged}/games/quorvale")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()
