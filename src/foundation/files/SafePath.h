// Names and relative paths that come from documents or the network (badges,
// fills, templates, export file names and folders), kept inside the folder they
// belong to: they lose separators, NUL bytes and "..", and a path that would
// still lead outside the folder, through a symbolic link for instance, is refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SafePath {
 public:
  // The name without "/", ":", NUL bytes and "..", and empty when only "." is
  // left: a name that designates an entry of its folder and nothing else.
  static std::string CleanName(std::string_view name);

  // The names of a relative path: split at ":" and "/", each cleaned, empty
  // names dropped.
  static std::vector<std::string> Names(std::string_view relative);

  // The entry of folder that the relative path designates: the path is split at
  // ":" and "/", each name is cleaned and empty names are dropped. Nothing when no
  // name is left, or when the entry, with symbolic links followed, lies outside
  // the folder (also with its links followed).
  static std::optional<std::filesystem::path> Inside(const std::filesystem::path& folder,
                                                     std::string_view relative);

  // Whether path, with symbolic links followed, is folder or lies below it. A
  // dangling link counts as outside, since writing through it would create its
  // target wherever it points.
  static bool IsInside(const std::filesystem::path& folder, const std::filesystem::path& path);
};
