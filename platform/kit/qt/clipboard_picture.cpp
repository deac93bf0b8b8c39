#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "platform/kit/picture.h"
#include "platform/os/exception.h"

namespace platform {

// Offered as image/png, which office programs, browsers and image editors on X11 read,
// encoded here once rather than by the toolkit on every request, with the resolution
// in pHYs. X11's clipboard cannot be held open by another program, so only a picture
// that cannot be encoded fails.
void PutClipboardPicture(const pixels::Picture& picture) {
  QImage image(picture.rgb.data(), picture.width, picture.height, picture.width * 3,
               QImage::Format_RGB888);
  image.setDotsPerMeterX(DotsPerMetre(picture.dots_per_inch));
  image.setDotsPerMeterY(DotsPerMetre(picture.dots_per_inch));
  QByteArray png;
  QBuffer buffer(&png);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
    throw Exception("Cannot make the picture");
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), png);
  QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

}  // namespace platform
