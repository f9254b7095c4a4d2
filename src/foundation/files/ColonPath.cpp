/*
 * Turns colon paths and POSIX paths into each other without asking whether the file exists.
 * Resolve chooses between three readings and leaves colon texts to ResolveColon, which walks the
 * split names from base or from the root. Both directions pass through Normal, so one place gets
 * one spelling.
 */
#include "foundation/files/ColonPath.h"

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace {
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::string Swapped(std::string name, char from, char to) {
  std::replace(name.begin(), name.end(), from, to);
  return name;
}
}  // namespace

bool ColonPath::IsColonPath(std::string_view text) {
  return text.find(':') != std::string_view::npos && !text.starts_with('/');
}

std::optional<fs::path> ColonPath::Resolve(std::string_view text, const fs::path& base) {
  if (IsColonPath(text)) return ResolveColon(text, base);
  if (text.starts_with('/')) return Normal(fs::path(text));
  return Normal(fs::path(base) / fs::path(text));
}

std::optional<fs::path> ColonPath::ResolveColon(std::string_view text, const fs::path& base) {
  const std::vector<std::string> names = Split(text, ':');
  const bool relative = text.starts_with(':');
  fs::path result = relative ? Normal(base) : fs::path("/");
  // A leading ":" yields an empty first part that is skipped, so "::x" goes up once and then into
  // x.
  for (std::size_t i = relative ? 1 : 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    if (name.empty()) {
      // Each further ":" goes up one folder; the last one only marks a folder.
      if (i + 1 < names.size()) result = result.parent_path();
      continue;
    }
    if (name == "." || name == "..") return std::nullopt;
    // Swapping first also keeps a name such as "/x" from being absolute, which would make the
    // append discard the result so far.
    result /= Swapped(name, '/', ':');
  }
  return Normal(result);
}

std::string ColonPath::FromPosix(const fs::path& path, bool folder) {
  std::string text;
  for (const fs::path& name : Normal(path).relative_path()) {
    if (!text.empty()) text += ':';
    text += Swapped(name.string(), ':', '/');
  }
  // The root has no names and must not become a lone ":", which Resolve reads as base.
  if (text.empty()) return text;
  if (folder) text += ':';
  return text;
}

fs::path ColonPath::Normal(const fs::path& path) {
  std::error_code error;
  fs::path normal = fs::absolute(path, error).lexically_normal();
  if (error) normal = path.lexically_normal();
  // "/a/" becomes "/a", while "/" has no relative part and stays.
  if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
  return normal;
}
