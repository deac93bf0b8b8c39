/*
 * Registers a font file with Qt for this process, ignoring failure.
 */
#include <QFontDatabase>

#include "platform/font_file.h"

namespace platform {

void LoadFontFile(const std::string& path) {
  QFontDatabase::addApplicationFont(QString::fromLocal8Bit(path.c_str()));
}

}  // namespace platform
