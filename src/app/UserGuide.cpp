#include "app/UserGuide.h"

#include <QUrl>

#include "foundation/files/SFile.h"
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

bool UserGuide::Open(const std::string& section) {
  const std::string address = Address(section);
  if (address.empty()) return false;
  // The program's own page: the question Browser::Launch puts for addresses a
  // document names is not needed here.
  return Browser::Opener::Installed()->Open(address);
}
