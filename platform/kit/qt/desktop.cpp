#include <spawn.h>
#include <sys/wait.h>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <fstream>
#include <iterator>

#include "platform/kit/desktop.h"
#include "platform/kit/event.h"
#include "platform/kit/qt/latin1.h"
#include "platform/os/exception.h"
#include "platform/os/line_ends.h"

namespace platform {

// X11's clipboard cannot be held open by another program, so this never fails here.
void PutClipboardText(const std::string& text) {
  QGuiApplication::clipboard()->setText(Latin1(text), QClipboard::Clipboard);
}

namespace {

// xdg-open, started as Qt's desktop services would start it, but in a session of its
// own and watched: it may run as long as the browser it starts, so its end is polled
// from the message loop, and the program's end leaves it running. Nothing when it
// could not be started.
bool StartWatchedOpener(const QString& opener, const std::string& url,
                        const std::function<void()>& failed_later) {
  const std::string program = opener.toLocal8Bit().toStdString();
  char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return false;
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  pid_t pid = -1;
  const int error = posix_spawn(&pid, program.c_str(), nullptr, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) return false;
  auto* watch = new QTimer(QCoreApplication::instance());
  QObject::connect(watch, &QTimer::timeout, watch, [watch, pid, failed_later] {
    int status = 0;
    const pid_t ended = waitpid(pid, &status, WNOHANG);
    if (ended == 0) return;
    watch->deleteLater();
    watch->stop();
    if (ended == pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) HandleEvent(failed_later);
  });
  watch->start(100);
  return true;
}

}  // namespace

// Qt's desktop services start the desktop's URL handler (xdg-open, or else the
// browser in BROWSER or one of the usual ones found on PATH) and say whether one
// started; xdg-open itself is started here, to be watched, when it is on PATH.
void OpenInBrowser(const std::string& url, const std::function<void()>& failed_later) {
  const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
  if (failed_later && !opener.isEmpty() && StartWatchedOpener(opener, url, failed_later)) return;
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
