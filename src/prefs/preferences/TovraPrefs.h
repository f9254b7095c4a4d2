// The preferences the program uses: the program's column of the key table in
// place of the plain one, and the defaults of the table for the text font, paragraph spacing and
// text window size.
#pragma once

#include "prefs/preferences/Prefs.h"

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
};
