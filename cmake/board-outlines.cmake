# Makes the C++ source of the piece outlines from their drawing, run by the build as
#   cmake -DDRAWING=data/board/pieces.svg -DOUTPUT=outlines.cpp -P board-outlines.cmake
# Every <path id="PIECE-LAYER" d="..."/> of the drawing becomes one entry of
# board::kPieceOutlines, so the SVG writer and the rasteriser take the very outlines the
# drawing shows, and a change to the drawing reaches both with the next build.
file(READ "${DRAWING}" drawing)
set(pieces king queen rook bishop knight pawn)
set(entries "")
foreach(piece IN LISTS pieces)
  set(layers "")
  foreach(layer edge fill)
    string(REGEX MATCH "<path id=\"${piece}-${layer}\" d=\"([^\"]*)\"" found "${drawing}")
    if(NOT found)
      message(FATAL_ERROR "${DRAWING} has no path ${piece}-${layer}")
    endif()
    set(data "${CMAKE_MATCH_1}")
    # The outlines are numbers, blanks and the letters M L C Q Z: nothing to escape.
    if(NOT data MATCHES "^[-0-9. MLCQZ]+$")
      message(FATAL_ERROR "${piece}-${layer} uses more than absolute M, L, C, Q and Z")
    endif()
    # Each number plain decimal, as the program's own reader (board/decimal.h) takes it
    # exactly: a sign, at most 15 digits, a point. An outline it refused would draw no
    # piece, so it fails here first.
    string(REGEX MATCHALL "[-0-9.]+" numbers "${data}")
    foreach(number IN LISTS numbers)
      string(REGEX REPLACE "[^0-9]" "" digits "${number}")
      string(LENGTH "${digits}" length)
      if(NOT number MATCHES "^-?([0-9]+|[0-9]*[.][0-9]+)$" OR length GREATER 15)
        message(FATAL_ERROR "${piece}-${layer} has the number '${number}', which is no plain decimal of at most 15 digits")
      endif()
    endforeach()
    string(APPEND layers "\n     \"${data}\",")
  endforeach()
  string(APPEND entries "    {\"${piece}\",${layers}},\n")
endforeach()
get_filename_component(drawing_name "${DRAWING}" NAME)
file(WRITE "${OUTPUT}.new" "// Made by the build from data/board/${drawing_name}; edit the drawing, not this file.
#include \"board/outlines.h\"

namespace board {

const std::array<PieceOutline, 6> kPieceOutlines = {{
${entries}}};

}  // namespace board
")
# Written only when it changed, so that a touched drawing rebuilds no more than needed.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
