#pragma once

#include <QString>
#include <string>

// The program's texts are single-byte strings in the Windows character set of its
// forms; Qt's are UTF-16. These two convert between them at the toolkit's edge.
namespace platform {

inline QString Latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string Bytes(const QString& text) {
  return text.toLatin1().toStdString();
}

}  // namespace platform
