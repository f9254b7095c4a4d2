// Opens view windows by kind: the map, outline, text window, Iris, timeline or
// info window of a note, or brings forward the one already open. The
// application installs the maker that knows every window class; until one is
// installed, views that ask to open another view open nothing.
#pragma once

#include <memory>

class HypertextView;
class Node;

class ViewMaker {
 public:
  virtual ~ViewMaker() = default;

  // The view of that kind (ViewFactory's numbers) on the note, opened or
  // brought to the front; null when none could be made.
  virtual HypertextView* Open(int kind, Node* note) = 0;

  // Installs the maker used from now on (null: none); returns the previous one.
  static std::unique_ptr<ViewMaker> Install(std::unique_ptr<ViewMaker> maker);
  static ViewMaker* Installed();
  // Opens through the installed maker; null without one.
  static HypertextView* OpenView(int kind, Node* note);
};
