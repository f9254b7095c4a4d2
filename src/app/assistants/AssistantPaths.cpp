/*
 * Turns the names in an assistant's script into paths, or into nullopt when they lie outside their
 * folders. A name is first checked as text by Harmless, then made into a path, and then compared
 * by Within with the script's folder or with the folders collected by Choose.
 */
#include "app/assistants/AssistantPaths.h"

#include <algorithm>

namespace fs = std::filesystem;

AssistantPaths::AssistantPaths(fs::path scriptFolder) : scriptFolder_(std::move(scriptFolder)) {}

bool AssistantPaths::Harmless(const std::string& text) {
  if (text.find('\0') != std::string::npos) return false;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find_first_of("/:", start);
    // Only a whole step counts: "a:..:b" is refused, while "a..b" passes.
    const std::string step = text.substr(start, end == std::string::npos ? end : end - start);
    if (step == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}

bool AssistantPaths::Within(const fs::path& path, const fs::path& folder) {
  if (folder.empty() || !path.is_absolute()) return false;
  std::error_code error;
  const fs::path inside = fs::weakly_canonical(path, error);
  if (error) return false;
  const fs::path base = fs::weakly_canonical(folder, error);
  if (error) return false;
  // For the folder /a/b, the path /a/b/c gives "c" and the folder itself gives ".", both inside;
  // /a/bc gives "../bc" and is outside.
  const fs::path relative = inside.lexically_relative(base);
  return !relative.empty() && *relative.begin() != "..";
}

std::optional<fs::path> AssistantPaths::BesideScript(const std::string& text) const {
  if (text.empty() || !Harmless(text)) return std::nullopt;
  fs::path path;
  if (text.front() == '/') {
    path = text;
  } else {
    std::string relative = text.front() == ':' ? text.substr(1) : text;
    // ":pics:a.png" becomes "pics/a.png". "::a" becomes "/a", which replaces the script's folder
    // when joined, so Within must test the joined path.
    if (relative.find('/') == std::string::npos) std::replace(relative.begin(), relative.end(), ':', '/');
    path = scriptFolder_ / relative;
  }
  if (!Within(path, scriptFolder_)) return std::nullopt;
  return path.lexically_normal();
}

std::optional<fs::path> AssistantPaths::Chosen(const std::string& text) const {
  if (text.empty() || text.front() != '/' || !Harmless(text)) return std::nullopt;
  const fs::path path = fs::path(text).lexically_normal();
  for (const fs::path& folder : chosen_) {
    if (Within(path, folder)) return path;
  }
  return std::nullopt;
}

std::optional<fs::path> AssistantPaths::BesideScriptOrChosen(const std::string& text) const {
  if (std::optional<fs::path> chosen = Chosen(text)) return chosen;
  return BesideScript(text);
}

void AssistantPaths::Choose(const fs::path& folder) {
  if (folder.is_absolute()) chosen_.push_back(folder.lexically_normal());
}
