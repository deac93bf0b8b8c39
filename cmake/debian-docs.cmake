# The documentation that `cmake --install` and the Debian package put beside the
# program (its manual pages are cmake/manual-pages.cmake's): the changelog made from
# CHANGELOG.md, the AppStream metadata with the same releases, and the copyright file
# in Debian's machine-readable form, the licence's text taken from LICENSE. The
# changelog goes in compressed, as Debian's policy wants it; -n keeps the file name and
# time out of the archive, so a rebuild is byte-identical.

add_custom_command(OUTPUT changelog
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
          -DOUTPUT=changelog -DVERSION=${PROJECT_VERSION} "-DMAINTAINER=${QUORVALE_MAINTAINER}"
          -P ${PROJECT_SOURCE_DIR}/cmake/debian-changelog.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/cmake/debian-changelog.cmake
  COMMENT "Making the Debian changelog from CHANGELOG.md" VERBATIM)

# The body of DEP-5's "License: Expat" paragraph: the licence's text after its title
# and copyright line, every line indented by one blank and an empty one written " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission is hereby granted" start)
if(start LESS 0)
  message(FATAL_ERROR "LICENSE does not hold the MIT licence's permission notice")
endif()
string(SUBSTRING "${licence}" ${start} -1 licence)
string(STRIP "${licence}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " QUORVALE_EXPAT_TEXT " ${licence}")
configure_file(${PROJECT_SOURCE_DIR}/data/debian/copyright.in copyright @ONLY)

# The AppStream metadata, its releases from CHANGELOG.md as the Debian changelog's.
set(QUORVALE_METAINFO ${CMAKE_CURRENT_BINARY_DIR}/invalid.quorvale.Quorvale.metainfo.xml)
add_custom_command(OUTPUT ${QUORVALE_METAINFO}
  COMMAND ${CMAKE_COMMAND} -DCHANGELOG=${PROJECT_SOURCE_DIR}/CHANGELOG.md
          -DTEMPLATE=${PROJECT_SOURCE_DIR}/data/quorvale.metainfo.xml.in
          -DOUTPUT=${QUORVALE_METAINFO} "-DDEVELOPERS=${QUORVALE_DEVELOPERS}"
          -P ${PROJECT_SOURCE_DIR}/cmake/metainfo-releases.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_SOURCE_DIR}/data/quorvale.metainfo.xml.in
          ${PROJECT_SOURCE_DIR}/cmake/metainfo-releases.cmake
  COMMENT "Making the AppStream metadata with the releases of CHANGELOG.md" VERBATIM)
add_custom_target(quorvale_metainfo ALL DEPENDS ${QUORVALE_METAINFO})
install(FILES ${QUORVALE_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

add_custom_command(OUTPUT changelog.gz
  COMMAND gzip -9n -c changelog > changelog.gz
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog VERBATIM)
add_custom_target(quorvale_docs ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)

install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz ${CMAKE_CURRENT_BINARY_DIR}/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quorvale)
