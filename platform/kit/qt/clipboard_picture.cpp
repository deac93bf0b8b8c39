#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <string>

#include "platform/kit/picture.h"
#include "platform/kit/png_encoding.h"

namespace platform {

// Offered as image/png, which office programs, browsers and image editors on X11 read,
// encoded here once by our own writer rather than by the toolkit on every request, so
// that it is the same file as the Windows build's, with the resolution in pHYs. X11's
// clipboard cannot be held open by another program, so nothing here refuses.
void PutClipboardPicture(const pixels::Picture& picture) {
  const std::string png = EncodePng(picture);
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"),
                QByteArray(png.data(), static_cast<qsizetype>(png.size())));
  QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

}  // namespace platform
