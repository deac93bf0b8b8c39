#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QString>
#include <QUrl>

#include <fstream>
#include <iterator>

#include "platform/kit/desktop.h"
#include "platform/kit/qt/latin1.h"
#include "platform/os/exception.h"
#include "platform/os/line_ends.h"

namespace platform {

// X11's clipboard cannot be held open by another program, so this never fails here.
void PutClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(Latin1(text), QClipboard::Clipboard);
}

// Qt's desktop services start the desktop's URL handler (xdg-open, or else the
// browser in BROWSER or one of the usual ones found on PATH) and say whether one
// started.
void OpenInBrowser(const std::string& url) {
  if (!QDesktopServices::openUrl(QUrl(Latin1(url), QUrl::StrictMode)))
    throw Exception("Cannot open the web browser");
}

// The toolkit runs only where its display could be reached, so the box can be shown.
bool ShowErrorBox(const std::string& title, const std::string& text) {
  // The text can hold the program's file name, whose bytes are the system's spelling
  // of it (UTF-8 here), not single-byte characters. Our texts end lines with CR LF,
  // whose CR a Qt label would show as a stray glyph: it takes the system's LF.
  const std::string lines = SystemLineEnds(text);
  QString shown = QString::fromLocal8Bit(lines.data(), static_cast<qsizetype>(lines.size()));
  while (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  QMessageBox box(QMessageBox::Critical, Latin1(title), shown, QMessageBox::Ok);
  // A file name such as "<b>x" is a name, not markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  // Ctrl+C copies the box's text, as it does in the Windows message box, so the user
  // can paste the message where help is asked for.
  auto* copy = new QAction(&box);
  copy->setShortcut(QKeySequence::Copy);
  QObject::connect(copy, &QAction::triggered,
                   [shown] { QGuiApplication::clipboard()->setText(shown + "\n"); });
  box.addAction(copy);
  box.exec();
  return true;
}

void LoadFontFile(const std::string& path) {
  // The toolkit takes a file name as text decoded from UTF-8, and a path's bytes need not
  // be UTF-8 (a data folder named in another encoding): read by its own bytes here, the
  // file reaches the toolkit as data.
  std::ifstream file(path, std::ios::binary);
  const std::string data{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  if (!data.empty())
    QFontDatabase::addApplicationFontFromData(
        QByteArray(data.data(), static_cast<qsizetype>(data.size())));
}

}  // namespace platform
