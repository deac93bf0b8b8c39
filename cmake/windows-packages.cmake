# The Windows build's two packages, made from what `cmake --install` installs, so that a
# program, a text or an image added to the install rules is in both:
#   quorvale-VERSION-setup.exe    an installer for all users (makensis, package nsis)
#   quorvale-VERSION-windows.zip  the same files, to unpack and run anywhere
# `cmake --build build-windows --target quorvale_packages` writes both into the build
# folder, after the whole build (tools/build-windows does both), which makes every
# program the install rules take.

# README.txt is a short guide of its own for Windows users, not the project's README.md
# (Markdown, pictures that are not shipped, build instructions).
# A Windows user opens the texts in Notepad, which before Windows 10 shows a file with
# bare line feeds as one line; they are written here with CR LF. Rewritten only when
# they change, so that an unchanged text does not make the build look out of date.
set(package_texts ${CMAKE_BINARY_DIR}/package-texts)
foreach(text data/windows/README.txt:README.txt LICENSE:LICENSE.txt)
  string(REPLACE ":" ";" text "${text}")
  list(GET text 0 source)
  list(GET text 1 target)
  file(READ ${CMAKE_SOURCE_DIR}/${source} content)
  string(REPLACE "\r\n" "\n" content "${content}")
  string(REPLACE "\n" "\r\n" content "${content}")
  file(WRITE ${package_texts}/${target}.new "${content}")
  file(COPY_FILE ${package_texts}/${target}.new ${package_texts}/${target} ONLY_IF_DIFFERENT)
  file(REMOVE ${package_texts}/${target}.new)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${source})
  install(FILES ${package_texts}/${target} DESTINATION .)
endforeach()

# The welcome and finish pages' image, in place of NSIS's own artwork: our icon's drawing
# on its frame's blue, in the 164 x 314 24-bit BMP that Modern UI wants (netpbm writes
# BMP; rsvg-convert writes only PNG).
find_program(PNGTOPNM pngtopnm REQUIRED)
find_program(PPMTOBMP ppmtobmp REQUIRED)
set(QUORVALE_WIZARD ${CMAKE_BINARY_DIR}/wizard.bmp)
add_custom_command(OUTPUT ${QUORVALE_WIZARD}
  COMMAND ${RSVG_CONVERT} -w 128 -h 128 --page-width 164 --page-height 314 --left 18 --top 72
          -b "#0a246a" -o ${CMAKE_BINARY_DIR}/wizard.png ${CMAKE_SOURCE_DIR}/data/quorvale.svg
  COMMAND sh -c "\"$1\" \"$2\" | \"$3\" -quiet -bpp 24 > \"$4\"" sh ${PNGTOPNM}
          ${CMAKE_BINARY_DIR}/wizard.png ${PPMTOBMP} ${QUORVALE_WIZARD}
  DEPENDS ${CMAKE_SOURCE_DIR}/data/quorvale.svg
  BYPRODUCTS ${CMAKE_BINARY_DIR}/wizard.png
  VERBATIM)
add_custom_target(quorvale_wizard_image DEPENDS ${QUORVALE_WIZARD})

find_program(MAKENSIS makensis REQUIRED)
# The installer's own version resource wants four numbers.
set(version_numbers ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR})
foreach(part PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND version_numbers 0)
  else()
    list(APPEND version_numbers ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN version_numbers "." version_numbers)
add_custom_target(quorvale_packages
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DVERSION=${PROJECT_VERSION}
          -DVERSION_NUMBERS=${version_numbers} -DMAKENSIS=${MAKENSIS}
          -DSCRIPT=${CMAKE_SOURCE_DIR}/data/windows/quorvale.nsi -DICON=${QUORVALE_ICO}
          -DWIZARD=${QUORVALE_WIZARD}
          -P ${CMAKE_SOURCE_DIR}/cmake/make-windows-packages.cmake
  VERBATIM)
# What it packs must be built first: the programs the install rules take.
add_dependencies(quorvale_packages quorvale quorvale-positions quorvale_wizard_image)
