// Where the document model gets the specifications for new notes, agents and
// adornments, whose dialogs the user fills in, and the query last built in the
// Find window, which a new agent starts from. The editing-actions library
// installs the program's; model tests install a scripted fake.
#pragma once

#include <memory>
#include <string>

#include "model/seams/CreationSettings.h"

class Hypertext;

class CreationDialogs {
 public:
  virtual ~CreationDialogs() = default;

  // A note form filled with the document's defaults and default prototype.
  virtual std::unique_ptr<NoteCreationSpec> NewNoteSpec(Hypertext* document) = 0;
  // An agent form filled with the document's defaults.
  virtual std::unique_ptr<AgentCreationSpec> NewAgentSpec(Hypertext* document) = 0;
  virtual std::unique_ptr<AdornmentCreationSpec> NewAdornmentSpec() = 0;
  // The query the Find window built last; empty when none.
  virtual std::string LastFindQuery() const = 0;

  // Installs the creation dialogs used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<CreationDialogs> Install(std::unique_ptr<CreationDialogs> dialogs);
  // The installed creation dialogs; null when there are none.
  static CreationDialogs* Installed();
  // The installed dialogs; Failure 'nilP' when there are none.
  static CreationDialogs& Current();
};
