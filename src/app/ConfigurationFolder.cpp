#include "app/ConfigurationFolder.h"

#include <QUrl>
#include <string>

#include "foundation/files/SFile.h"
#include "foundation/seams/Warn.h"
#include "prefs/desktop/Browser.h"

// A folder that cannot be shown is said, never passed over in silence.
bool ConfigurationFolder::Open() {
  const std::string folder = SFile::ConfigFile("").GetSpecifier().string();
  const QUrl address = QUrl::fromLocalFile(QString::fromStdString(folder));
  // The program's own folder: the question Browser::Launch puts for
  // addresses a document names is not needed here.
  if (Browser::Opener::Installed()->Open(address.toString(QUrl::FullyEncoded).toStdString())) return true;
  warn("The configuration folder cannot be shown: no file manager on this desktop opened it. It is the folder \u201C" +
       folder + "\u201D.");
  return false;
}
