// The makers of view windows, by the name of the window they make ("OutlView",
// "TovraMapView", ...): the libraries that build windows register their makers
// when the program starts, and the view makers (Views) open every window
// through them. A window whose maker is not registered is not part of the
// program yet: asking for it opens nothing and says so.
#pragma once

#include <functional>
#include <string>

class HypertextDoc;
class ListedView;
class Node;

class ViewWindows {
 public:
  // Makes the window on the note for the document, listed in its views.
  using Maker = std::function<ListedView*(HypertextDoc& document, Node* note)>;

  // Registers (or with an empty maker, takes out) the maker of that window.
  static void Register(const std::string& window, Maker maker);
  static bool IsRegistered(const std::string& window);
  // The window made by the maker of that name; null when there is none, after
  // a warning naming the window by `label`.
  static ListedView* Make(const std::string& window, const std::string& label,
                          HypertextDoc& document, Node* note);
};
