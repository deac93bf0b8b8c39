# Run at build time by the layers' header checks (cmake/layers.cmake):
#   cmake -DFILES=a.cpp;b.h -DSTAMP=file -P check-includes.cmake
# A quoted include is looked for first beside the file that has it, before any include
# root, so one that climbs out of its folder ("../window/frm_main.h") would reach a layer
# the file's own may not see. Such an include fails the build here, naming its line.
set(failures "")
foreach(file IN LISTS FILES)
  file(STRINGS ${file} lines)
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
      string(APPEND failures "${file}:${number}: an include that climbs out of its folder "
             "goes around the layers' include roots; include \"layer/file.h\" instead\n")
    endif()
  endforeach()
endforeach()
if(failures)
  # As a compiler writes its errors, one line each, which editors take to the line.
  message(NOTICE "${failures}")
  message(FATAL_ERROR "includes that climb out of their folder")
endif()
file(TOUCH ${STAMP})
