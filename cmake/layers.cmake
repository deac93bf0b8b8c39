# The layers of the program, each a target whose sources see only what it stands on.
# Every source sees the tree through include roots in the build tree: a layer's root
# holds one symbolic link, to the layer's own folder, and a target sees its own root and
# those of the layers it links (CMake hands a linked library's root on to whoever links
# it). An include of a layer the target does not stand on, a lower layer reaching up,
# then names no file, and the build stops at that line. So the layers' links in their
# CMakeLists.txt are the one statement of what may include what.
#
# quorvale_layer(TARGET FOLDER [PRIVATE] [FILES GLOB...]): FOLDER, as the sources
# include it ("position", "platform/os"), becomes TARGET's root, and its files are
# checked as quorvale_layer_headers says. With FILES only the files of FOLDER that match
# the globs are linked, not the folder: the kit's headers without its backends' folders.
# PRIVATE keeps the root to the target's own sources, for a kit backend, whose headers
# no other layer may include. Each configure makes the root anew (removing it removes
# its links, never what they point to).
function(quorvale_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 layer "PRIVATE" "" "FILES")
  set(root ${PROJECT_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  if(layer_FILES)
    file(MAKE_DIRECTORY ${root}/${folder})
    list(TRANSFORM layer_FILES PREPEND ${PROJECT_SOURCE_DIR}/${folder}/)
    file(GLOB files CONFIGURE_DEPENDS ${layer_FILES})
    foreach(file IN LISTS files)
      cmake_path(GET file FILENAME name)
      file(CREATE_LINK ${file} ${root}/${folder}/${name} SYMBOLIC)
    endforeach()
  else()
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(layer_PRIVATE)
    target_include_directories(${target} PRIVATE ${root})
  elseif(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  quorvale_layer_headers(${target} ${folder})
  set_property(GLOBAL APPEND PROPERTY QUORVALE_LAYERS ${target})
  set_property(GLOBAL APPEND PROPERTY QUORVALE_LAYER_FOLDERS ${folder})
endfunction()

# quorvale_write_layer_links(FILE): what each library of the layers' folders links of
# ours, as CMake holds it once every folder is read, written as a script that sets
# QUORVALE_LAYER_TARGETS, QUORVALE_LAYER_LINKS_<target> and QUORVALE_LAYER_FOLDERS
# (the layers' folders as their sources include them): the statement of the
# layers that CONTRIBUTING.md's table is checked against (check-layer-table.cmake).
# A library in a layer's folder that is no layer of its own (the PNG writer) counts
# too, since it is linked as one.
function(quorvale_write_layer_links file)
  get_property(layers GLOBAL PROPERTY QUORVALE_LAYERS)
  set(folders)
  foreach(layer IN LISTS layers)
    get_target_property(folder ${layer} SOURCE_DIR)
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(targets)
  foreach(folder IN LISTS folders)
    get_property(defined DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS defined)
      get_target_property(type ${target} TYPE)
      # Object libraries are the header checks and a toolkit's resources, no layers.
      if(type MATCHES "^(STATIC|SHARED|INTERFACE)_LIBRARY$")
        list(APPEND targets ${target})
      endif()
    endforeach()
  endforeach()
  list(SORT targets)
  get_property(layer_folders GLOBAL PROPERTY QUORVALE_LAYER_FOLDERS)
  list(REMOVE_DUPLICATES layer_folders)
  set(text "set(QUORVALE_LAYER_TARGETS \"${targets}\")\n")
  string(APPEND text "set(QUORVALE_LAYER_FOLDERS \"${layer_folders}\")\n")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(linked ${target} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(linked ${target} LINK_LIBRARIES)
    endif()
    set(ours)
    foreach(library IN LISTS linked)
      # A generator expression (the backend the kit hands on) names no layer of its own.
      if(library MATCHES "^quorvale_" AND NOT library STREQUAL "quorvale_flags")
        list(APPEND ours ${library})
      endif()
    endforeach()
    string(APPEND text "set(QUORVALE_LAYER_LINKS_${target} \"${ours}\")\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()

# quorvale_layer_headers(TARGET FOLDER): each header of FOLDER (not of its subfolders)
# compiled alone, as TARGET's sources are compiled, in every build, so that a header no
# source of its own layer includes is held to the layer's roots too, and each header
# includes what it uses. A check's source is written only when its text changes, so that
# configuring again rebuilds nothing. The checks are a developer's: a build without the
# suites (tools/run's, the package's) leaves them out.
function(quorvale_layer_headers target folder)
  if(NOT QUORVALE_TESTS)
    return()
  endif()
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
       ${PROJECT_SOURCE_DIR}/${folder}/*.h)
  set(checks ${PROJECT_BINARY_DIR}/layers/headers/${target})
  set(sources)
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER ${header} name)
    set(source ${checks}/${name}.cpp)
    set(text "#include \"${header}\"\n")
    if(EXISTS ${source})
      file(READ ${source} old)
    else()
      set(old "")
    endif()
    if(NOT old STREQUAL text)
      file(WRITE ${source} ${text})
    endif()
    list(APPEND sources ${source})
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    set(prefix INTERFACE_)
  else()
    set(prefix "")
  endif()
  # The layer's files hold no include that climbs out of its folder (check-includes.cmake).
  get_target_property(own ${target} SOURCES)
  get_target_property(own_dir ${target} SOURCE_DIR)
  set(files ${headers})
  list(TRANSFORM files PREPEND ${PROJECT_SOURCE_DIR}/)
  foreach(file IN LISTS own)
    if(file)
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${own_dir})
      list(APPEND files ${file})
    endif()
  endforeach()
  add_custom_command(OUTPUT ${checks}/includes.stamp
    COMMAND ${CMAKE_COMMAND} "-DFILES=${files}" -DSTAMP=${checks}/includes.stamp
            -P ${PROJECT_SOURCE_DIR}/cmake/check-includes.cmake
    DEPENDS ${files} ${PROJECT_SOURCE_DIR}/cmake/check-includes.cmake VERBATIM)
  add_library(${target}_headers OBJECT ${sources} ${checks}/includes.stamp)
  set_target_properties(${target}_headers PROPERTIES
    INCLUDE_DIRECTORIES "$<TARGET_PROPERTY:${target},${prefix}INCLUDE_DIRECTORIES>"
    COMPILE_DEFINITIONS "$<TARGET_PROPERTY:${target},${prefix}COMPILE_DEFINITIONS>"
    COMPILE_OPTIONS "$<TARGET_PROPERTY:${target},${prefix}COMPILE_OPTIONS>")
  # Linked as well, so that a toolkit's headers are system headers here too, as they are
  # where the layer's sources include them: their warnings are not ours.
  target_link_libraries(${target}_headers PRIVATE ${target} quorvale_flags)
endfunction()
