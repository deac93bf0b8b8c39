#pragma once

#include <string>

#include "platform/kit/picture.h"

// A PNG file of a picture, for a system whose clipboard the program must hand finished
// PNG bytes to and whose toolkit has no encoder. The pixels go in uncompressed
// (stored deflate blocks): a board picture is a few hundred kilobytes at most, and
// every PNG reader takes stored blocks, so no compressor is needed.
namespace platform {

// The whole file: 8-bit RGB, not interlaced, with the picture's resolution in pHYs.
std::string EncodePng(const pixels::Picture& picture);

}  // namespace platform
