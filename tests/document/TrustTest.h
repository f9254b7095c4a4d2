// Documents opened and saved through the program's own paths, by a user of
// their own, for the tests of the trust a document is given.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "framework/TestCommander.h"
#include "prefs/preferences/Prefs.h"
#include "support/IsolatedUser.h"

class TrustTest : public FrameworkTest {
 protected:
  TrustTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
  }
  ~TrustTest() override {
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  TovraDoc* Open(const std::filesystem::path& path) {
    SFile file = SFile::At(path);
    TovraDoc* document = TovraDoc::Create(&application, file, false);
    EXPECT_NE(document, nullptr) << path;
    return document;
  }

  IsolatedUser user_;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
};
