// The application's toolbar as the lower layers see it: change delivery tells it
// which note to bring itself up to date for, and the Window menu shows and hides
// it. Neither can reach the toolbar itself, so the toolbar installs itself here
// while it exists; with none installed nothing happens and no toolbar shows.
#pragma once

#include <cstdint>

#include "foundation/geometry/SPoint.h"

class Hypertext;
class Node;

class ToolbarUpdater {
 public:
  virtual ~ToolbarUpdater() = default;
  virtual void UpdateSelf(const Node* note) = 0;
  // A toolbar that does not override these is never shown.
  virtual bool IsVisibleSelf() const { return false; }
  virtual void ShowSelf() {}
  virtual void HideSelf() {}
  // Where the toolbar's window is on the screen, and moving it there; a
  // toolbar that does not override these stays where it is.
  virtual SPoint LocationSelf() const { return SPoint(); }
  virtual void MoveToSelf(std::int16_t h, std::int16_t v) {}
  // The toolbar's pointer modes: clicks on a map create notes, or presses on
  // its background draw a marquee.
  virtual bool IsCreating() const { return false; }
  virtual bool IsMarquee() const { return false; }
  // The document is closing: whatever the toolbar keeps of its notes goes,
  // so that nothing it holds outlives them.
  virtual void ForgetDocument(const Hypertext* document) {}

  // Installs the toolbar (not owned) until another one, or null, is installed;
  // returns the one it replaces.
  static ToolbarUpdater* Install(ToolbarUpdater* toolbar);
  // The installed toolbar; null when there is none.
  static ToolbarUpdater* Installed();
  // Asks the installed toolbar, if any, to bring itself up to date for the note.
  static void Update(const Node* note);
  // Tells the installed toolbar, if any, that the document is closing.
  static void DocumentClosing(const Hypertext* document);
  // Whether a toolbar is installed and shows.
  static bool ToolbarIsVisible();
  static void Show();
  static void Hide();
  // The installed toolbar's place; (0, 0) without one.
  static SPoint Location();
  // Moves the installed toolbar there; a top of 0 or less is no place kept.
  static void MoveTo(std::int16_t h, std::int16_t v);
};
