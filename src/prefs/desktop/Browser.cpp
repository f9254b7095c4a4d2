#include "prefs/desktop/Browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "foundation/core/InstallPoint.h"
#include "foundation/seams/Dialogs.h"

namespace {

class DesktopOpener : public Browser::Opener {
 public:
  bool Open(const std::string& address) override {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
  }
};

std::unique_ptr<Browser::Opener> MakeDesktopOpener() {
  return std::make_unique<DesktopOpener>();
}

InstallPoint<Browser::Opener>& Point() {
  static InstallPoint<Browser::Opener> point(MakeDesktopOpener);
  return point;
}

bool OpensDirectly(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// A desktop entry, whatever the case of its extension.
bool IsDesktopEntry(const QString& path) {
  return QFileInfo(path).suffix().compare("desktop", Qt::CaseInsensitive) == 0;
}

// The path a file address names on this machine. The desktop opens a file
// address as a local path whatever host it names (localhost, 127.0.0.1, any
// other), so the host is no part of it.
QString LocalPath(const QUrl& url) {
  if (url.scheme().compare("file", Qt::CaseInsensitive) != 0) return {};
  return url.path(QUrl::FullyDecoded);
}

// A local file the desktop might run rather than show: a program, or a desktop
// entry by its own name or the name its links lead to.
bool CouldRun(const QUrl& url) {
  const QString path = LocalPath(url);
  if (path.isEmpty()) return false;
  const QFileInfo file(path);
  return file.isExecutable() || IsDesktopEntry(file.filePath()) ||
         (file.isSymLink() && IsDesktopEntry(file.canonicalFilePath()));
}

bool UserAgrees(const std::string& address) {
  Dialogs::Question question;
  question.text = "Open \u201C" + address + "\u201D? It is not a web or mail address.";
  question.okButton = "Open";
  return Dialogs::Current().Ask(question).button == Dialogs::Button::kOK;
}

}  // namespace

bool Browser::Launch(const std::string& address) {
  if (address.empty()) return false;
  QUrl url(QString::fromStdString(address));
  std::string target = address;
  if (url.scheme().isEmpty()) {
    // A bare path names a local file, under the same rule as a file address.
    url = QUrl::fromLocalFile(QFileInfo(QString::fromStdString(address)).absoluteFilePath());
    target = url.toString().toStdString();
  }
  if (!url.isValid() || CouldRun(url)) return false;
  if (!OpensDirectly(url) && !UserAgrees(address)) return false;
  return Opener::Installed()->Open(target);
}

std::unique_ptr<Browser::Opener> Browser::Opener::Install(std::unique_ptr<Opener> opener) {
  return Point().Install(std::move(opener));
}

Browser::Opener* Browser::Opener::Installed() {
  return Point().Installed();
}
