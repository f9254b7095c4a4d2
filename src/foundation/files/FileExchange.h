// The renames behind safe saving and copying: exchanging two files' names,
// renaming without replacing, putting a finished copy in place of an old object,
// and flushing files and folders to disk. Each answers 0 or an errno value.
#pragma once

#include <filesystem>
#include <string_view>

class FileExchange {
 public:
  // Exchanges the names of a and b: atomically where the file system can, else
  // ByLinks. Neither content is lost, and b's name never goes missing unless the
  // file system has neither atomic exchange nor hard links.
  static int Exchange(const std::filesystem::path& a, const std::filesystem::path& b);
  // The fallback: a hard link keeps b's content while a replaces b in one rename,
  // then the link takes a's former name. Without hard links, b steps aside under a
  // unique name instead. Both should be in the same folder.
  static int ByLinks(const std::filesystem::path& a, const std::filesystem::path& b);
  // Renames from to to; kDuplicateName (EEXIST) when to exists.
  static int RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to);
  // Puts the finished object fresh in place of target (which may be missing, a file
  // or a folder); the old object is removed only once fresh is in place.
  static int Replace(const std::filesystem::path& fresh, const std::filesystem::path& target);
  // Writes the file's or folder's data through to the disk.
  static int Flush(const std::filesystem::path& path);
  // A name beside near, beginning with "." and carrying tag, that does not exist.
  static std::filesystem::path UniqueSibling(const std::filesystem::path& near,
                                             std::string_view tag);
};
