// Test helpers: a folder made fresh for one test and removed with everything in
// it afterwards, and environment variables set for one test and restored
// afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

// Two guards undo their work when they go out of scope. The folder is made by the constructor and
// deleted by the destructor; environment variables go back to the values saved before their first
// change.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "lorrimond-test-XXXXXX").string();
    // mkdtemp writes the chosen name into the pattern's own buffer, so the string must be
    // modifiable. Resolving symbolic links lets Path() compare equal to other resolved paths.
    path_ = std::filesystem::canonical(mkdtemp(pattern.data()));
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    // Owner rights come back first, because a folder left without write permission could not be
    // emptied. The error code keeps both calls from throwing inside a destructor.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const {
    return path_ / relative;
  }

  // Writes a file below the folder, making the folders on its way.
  std::filesystem::path Write(const std::filesystem::path& relative,
                              const std::string& content) const {
    const std::filesystem::path file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
  }

 private:
  std::filesystem::path path_;
};

class ScopedEnvironment {
 public:
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value)
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
  }

  void Set(const std::string& name, const std::string& value) {
    Save(name);
    setenv(name.c_str(), value.c_str(), 1);
  }
  void Unset(const std::string& name) {
    Save(name);
    unsetenv(name.c_str());
  }

 private:
  void Save(const std::string& name) {
    // Only the first save counts: after two calls of Set, a second save would record the test's
    // own value as the original.
    if (saved_.count(name)) return;
    const char* value = getenv(name.c_str());
    // An empty optional marks a variable that was unset, which differs from one set to empty text.
    saved_[name] = value ? std::optional<std::string>(value) : std::nullopt;
  }

  std::map<std::string, std::optional<std::string>> saved_;
};
