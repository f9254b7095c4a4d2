#include "app/UserGuide.h"

#include <QUrl>

#include "foundation/files/SFile.h"
#include "foundation/seams/Warn.h"
#include "prefs/desktop/Browser.h"

SFile UserGuide::File() {
  return SFile::DocFile(kFileName);
}

std::string UserGuide::Address(const std::string& section) {
  const SFile file = File();
  if (!file.Exists()) return {};
  QUrl url = QUrl::fromLocalFile(QString::fromStdString(file.GetSpecifier().string()));
  if (!section.empty()) url.setFragment(QString::fromStdString(section));
  return url.toString(QUrl::FullyEncoded).toStdString();
}

// A guide that cannot be shown is said, never passed over in silence.
bool UserGuide::Open(const std::string& section) {
  const std::string address = Address(section);
  const std::string page = "\u201C" + File().GetSpecifier().string() + "\u201D";
  if (address.empty()) {
    warn("The user guide cannot be shown: " + page + " is missing.");
    return false;
  }
  // The program's own page: the question Browser::Launch puts for addresses a
  // document names is not needed here.
  if (Browser::Opener::Installed()->Open(address)) return true;
  warn("The user guide cannot be shown: no web browser on this desktop opened it. It is the page " + page + ".");
  return false;
}
