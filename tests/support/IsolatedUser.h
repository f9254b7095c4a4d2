// A user of one test: a fresh home folder, and XDG data and configuration
// folders (the user's and two computer-wide ones each) below a temporary folder,
// so that nothing a test does reaches the real user's files.
#pragma once

#include <filesystem>

#include "support/TemporaryFolder.h"

class IsolatedUser {
 public:
  IsolatedUser() {
    namespace fs = std::filesystem;
    for (const char* folder :
         {"home", "data", "config", "shared1", "shared2", "etc1", "etc2", "tmp"}) {
      fs::create_directories(root_ / folder);
    }
    env_.Set("HOME", (root_ / "home").string());
    env_.Set("XDG_DATA_HOME", (root_ / "data").string());
    env_.Set("XDG_CONFIG_HOME", (root_ / "config").string());
    env_.Set("XDG_DATA_DIRS", (root_ / "shared1").string() + ":" + (root_ / "shared2").string());
    env_.Set("XDG_CONFIG_DIRS", (root_ / "etc1").string() + ":" + (root_ / "etc2").string());
    env_.Set("TMPDIR", (root_ / "tmp").string());
  }

  const TemporaryFolder& Root() const { return root_; }
  std::filesystem::path Home() const { return root_ / "home"; }
  std::filesystem::path UserData() const { return root_ / "data/Lorrimond"; }
  std::filesystem::path UserPreferences() const { return root_ / "config/Lorrimond"; }
  ScopedEnvironment& Environment() { return env_; }

 private:
  TemporaryFolder root_;
  ScopedEnvironment env_;
};
