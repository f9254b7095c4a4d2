/*
 * Classifies a file by its first bytes alone: they are searched for a NUL or matched for a root
 * element's name. A path that is no regular file gives an empty prefix, which matches nothing.
 */
#include "app/ScriptFiles.h"

#include <fstream>

#include <boost/regex.hpp>

namespace fs = std::filesystem;

namespace {

std::string Prefix(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return {};
  std::ifstream in(file, std::ios::binary);
  std::string prefix(ScriptFiles::kPrefixBytes, '\0');
  in.read(prefix.data(), std::streamsize(prefix.size()));
  // Without this cut, the NULs that pad the buffer would make a 10-byte text file look binary.
  prefix.resize(std::size_t(in.gcount()));
  return prefix;
}

}  // namespace

bool ScriptFiles::IsBinaryFile(const fs::path& file) {
  return Prefix(file).find('\0') != std::string::npos;
}

std::string ScriptFiles::RootElement(const fs::path& file) {
  const std::string prefix = Prefix(file);
  // Anchored at the start: only a UTF-8 mark, white space, declarations and comments may precede
  // the root.
  static const boost::regex kRoot(
      R"(\A(?:\xEF\xBB\xBF)?(?:\s|<\?.*?\?>|<!--.*?-->|<![^>]*>)*<([A-Za-z_][-\w.:]*))");
  boost::smatch match;
  if (!boost::regex_search(prefix, match, kRoot)) return {};
  return match[1].str();
}

bool ScriptFiles::IsTutorialFile(const fs::path& file) {
  return RootElement(file) == "tutorial";
}

bool ScriptFiles::IsWizardFile(const fs::path& file) {
  std::error_code error;
  if (fs::is_directory(file, error)) {
    return RootElement(file / "Contents/MacOS/wizard.lwiz") == "wizard";
  }
  return RootElement(file) == "wizard";
}
