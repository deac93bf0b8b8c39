#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "platform/error_box.h"

namespace platform {

void ShowErrorBox(const std::string& title, const std::string& text) {
  // Our texts end lines with CR LF, which a Qt label would show as a stray glyph.
  QString shown = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
  shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  QMessageBox box(QMessageBox::Critical, QString::fromLatin1(title.c_str()), shown,
                  QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace platform
