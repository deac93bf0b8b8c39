# The Debian package of the Linux build: in the build folder, `cpack -G DEB` writes
# quorvale_VERSION_ARCH.deb with what `cmake --install` installs, under /usr, the
# program in /usr/games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvale)
set(CPACK_PACKAGE_VENDOR "${QUORVALE_DEVELOPERS}")
set(CPACK_PACKAGE_CONTACT "${QUORVALE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "random Chess960 starting positions in a small window")
set(CPACK_PACKAGE_DESCRIPTION
    "Quorvale draws uniformly random Chess960 (Fischer random chess) starting\n"
    "positions and shows the current one in one small window, as a chess diagram\n"
    "or as a text listing of every piece's square, and copies it to the clipboard.\n"
    "Started with the argument TEST it first writes how often each of the 960\n"
    "arrangements came up in 960000 draws.\n"
    ".\n"
    "The console program quorvale-positions writes positions for tournaments,\n"
    "engines and scripts: random, by number or all 960, as FEN, EPD, PGN, the\n"
    "listing or the diagram.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUORVALE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links come from dpkg-shlibdeps (package dpkg-dev); Qt
# loads its platform plugins at run time, so those are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# "Courier New" of the text view is Liberation Mono on Debian.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation")
set(CPACK_STRIP_FILES ON)
set(CPACK_QUORVALE_OBJCOPY "${CMAKE_OBJCOPY}")  # for the scripts, which run inside cpack
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-games-dir.cmake
                            ${CMAKE_CURRENT_LIST_DIR}/debian-comment-section.cmake)
include(CPack)
