// The program's creation dialogs behind the model's CreationDialogs seam: note,
// agent and adornment forms that ask through their dialogs.
#pragma once

#include <memory>
#include <string>

#include "model/seams/CreationDialogs.h"

class CreationForms : public CreationDialogs {
 public:
  // Registers the dialogs and installs these creation dialogs; InstallUnless
  // leaves ones already installed (a test's) in place.
  static void Install();
  static void InstallUnlessInstalled();

  // A note form from the document's defaults, with its default prototype.
  std::unique_ptr<NoteCreationSpec> NewNoteSpec(Hypertext* document) override;
  std::unique_ptr<AgentCreationSpec> NewAgentSpec(Hypertext* document) override;
  std::unique_ptr<AdornmentCreationSpec> NewAdornmentSpec() override;
  // Empty until the Find window keeps its last query here.
  std::string LastFindQuery() const override { return {}; }
};
