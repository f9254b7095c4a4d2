// The application's toolbar as change delivery sees it: told which note to bring
// itself up to date for. Foundation cannot reach the toolbar itself, so the
// toolbar installs itself here while it exists; with none installed nothing happens.
#pragma once

class Node;

class ToolbarUpdater {
 public:
  virtual ~ToolbarUpdater() = default;
  virtual void UpdateSelf(const Node* note) = 0;

  // Installs the toolbar (not owned) until another one, or null, is installed.
  static void Install(ToolbarUpdater* toolbar);
  // Asks the installed toolbar, if any, to bring itself up to date for the note.
  static void Update(const Node* note);

 private:
  static ToolbarUpdater* installed_;
};
