#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

#include "platform/kit/desktop.h"

namespace platform {

// X11's clipboard cannot be held open by another program, so this never fails here.
void PutClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(
      QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())), QClipboard::Clipboard);
}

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

void LoadFontFile(const std::string& path) {
  QFontDatabase::addApplicationFont(QString::fromLocal8Bit(path.c_str()));
}

}  // namespace platform
