/*
 * Hands an address to the installed opener, by default the desktop's own, once it has passed the
 * tests in Launch. Web and mail addresses go straight through, other schemes need the user's
 * consent, and a local file the desktop might run is refused. The opener sits in one slot for the
 * whole process, which Install swaps.
 */
#include "prefs/Browser.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>
#include <utility>

#include "foundation/seams/Dialogs.h"

namespace {

class DesktopOpener : public Browser::Opener {
 public:
  bool Open(const std::string& address) override {
    return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
  }
};

std::unique_ptr<Browser::Opener>& Slot() {
  static std::unique_ptr<Browser::Opener> opener = std::make_unique<DesktopOpener>();
  return opener;
}

bool OpensDirectly(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// A local file the desktop might run rather than show.
bool CouldRun(const QUrl& url) {
  if (!url.isLocalFile()) return false;
  const QFileInfo file(url.toLocalFile());
  return file.isExecutable() || file.suffix().toLower() == "desktop";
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
  const QUrl url(QString::fromStdString(address));
  // This comes before the question, so the user is not asked about an address that would be
  // refused anyway.
  if (!url.isValid() || CouldRun(url)) return false;
  if (!OpensDirectly(url) && !UserAgrees(address)) return false;
  return Slot()->Open(address);
}

// Returns the opener that was in place, so that the caller can put it back later; null brings back
// the desktop's.
std::unique_ptr<Browser::Opener> Browser::Opener::Install(std::unique_ptr<Browser::Opener> opener) {
  if (opener == nullptr) opener = std::make_unique<DesktopOpener>();
  return std::exchange(Slot(), std::move(opener));
}
