/*
 * Loads settings from an XML file over the values a Config already holds. Read parses the file
 * with a ConfigReader, whose Finish walks the root's children and lets Apply store each one it
 * recognises straight into the Config. The rest of the program reaches the result through Current,
 * which asks an installed source function.
 */
#include "prefs/desktop/Config.h"

#include <cerrno>
#include <cstdlib>

#include "foundation/core/InstallPoint.h"
#include "foundation/files/SFile.h"
#include "foundation/xml/XMLItem.h"

Config::Config() {
  Initialize();
}

void Config::Initialize() {
  try {
    // Read catches its own exceptions, so the handler here serves the lookup by ConfigFile.
    Read(SFile::ConfigFile(kFileName));
  } catch (const std::exception&) {
  }
}

bool Config::Read(const SFile& file) {
  try {
    if (!file.Exists() || file.GetLength() > kMaxFileSize) return false;
    ConfigReader reader(*this);
    return reader.Parse(file.Read());
  } catch (const std::exception&) {
    return false;
  }
}

namespace {
InstallPoint<Config::Source>& SourcePoint() {
  // A function-local static is built on first use, so the point exists even for a caller that runs
  // during static initialisation.
  static InstallPoint<Config::Source> point(install_point::Required{});
  return point;
}
const RequiredService required("Config::Source", SourcePoint);
}  // namespace

Config::Source Config::InstallSource(Source source) {
  return SourcePoint().Install(source);
}

const Config* Config::Current() {
  // The source is asked on each call and nothing is cached, so a newly installed source takes
  // effect at once.
  const Source source = SourcePoint().Installed();
  return source != nullptr ? source() : nullptr;
}

bool ConfigReader::Finish() {
  const XMLItem* root = Root();
  if (root == nullptr) return false;
  for (const XMLItem* element : root->Children()) Apply(element);
  return true;
}

// Unknown names are ignored. A limit whose text is not a number becomes 0 and does not keep its
// default: "many" in RecentPostLimit stores 0, not 20.
void ConfigReader::Apply(const XMLItem* element) {
  const std::string& name = element->Kind();
  if (name == "RecentPostLimit") config_.recentPostLimit = GetLimit(element);
  if (name == "RecentFileLimit") config_.recentFileLimit = GetLimit(element);
  if (name == "UniqueValueLimit") config_.uniqueValueLimit = GetLimit(element);
  if (name == "TechnoratiServer") config_.firstPingServer = element->Text();
  if (name == "TechnoratiMethod") config_.firstPingMethod = element->Text();
  if (name == "WeblogsComServer") config_.secondPingServer = element->Text();
  if (name == "WeblogsComMethod") config_.secondPingMethod = element->Text();
  if (name == "FeedsterServer") config_.thirdPingServer = element->Text();
  if (name == "FeedsterMethod") config_.thirdPingMethod = element->Text();
  if (name == "GoogleServer") config_.searchPingServer = element->Text();
  if (name == "GoogleMethod") config_.searchPingMethod = element->Text();
}

std::int32_t ConfigReader::GetInt(const XMLItem* element) {
  const char* text = element->Text().c_str();
  char* end = nullptr;
  errno = 0;
  const long long value = std::strtoll(text, &end, 10);
  // "12abc" gives 12, since only the start must be a number. "abc" leaves end at text and gives 0;
  // "3000000000" fits a long long but exceeds INT32_MAX, so it gives 0 too.
  if (end == text || errno == ERANGE || value < INT32_MIN || value > INT32_MAX) return 0;
  return std::int32_t(value);
}

std::int32_t ConfigReader::GetLimit(const XMLItem* element) {
  const std::int32_t value = GetInt(element);
  return value < 0 ? 0 : value;
}
