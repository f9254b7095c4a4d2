/*
 * Builds the program's preferences as TovraPrefs, so copies made by Clone keep the program's key
 * table.
 */
#include "prefs/preferences/TovraPrefs.h"

#include "prefs/desktop/Helpers.h"

void TovraPrefs::Initialize() {
  SetGlobalPrefs(Create(nullptr));
  Helpers::Initialize();
}

std::unique_ptr<Prefs> TovraPrefs::Create(Hypertext* document) {
  return Make<TovraPrefs>(document);
}

std::unique_ptr<Prefs> TovraPrefs::Clone() const {
  std::unique_ptr<Prefs> copy(new TovraPrefs(*this));
  // The copy constructor registers no items; this binds fresh ones to the copy's own fields.
  copy->InitializePanes();
  return copy;
}

void TovraPrefs::UseDefaultValues() {
  Prefs::UseDefaultValues();
  // Runs after the base defaults, so these four fields win.
  const PreferenceValues table;
  textFont = table.textFont;
  paragraphSpacing = table.paragraphSpacing;
  textWindowWidth = table.textWindowWidth;
  textWindowHeight = table.textWindowHeight;
}

void TovraPrefs::InitializePanes() {
  RegisterKeys(PreferenceKey::Table::kProgram);
}
