#include <windows.h>

#include <cstring>
#include <string>

#include "platform/kit/picture.h"
#include "platform/kit/png_encoding.h"
#include "platform/kit/win32/clipboard.h"
#include "platform/os/exception.h"

// The picture goes on the clipboard twice: as CF_DIB, which every Windows program
// reads (and the system turns into CF_BITMAP for older ones), and as the registered
// format "PNG", which office programs and browsers prefer. Both are made before the
// clipboard is opened, so that it is held for no longer than the handing over, and a
// clipboard that cannot be opened is left as it was.
namespace platform {
namespace {

// A packed DIB: the header, then the rows from the bottom up, blue, green, red, each
// padded to a multiple of four bytes.
std::string PackedDib(const pixels::Picture& picture) {
  BITMAPINFOHEADER header{};
  header.biSize = sizeof header;
  header.biWidth = picture.width;
  header.biHeight = picture.height;  // positive: bottom-up
  header.biPlanes = 1;
  header.biBitCount = 24;
  header.biCompression = BI_RGB;
  const std::size_t row = (static_cast<std::size_t>(picture.width) * 3 + 3) / 4 * 4;
  header.biSizeImage = static_cast<DWORD>(row * static_cast<std::size_t>(picture.height));
  header.biXPelsPerMeter = DotsPerMetre(picture.dots_per_inch);
  header.biYPelsPerMeter = DotsPerMetre(picture.dots_per_inch);
  std::string dib(sizeof header + header.biSizeImage, '\0');
  std::memcpy(dib.data(), &header, sizeof header);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint8_t* from =
        picture.rgb.data() + static_cast<std::size_t>(picture.height - 1 - y) * picture.width * 3;
    char* to = dib.data() + sizeof header + row * static_cast<std::size_t>(y);
    for (int x = 0; x < picture.width; ++x, from += 3, to += 3) {
      to[0] = static_cast<char>(from[2]);
      to[1] = static_cast<char>(from[1]);
      to[2] = static_cast<char>(from[0]);
    }
  }
  return dib;
}

}  // namespace

void PutClipboardPicture(const pixels::Picture& picture) {
  // Registered once it could be; a failure is tried again the next time.
  static UINT png_format = 0;
  if (png_format == 0) png_format = RegisterClipboardFormatA("PNG");
  if (png_format == 0) throw Exception("Cannot register the clipboard's PNG format");
  ClipboardMemory dib(PackedDib(picture));
  ClipboardMemory png(EncodePng(picture));
  if (!dib.Ready() || !png.Ready()) throw Exception("Not enough memory for the picture");
  // Opened without an owner, the clipboard would be emptied and then refuse the data.
  HWND owner = ClipboardOwner();
  if (owner == nullptr || !OpenClipboard(owner)) throw Exception("Cannot open clipboard");
  const bool handed = EmptyClipboard() && dib.SetAs(CF_DIB) && png.SetAs(png_format);
  const bool closed = CloseClipboard() != FALSE;
  if (!handed || !closed) throw Exception("Cannot put the picture on the clipboard");
}

}  // namespace platform
