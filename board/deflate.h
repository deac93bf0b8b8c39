#pragma once

#include <string>
#include <string_view>

// The PDF's streams as zlib streams (FlateDecode). The compressor is fixed, zlib at its
// best level, so that the same content gives the same bytes on every build; a build
// without zlib (the browser's) writes no PDF at all rather than one of other bytes.
namespace board {

// Throws std::bad_alloc when zlib has no memory, std::runtime_error in a build
// without zlib.
std::string Deflated(std::string_view content);

}  // namespace board
