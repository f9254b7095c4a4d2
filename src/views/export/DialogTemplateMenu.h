// The preferences dialog's template pop-ups, built with the previews' template
// menu over the document's root note: the template notes, the files beside the
// document's template (for the application's preferences, beside the path the
// user chose) and the program's own templates. Installed at start-up.
#pragma once

#include "prefs/preferences/PreferenceTemplateMenu.h"

class DialogTemplateMenu : public PreferenceTemplateMenu {
 public:
  static void Install();

  void Build(const Request& request) override;
  SFile TemplateFile(const Hypertext& document, const std::string& name, Kind kind) const override;
};
