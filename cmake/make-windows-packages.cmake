# Makes the Windows packages from the build folder BUILD_DIR (run by the target
# quorvale_packages, see windows-packages.cmake): stages what `cmake --install` installs,
# lists it for the installer and the uninstaller, then runs makensis on
# SCRIPT and zips the staged files. Also given: VERSION, VERSION_NUMBERS (four numbers),
# MAKENSIS, ICON and WIZARD (the welcome and finish pages' image).
cmake_minimum_required(VERSION 3.25)
set(work ${BUILD_DIR}/packages)
set(stage ${work}/quorvale-${VERSION})
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# One line for each installed file, in the order of its name, and one for the
# uninstaller: the installer and the uninstaller run that list through a macro of
# their own at each step (check, write beside, put in place, restore), so that none of
# them leaves out a file. A program is named in its box as its user knows it.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
if(NOT "quorvale.exe" IN_LIST files)
  message(FATAL_ERROR "no quorvale.exe among the installed files: ${files}")
endif()
set(file_lines)
set(bytes 0)
set(longest 13)  # uninstall.exe
foreach(file IN LISTS files)
  # The files are put in place by renames inside the one folder.
  if(file MATCHES "/")
    message(FATAL_ERROR "the installer puts files only at the top of its folder: ${file}")
  endif()
  set(name "")
  if(file MATCHES "\\.exe$")
    get_filename_component(name ${file} NAME_WE)
    if(name STREQUAL "quorvale")
      set(name "Quorvale")
    endif()
  endif()
  string(APPEND file_lines "!insertmacro \${EACH_FILE} \"${file}\" \"${name}\" \"${stage}/${file}\"\n")
  file(SIZE ${stage}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
  string(LENGTH "${file}" length)
  if(length GREATER longest)
    set(longest ${length})
  endif()
endforeach()
string(APPEND file_lines "!insertmacro \${EACH_FILE} \"uninstall.exe\" \"\" \"\"\n")
file(WRITE ${work}/files.nsh "${file_lines}")
# The room the install needs on its drive, in KB: the files, with a megabyte for the
# uninstaller and for the file system's blocks; the old files stay until the new ones
# are in, so an upgrade needs it all as well.
math(EXPR install_kb "(${bytes} + 1023) / 1024 + 1024")
# The longest path the installer writes (the folder, a backslash, a name and the
# 13 characters of ".quorvale-new") stays within Windows' 259 characters.
math(EXPR folder_limit "259 - 1 - ${longest} - 13")

set(installer ${BUILD_DIR}/quorvale-${VERSION}-setup.exe)
set(zip ${BUILD_DIR}/quorvale-${VERSION}-windows.zip)
# Only this version's packages in the folder, so that a script can take the one there.
file(GLOB earlier ${BUILD_DIR}/quorvale-*-setup.exe ${BUILD_DIR}/quorvale-*-windows.zip)
file(REMOVE ${earlier} ${installer})
# -WX: a warning of makensis (a file that is not there, a misspelt name) fails the build.
execute_process(COMMAND ${MAKENSIS} -V2 -WX -DVERSION=${VERSION}
                        -DVERSION_NUMBERS=${VERSION_NUMBERS} -DICON=${ICON} -DWIZARD=${WIZARD}
                        -DFILE_LIST=${work}/files.nsh -DINSTALL_KB=${install_kb}
                        -DFOLDER_LIMIT=${folder_limit}
                        -DSTAGE=${stage} -DOUTFILE=${installer} ${SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip quorvale-${VERSION}
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows packages: ${installer}, ${zip}")
