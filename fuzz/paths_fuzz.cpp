// Names from documents and the network never lead out of their folder, and colon
// paths never break their reader, whatever their bytes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/files/ColonPath.h"
#include "foundation/files/SafePath.h"
#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {
// A folder with a subfolder, a link inside it and links leading out of it,
// removed when the run ends.
fs::path Folder() {
  static const TemporaryFolder root;
  static const fs::path folder = [] {
    fs::create_directories(root / "folder/sub");
    fs::create_directories(root / "outside");
    fs::create_directory_symlink(root / "outside", root / "folder/door");
    fs::create_symlink(root / "outside/none", root / "folder/dangling");
    fs::create_directory_symlink(root / "folder/sub", root / "folder/inner");
    return root / "folder";
  }();
  return folder;
}

void Check(bool condition) {
  if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const fs::path folder = Folder();

  const std::string clean = SafePath::CleanName(text);
  Check(clean.find_first_of(std::string("/:\0", 3)) == std::string::npos);
  Check(clean.find("..") == std::string::npos && clean != ".");

  if (const auto entry = SafePath::Inside(folder, text)) {
    Check(entry->string().starts_with(folder.string() + "/"));
    for (const fs::path& name : entry->lexically_relative(folder)) Check(name != "..");
    Check(SafePath::IsInside(folder, *entry));
    Check(!entry->string().starts_with((folder / "door").string() + "/"));
  }

  if (const auto resolved = ColonPath::Resolve(text, folder)) Check(resolved->is_absolute());
  return 0;
}
