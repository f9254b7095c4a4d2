/*
 * Works out each location on demand from the environment, /proc or the password database, with a
 * fallback where a value is missing or not absolute. The user's and the shared folders come back
 * as paths only: nothing here creates them or checks that they exist. The private temporary folder
 * is made on disk and remembered in one static path, which the exit handler reads to remove it.
 */
#include "foundation/files/WellKnownFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/core/Failure.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFolderName = "Lorrimond";

fs::path& TemporaryFolder() {
  static fs::path folder;
  return folder;
}

void RemoveTemporaryFolder() {
  std::error_code ignored;
  if (!TemporaryFolder().empty()) fs::remove_all(TemporaryFolder(), ignored);
}

fs::path MakeTemporaryFolder() {
  fs::path base = "/tmp";
  if (const char* tmpdir = std::getenv("TMPDIR"); tmpdir && fs::path(tmpdir).is_absolute()) {
    base = tmpdir;
  }
  // mkdtemp overwrites the six X's in place, so this string is the folder's path afterwards.
  std::string pattern = (base / "lorrimond-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw Failure::OSError(errno, "cannot make a private temporary folder");
  }
  return pattern;
}
}  // namespace

fs::path WellKnownFolders::Home() {
  fs::path home = AbsoluteVariable("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/";
}

fs::path WellKnownFolders::UserData() {
  fs::path data = AbsoluteVariable("XDG_DATA_HOME");
  if (data.empty()) data = Home() / ".local/share";
  return data / kFolderName;
}

std::vector<fs::path> WellKnownFolders::SharedData() {
  return FolderList("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
}

fs::path WellKnownFolders::UserPreferences() {
  fs::path config = AbsoluteVariable("XDG_CONFIG_HOME");
  if (config.empty()) config = Home() / ".config";
  return config / kFolderName;
}

std::vector<fs::path> WellKnownFolders::SharedPreferences() {
  return FolderList("XDG_CONFIG_DIRS", "/etc/xdg");
}

fs::path WellKnownFolders::Executable() {
  std::error_code error;
  fs::path executable = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : executable;
}

fs::path WellKnownFolders::ProgramData() {
  const fs::path installed = Executable().parent_path().parent_path() / "share/lorrimond";
  std::error_code error;
  if (fs::is_directory(installed, error)) return installed;
  return LORRIMOND_SOURCE_DATA_DIR;
}

fs::path WellKnownFolders::PrivateTemporary() {
  fs::path& folder = TemporaryFolder();
  std::error_code error;
  if (!folder.empty() && fs::is_directory(folder, error)) return folder;
  // The call above has already built the static path, and exit runs in reverse order, so the
  // handler runs before that path is destroyed. It is registered once and reads the path at exit,
  // so it also covers a folder made again.
  static const bool registered = std::atexit(RemoveTemporaryFolder) == 0;
  (void)registered;
  folder = MakeTemporaryFolder();
  return folder;
}

fs::path WellKnownFolders::AbsoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || !fs::path(value).is_absolute()) return {};
  return value;
}

// Entries keep their order; empty and relative ones are dropped, so "/opt/share::data" gives one
// folder, under /opt/share. The fallback replaces only an unset or empty variable: a list of
// nothing but relative entries gives no folders.
std::vector<fs::path> WellKnownFolders::FolderList(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  std::string_view list = value != nullptr && *value != '\0' ? value : fallback;
  std::vector<fs::path> folders;
  while (!list.empty()) {
    const std::size_t end = std::min(list.find(':'), list.size());
    const fs::path folder(list.substr(0, end));
    if (folder.is_absolute()) folders.push_back(folder / kFolderName);
    // The last entry has no colon after it, and removing more than the view holds is undefined, so
    // the step is capped.
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return folders;
}
