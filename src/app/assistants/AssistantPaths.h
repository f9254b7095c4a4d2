// Where an assistant's tasks may reach. A script names files beside itself
// (pictures, documents to open, folders to copy from) and places the user
// chose in its folder panels (where to make folders, copy to and save); every
// such name is taken only when, after its variables are expanded, it lies
// inside the folder it belongs to. A name with a ".." step or a NUL is never
// taken, whatever it would resolve to.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class AssistantPaths {
 public:
  explicit AssistantPaths(std::filesystem::path scriptFolder);

  // The script's own folder: a plain name or a ":"-separated relative path is
  // taken from it; an absolute path must lie in it.
  std::optional<std::filesystem::path> BesideScript(const std::string& text) const;
  // An absolute path inside a folder the user chose.
  std::optional<std::filesystem::path> Chosen(const std::string& text) const;
  // Either of the two.
  std::optional<std::filesystem::path> BesideScriptOrChosen(const std::string& text) const;

  // The user chose the folder in a folder dialog of the assistant.
  void Choose(const std::filesystem::path& folder);
  const std::filesystem::path& ScriptFolder() const { return scriptFolder_; }

  // Whether the path, with symbolic links resolved as far as it exists, lies
  // in the folder (or is the folder itself).
  static bool Within(const std::filesystem::path& path, const std::filesystem::path& folder);
  // A text with no ".." step and no NUL.
  static bool Harmless(const std::string& text);

 private:
  std::filesystem::path scriptFolder_;
  std::vector<std::filesystem::path> chosen_;
};
