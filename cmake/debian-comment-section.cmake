# Run by cpack on the files staged for the Debian package, after debian-games-dir.cmake:
# `strip` keeps the .comment section, the compilers' version strings, which the programs
# never read and lintian reports (binary-has-unneeded-section); Debian's own packages go
# without it, as dh_strip removes it.
set(staged "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games")
if(NOT CPACK_QUORVALE_OBJCOPY)
  message(FATAL_ERROR "no objcopy to remove the programs' .comment section with")
endif()
foreach(program quorvale quorvale-positions)
  execute_process(
    COMMAND "${CPACK_QUORVALE_OBJCOPY}" --remove-section=.comment "${staged}/${program}"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy could not remove the .comment section of ${staged}/${program}")
  endif()
endforeach()
