// The fixture of the preferences tests: a user of the test's own (home, XDG data
// and configuration folders in a temporary folder), passwords in a file there,
// no global preferences before or after, and the Qt application that font
// names and numbers need.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "platform/GuiApplication.h"
#include "prefs/preferences/Prefs.h"
#include "prefs/desktop/SecretFileStore.h"
#include "prefs/desktop/SecretStore.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

class PrefsTest : public testing::Test {
 protected:
  PrefsTest() {
    EnsureGuiApplication();
    Prefs::SetGlobalPrefs(nullptr);
  }
  ~PrefsTest() override { Prefs::SetGlobalPrefs(nullptr); }

  std::filesystem::path PasswordFile() const { return user_.Root() / "secret/passwords"; }
  IsolatedUser& User() { return user_; }

 private:
  IsolatedUser user_;
  ScopedInstall<SecretFileStore> secrets_{std::make_unique<SecretFileStore>(PasswordFile())};
};
