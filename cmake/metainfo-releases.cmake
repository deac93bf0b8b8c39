# Makes the AppStream metadata from its template and CHANGELOG.md, run by the build as
#   cmake -DCHANGELOG=CHANGELOG.md -DTEMPLATE=quorvale.metainfo.xml.in -DOUTPUT=FILE
#         -DDEVELOPERS="Name" -P metainfo-releases.cmake
# Every release heading "## VERSION - YYYY-MM-DD" becomes a <release>, its "- " items,
# continuation lines joined, the items of its description: the releases a software
# centre lists are the ones the Debian changelog lists. debian-changelog.cmake checks
# the file's form.
file(STRINGS "${CHANGELOG}" lines)

function(xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(releases "")
set(item "")
set(open_release "")
macro(end_item)
  if(NOT item STREQUAL "")
    xml_text("${item}" escaped)
    string(APPEND releases "          <li>${escaped}</li>\n")
    set(item "")
  endif()
endmacro()
macro(end_release)
  end_item()
  if(open_release)
    string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
  endif()
endmacro()

foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9][0-9.]*) - ([0-9-]+)$")
    end_release()
    string(APPEND releases "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\">\n"
                           "      <description>\n        <ul>\n")
    set(open_release TRUE)
  elseif(open_release AND line MATCHES "^- (.*)$")
    end_item()
    set(item "${CMAKE_MATCH_1}")
  elseif(open_release AND line MATCHES "^  (.*)$")
    string(APPEND item " ${CMAKE_MATCH_1}")
  endif()
endforeach()
end_release()
if(releases STREQUAL "")
  message(FATAL_ERROR "${CHANGELOG} holds no release")
endif()

set(QUORVALE_RELEASES "${releases}")
set(QUORVALE_DEVELOPERS "${DEVELOPERS}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
