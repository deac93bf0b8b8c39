#pragma once

#include <string>

#include "platform/kit/picture.h"

// A PNG file of a picture, made by our own writer on both systems rather than by a
// toolkit's encoder, so that the Linux and the Windows clipboard hand over the same
// bytes for the same board. The rows are compressed by zlib at one fixed level: a
// board picture of flat squares shrinks from hundreds of kilobytes to a few tens.
namespace platform {

// The whole file: 8-bit RGB, not interlaced, with the picture's resolution in pHYs.
// Raises std::bad_alloc when zlib has no memory for the compression.
std::string EncodePng(const pixels::Picture& picture);

}  // namespace platform
