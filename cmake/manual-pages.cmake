# The manual pages that `cmake --install` and the Debian package put beside the
# programs, with the project's version in them, compressed as Debian's policy wants
# them (-n keeps the file name and time out of the archive, so a rebuild is
# byte-identical). The console program's page comes with every Linux build, the
# window's only with the window, so that a build without the toolkit still installs
# a documented console program.
# Each manual page is data/NAME.in, with @PROJECT_VERSION@ where its version goes.
set(manual_pages quorvale-positions.6)
if(QUORVALE_GUI)
  list(PREPEND manual_pages quorvale.6)
endif()
set(compressed)
foreach(page IN LISTS manual_pages)
  configure_file(${PROJECT_SOURCE_DIR}/data/${page}.in ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND gzip -9n -c ${page} > ${page}.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/${page} VERBATIM)
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${page}.gz)
endforeach()
add_custom_target(quorvale_manual_pages ALL DEPENDS ${compressed})
install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
