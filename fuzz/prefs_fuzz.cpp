// Reads arbitrary bytes as a preferences file in the XML form and in the older
// line form, as an AppleDouble resource fork, as the configuration files, and
// as Base64. Nothing may crash; a resource fork holds no more than twice the
// bytes it was read from; what the preferences read must write back to a form that
// reads back to itself; Base64 of any bytes decodes to them and keeps its line
// layout.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>

#include <QGuiApplication>

#include "foundation/text/Base64.h"
#include "foundation/files/WellKnownFolders.h"
#include "model/records/ResourceFork.h"
#include "platform/PlatformFactoryQt.h"
#include "prefs/desktop/Config.h"
#include "prefs/desktop/Helpers.h"
#include "prefs/desktop/SecretFileStore.h"
#include "prefs/preferences/TovraPrefs.h"

// Fontconfig keeps what it allocates while reading its configuration until the
// process ends; the leak checker must not count it.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}

namespace {

void Check(bool condition) {
  if (!condition) std::abort();
}

// Fonts need the platform and a Qt application; the user's folders and the
// password file are this process's own, and hold nothing.
const Prefs& Pristine() {
  static const std::unique_ptr<Prefs> prefs = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "prefs_fuzz";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
    PlatformFactoryQt::InstallPlatform();
    SecretStore::Install(
        std::make_unique<SecretFileStore>(WellKnownFolders::PrivateTemporary() / "no-passwords"));
    return TovraPrefs::Create(nullptr);
  }();
  return *prefs;
}

std::string XMLOf(const Prefs& prefs) {
  std::ostringstream out;
  prefs.ToXML(out);
  return out.str();
}

// The XML form of what the text of another reads to.
std::string Reread(const std::string& xml) {
  std::unique_ptr<Prefs> read = Pristine().Clone();
  Check(read->FromXML(xml));
  return XMLOf(*read);
}

// Written and read again, a form settles within two rounds: a file item that
// names nothing is written as "~/Desktop", which then names the desktop folder.
void CheckSettles(const Prefs& read) {
  const std::string settled = Reread(Reread(XMLOf(read)));
  Check(Reread(settled) == settled);
}

void ReadPreferences(const std::string& text) {
  std::unique_ptr<Prefs> xml = Pristine().Clone();
  if (xml->FromXML(text)) CheckSettles(*xml);

  std::unique_ptr<Prefs> lines = Pristine().Clone();
  std::istringstream in(text);
  lines->FromStream(in);
  CheckSettles(*lines);
}

void ReadBase64(const std::string& bytes) {
  const Base64::Block decoded = Base64::DecodeToHandle(bytes);
  Check(decoded.size() <= bytes.size() * 3 / 4 + 1);
  const std::string encoded = Base64::Encode(bytes);
  Check(!encoded.empty() && encoded.back() == '\r');
  std::size_t line = 0;
  for (char c : encoded) {
    line = c == '\r' ? 0 : line + 1;
    Check(line <= 76);
  }
  const Base64::Block back = Base64::DecodeToHandle(encoded);
  Check(std::string(back.begin(), back.end()) == bytes);
}

void ReadConfiguration(const std::string& text) {
  static const Config builtIn;
  Config config = builtIn;
  ConfigReader(config).Parse(text);
  Check(config.recentPostLimit >= 0 && config.recentFileLimit >= 0 && config.uniqueValueLimit >= 0);
  Helpers helpers;
  HelpersReader(helpers).Parse(text);
  Check(helpers.GetTypes().size() == std::size_t(helpers.GetCount()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Pristine();
  ReadPreferences(text);
  ReadBase64(text);
  ReadConfiguration(text);
  const Bytes bytes(data, data + size);
  Check(ResourceFork::FromAppleDouble(bytes).HeldBytes() <= ResourceFork::kHeldPerByte * size);
  Check(ResourceFork::FromForkData(bytes).HeldBytes() <= ResourceFork::kHeldPerByte * size);
  return 0;
}
