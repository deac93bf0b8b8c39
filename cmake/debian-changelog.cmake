# Makes the Debian changelog from CHANGELOG.md, run by the build as
#   cmake -DCHANGELOG=CHANGELOG.md -DOUTPUT=changelog -DVERSION=1.0
#         -DMAINTAINER="Name <address>" -P debian-changelog.cmake
# Every release heading "## VERSION - YYYY-MM-DD" becomes an entry, its "- " items the
# entry's "  * " items. The newest release must be the project's version: a package
# whose changelog names another version is refused by dpkg's tools.
file(STRINGS "${CHANGELOG}" lines)

# Debian wants the date as RFC 5322 does, weekday included (Sakamoto's method).
function(rfc_date year month day day_text out)
  set(shift 0 3 2 5 0 3 5 1 4 6 2 4)
  math(EXPR index "${month} - 1")
  list(GET shift ${index} month_shift)
  set(y ${year})
  if(month LESS 3)
    math(EXPR y "${y} - 1")
  endif()
  math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${month_shift} + ${day}) % 7")
  set(weekdays Sun Mon Tue Wed Thu Fri Sat)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(GET weekdays ${weekday} weekday_name)
  list(GET months ${index} month_name)
  set(${out} "${weekday_name}, ${day_text} ${month_name} ${year} 12:00:00 +0000" PARENT_SCOPE)
endfunction()

set(text "")
set(trailer "")
set(newest "")
set(in_release FALSE)
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9][0-9.]*) - ([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$")
    set(version ${CMAKE_MATCH_1})
    set(day ${CMAKE_MATCH_4})
    math(EXPR month "${CMAKE_MATCH_3}")  # without its leading zero, an index
    math(EXPR day_number "${day}")
    rfc_date(${CMAKE_MATCH_2} ${month} ${day_number} ${day} date)
    if(newest STREQUAL "")
      set(newest ${version})
    endif()
    string(APPEND text "${trailer}quorvale (${version}) unstable; urgency=medium\n\n")
    set(trailer "\n -- ${MAINTAINER}  ${date}\n\n")
    set(in_release TRUE)
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR
      "${CHANGELOG}: a release heading is \"## VERSION - YYYY-MM-DD\", not \"${line}\"")
  elseif(in_release AND line MATCHES "^- (.*)$")
    string(APPEND text "  * ${CMAKE_MATCH_1}\n")
  elseif(in_release AND line MATCHES "^  (.*)$")
    string(APPEND text "    ${CMAKE_MATCH_1}\n")
  elseif(in_release AND NOT line STREQUAL "")
    message(FATAL_ERROR "${CHANGELOG}: a release holds only items, not \"${line}\"")
  endif()
  string(LENGTH "${line}" length)
  if(in_release AND length GREATER 78)
    message(FATAL_ERROR "${CHANGELOG}: an item's line has at most 78 characters: \"${line}\"")
  endif()
endforeach()
if(NOT newest STREQUAL "${VERSION}")
  message(FATAL_ERROR
    "${CHANGELOG}: the newest release is \"${newest}\", the project's version is ${VERSION}")
endif()
string(REGEX REPLACE "\n\n$" "\n" trailer "${trailer}")
file(WRITE "${OUTPUT}" "${text}${trailer}")
