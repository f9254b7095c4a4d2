// Colon paths, the path form that documents of the earlier product store
// ("Volume:Folder:File", ":Relative:Path", "::" for the parent folder), and their
// mapping onto POSIX paths. A volume is the first folder below "/", so
// "home:ann:Notes.lrd" is /home/ann/Notes.lrd. A "/" inside a colon-path name is a
// ":" in the POSIX name and the other way round, as the Mac file system maps them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class ColonPath {
 public:
  // Whether the text is a colon path: it holds a ":" and does not begin with "/".
  static bool IsColonPath(std::string_view text);

  // The absolute, lexically normal path that the text designates, relative texts
  // being taken in base: an absolute POSIX path stands for itself; a colon path
  // as above; any other text is a name, or a relative POSIX path, in base. The
  // empty text is base itself. Nothing when a colon path holds a "." or ".."
  // name, which no Mac file could have been called and which would step out of
  // the folder here.
  static std::optional<std::filesystem::path> Resolve(std::string_view text,
                                                      const std::filesystem::path& base);

  // The colon form of an absolute path; a folder's form ends with ":". Empty for
  // the root folder, which has no colon form.
  static std::string FromPosix(const std::filesystem::path& path, bool folder);

  // The path made absolute (against the working folder) and lexically normal,
  // without a trailing separator.
  static std::filesystem::path Normal(const std::filesystem::path& path);

 private:
  static std::optional<std::filesystem::path> ResolveColon(std::string_view text,
                                                           const std::filesystem::path& base);
};
