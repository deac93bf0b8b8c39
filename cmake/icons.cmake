# The program's icon as PNG images, rendered at build time with rsvg-convert (package
# librsvg2-bin), so that neither build draws an SVG at run time. 16 and 32 px come from
# a drawing of their own whose shapes lie on whole pixels there, where the full
# drawing's "960" would blur into a smudge, and 24 px from one of its own, as the 16 px
# grid falls on half pixels at 24; the other sizes from the full drawing.
#
# Gives QUORVALE_ICON_SIZES and, for each SIZE in it, the image
# QUORVALE_ICON_DIR/quorvale-SIZE.png (all of them QUORVALE_ICON_IMAGES), made by the
# target quorvale_icon_images; the icon theme takes them all. A window's own icon takes
# QUORVALE_WINDOW_ICON_SIZES (images QUORVALE_WINDOW_ICON_IMAGES), those a title bar,
# task bar and window switcher show, up to 64 px; a desktop shows larger ones from the
# theme. On X the window hands every image it has to the server at start, and 128 and
# 256 px would add a tenth to the time until it shows.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
set(QUORVALE_ICON_SIZES 16 24 32 48 64 128 256)
set(QUORVALE_WINDOW_ICON_SIZES 16 24 32 48 64)
set(QUORVALE_SMALL_ICON_SIZES 16 32)
set(QUORVALE_ICON_DIR ${CMAKE_BINARY_DIR}/icon)

set(QUORVALE_ICON_IMAGES)
foreach(size IN LISTS QUORVALE_ICON_SIZES)
  if(size IN_LIST QUORVALE_SMALL_ICON_SIZES)
    set(drawing ${CMAKE_SOURCE_DIR}/data/quorvale-small.svg)
  elseif(size EQUAL 24)
    set(drawing ${CMAKE_SOURCE_DIR}/data/quorvale-24.svg)
  else()
    set(drawing ${CMAKE_SOURCE_DIR}/data/quorvale.svg)
  endif()
  set(image ${QUORVALE_ICON_DIR}/quorvale-${size}.png)
  add_custom_command(OUTPUT ${image}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORVALE_ICON_DIR}
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${image} ${drawing}
    DEPENDS ${drawing} VERBATIM)
  list(APPEND QUORVALE_ICON_IMAGES ${image})
endforeach()
add_custom_target(quorvale_icon_images ALL DEPENDS ${QUORVALE_ICON_IMAGES})
set(QUORVALE_WINDOW_ICON_IMAGES)
foreach(size IN LISTS QUORVALE_WINDOW_ICON_SIZES)
  list(APPEND QUORVALE_WINDOW_ICON_IMAGES ${QUORVALE_ICON_DIR}/quorvale-${size}.png)
endforeach()
