# Makes the Windows packages from the build folder BUILD_DIR (run by the target
# quorvale_packages, see windows-packages.cmake): stages what `cmake --install` installs,
# lists it for the installer's install and uninstall sections, then runs makensis on
# SCRIPT and zips the staged files. Also given: VERSION, VERSION_NUMBERS (four numbers),
# MAKENSIS, ICON and WIZARD (the welcome and finish pages' image).
cmake_minimum_required(VERSION 3.25)
set(work ${BUILD_DIR}/packages)
set(stage ${work}/quorvale-${VERSION})
file(REMOVE_RECURSE ${work})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${stage}
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The uninstaller deletes exactly what was installed, file by file and then the folders
# when they are empty, so that nothing a user put in the folder goes with it.
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
if(NOT "quorvale.exe" IN_LIST files)
  message(FATAL_ERROR "no quorvale.exe among the installed files: ${files}")
endif()
set(install_lines)
set(uninstall_lines)
set(file_lines)
set(program_lines)
set(folders)
foreach(file IN LISTS files)
  get_filename_component(folder ${file} DIRECTORY)
  string(REPLACE "/" "\\" windows_file "${file}")
  string(REPLACE "/" "\\" windows_folder "${folder}")
  string(APPEND file_lines "!insertmacro QuorvaleFile \"${windows_file}\"\n")
  # A program can be running, which Windows keeps from being replaced or deleted: the
  # installer and the uninstaller look for every one before they change anything, and
  # name it in their box as its user knows it.
  if(file MATCHES "\\.exe$")
    get_filename_component(name ${file} NAME_WE)
    if(name STREQUAL "quorvale")
      set(name "Quorvale")
    endif()
    string(APPEND program_lines "!insertmacro QuorvaleProgram \"${windows_file}\" \"${name}\"\n")
  endif()
  if(folder)
    string(APPEND install_lines "SetOutPath \"$INSTDIR\\${windows_folder}\"\n")
  else()
    string(APPEND install_lines "SetOutPath \"$INSTDIR\"\n")
  endif()
  string(APPEND install_lines "File \"${stage}/${file}\"\n")
  string(APPEND uninstall_lines "Delete \"$INSTDIR\\${windows_file}\"\n")
  while(folder AND NOT folder IN_LIST folders)
    list(APPEND folders ${folder})
    get_filename_component(folder ${folder} DIRECTORY)
  endwhile()
endforeach()
list(SORT folders ORDER DESCENDING)  # a folder's subfolders sort after it
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND uninstall_lines "RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${work}/install.nsh "${install_lines}")
file(WRITE ${work}/uninstall.nsh "${uninstall_lines}")
file(WRITE ${work}/files.nsh "${file_lines}")
file(WRITE ${work}/programs.nsh "${program_lines}")

set(installer ${BUILD_DIR}/quorvale-${VERSION}-setup.exe)
set(zip ${BUILD_DIR}/quorvale-${VERSION}-windows.zip)
# Only this version's packages in the folder, so that a script can take the one there.
file(GLOB earlier ${BUILD_DIR}/quorvale-*-setup.exe ${BUILD_DIR}/quorvale-*-windows.zip)
file(REMOVE ${earlier} ${installer})
# -WX: a warning of makensis (a file that is not there, a misspelt name) fails the build.
execute_process(COMMAND ${MAKENSIS} -V2 -WX -DVERSION=${VERSION}
                        -DVERSION_NUMBERS=${VERSION_NUMBERS} -DICON=${ICON} -DWIZARD=${WIZARD}
                        -DINSTALL_LIST=${work}/install.nsh -DUNINSTALL_LIST=${work}/uninstall.nsh
                        -DFILE_LIST=${work}/files.nsh -DPROGRAM_LIST=${work}/programs.nsh
                        -DSTAGE=${stage} -DOUTFILE=${installer} ${SCRIPT}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip quorvale-${VERSION}
                WORKING_DIRECTORY ${work} COMMAND_ERROR_IS_FATAL ANY)
message(STATUS "Windows packages: ${installer}, ${zip}")
