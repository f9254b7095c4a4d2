// The preferences the program uses: the full key table in place of the plain
// table, and the defaults of the table for the text font, paragraph spacing and
// text window size.
#pragma once

#include "prefs/Prefs.h"

class TovraPrefs : public Prefs {
 public:
  // Makes the global instance and loads the helper applications.
  static void Initialize();
  static std::unique_ptr<Prefs> Create(Hypertext* document);

  std::unique_ptr<Prefs> Clone() const override;
  void InitializePanes() override;
  void UseDefaultValues() override;

 protected:
  friend class Prefs;
  TovraPrefs() = default;
  TovraPrefs(const TovraPrefs& other) = default;

 private:
  void RegisterStartupAndTextKeys();
  void RegisterTitleAndMapKeys();
  void RegisterExportKeys();
  void RegisterKeptKeys();
  void RegisterNetworkKeys();
  void RegisterWindowAndAccountKeys();
};
