#include "foundation/files/SafePath.h"

#include "foundation/files/ColonPath.h"

namespace fs = std::filesystem;

namespace {
void EraseAll(std::string& text, std::string_view what) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at)) {
    text.erase(at, what.size());
    // A removal can join the pieces of a new occurrence just before it.
    at = at >= what.size() ? at - what.size() : 0;
  }
}

// The path with every symbolic link followed, as far as it exists.
std::optional<fs::path> Real(const fs::path& path) {
  std::error_code error;
  const fs::file_status link = fs::symlink_status(path, error);
  if (fs::exists(link)) {
    fs::path real = fs::canonical(path, error);
    if (error) return std::nullopt;
    return real;
  }
  // A missing name in an existing folder, as a file about to be made mostly
  // is: the folder made real, the name kept, without probing every folder on
  // the way as the general case does.
  const fs::path name = path.filename();
  if (!name.empty() && name != "." && name != ".." &&
      fs::is_directory(fs::status(path.parent_path(), error))) {
    fs::path folder = fs::canonical(path.parent_path(), error);
    if (error) return std::nullopt;
    return folder / name;
  }
  fs::path real = fs::weakly_canonical(path, error);
  if (error) return std::nullopt;
  return real;
}
}  // namespace

std::string SafePath::CleanName(std::string_view name) {
  std::string clean;
  for (char c : name) {
    if (c != '/' && c != ':' && c != '\0') clean += c;
  }
  EraseAll(clean, "..");
  if (clean == ".") clean.clear();
  return clean;
}

std::vector<std::string> SafePath::Names(std::string_view relative) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= relative.size()) {
    std::size_t end = relative.find_first_of(":/", start);
    if (end == std::string_view::npos) end = relative.size();
    std::string name = CleanName(relative.substr(start, end - start));
    if (!name.empty()) names.push_back(std::move(name));
    start = end + 1;
  }
  return names;
}

std::optional<fs::path> SafePath::Inside(const fs::path& folder, std::string_view relative) {
  const std::vector<std::string> names = Names(relative);
  if (names.empty()) return std::nullopt;
  fs::path entry = ColonPath::Normal(folder);
  for (const std::string& name : names) entry /= name;
  if (!IsInside(folder, entry)) return std::nullopt;
  return entry;
}

bool SafePath::IsInside(const fs::path& folder, const fs::path& path) {
  const std::optional<fs::path> realFolder = Real(ColonPath::Normal(folder));
  const std::optional<fs::path> realPath = Real(ColonPath::Normal(path));
  if (!realFolder || !realPath) return false;
  const fs::path rest = realPath->lexically_relative(*realFolder);
  return !rest.empty() && *rest.begin() != "..";
}
