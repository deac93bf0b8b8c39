/*
 * Stands in for the compressor where zlib is absent: every call throws.
 */
#include <stdexcept>

#include "board/deflate.h"

namespace board {

std::string Deflated(std::string_view) {
  throw std::runtime_error("this build writes no PDF (it has no zlib); print the sheet instead");
}

}  // namespace board
