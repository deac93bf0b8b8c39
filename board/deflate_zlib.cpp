/*
 * Packs a whole buffer with a single zlib call and turns its error codes into exceptions.
 */
#include <zlib.h>

#include <new>
#include <stdexcept>

#include "board/deflate.h"

namespace board {

std::string Deflated(std::string_view content) {
  // compressBound gives the worst-case length; compress2 overwrites it with the length actually
  // written.
  uLongf size = compressBound(static_cast<uLong>(content.size()));
  std::string packed(size, '\0');
  const int result = compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                               reinterpret_cast<const Bytef*>(content.data()), content.size(), 9);
  if (result == Z_MEM_ERROR) throw std::bad_alloc();
  if (result != Z_OK) throw std::logic_error("zlib refused a page's content");
  packed.resize(size);
  return packed;
}

}  // namespace board
