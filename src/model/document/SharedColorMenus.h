// The colour lists that every document shares besides its own list of colour
// names: the application's colour menu, the colours of the text style menu and
// the border colour menu. The menus code installs its implementation; without
// one, the menu configuration fills only the documents' own lists.
#pragma once

#include <memory>
#include <string>

class SharedColorMenus {
 public:
  using Seam = SharedColorMenus;

  virtual ~SharedColorMenus() = default;

  // The application's colour menu; "-" appends a separator.
  virtual void ClearColorMenu() {}
  virtual void AddMenuColor(const std::string& name) {}
  virtual void ClearStyleColors() = 0;
  virtual void ClearBorderColors() = 0;
  virtual void AddStyleColor(const std::string& name) = 0;
  virtual void AddBorderColor(const std::string& name) = 0;
  // Attaches the border colour menu to its place in the menu bar.
  virtual void UpdateBorderMenu() = 0;

  // Installs the color menus used from now on (null: none); returns the ones they replace.
  static std::unique_ptr<SharedColorMenus> Install(std::unique_ptr<SharedColorMenus> menus);
  // The installed color menus; null when there are none.
  static SharedColorMenus* Installed();
};
