// The pop-up menu of a note's links (menus 1105 and 1106): one item per link
// into the note and then per link out of it; choosing one opens its editor.
#pragma once

#include <string>

#include "model/links/LinkBundle.h"
#include "views/ViewMenu.h"

class Link;
class Node;

class MapLinkMenu : public ViewMenu {
 public:
  static constexpr ResIDT kReadOnlyMenuID = 1105;
  static constexpr ResIDT kMenuID = 1106;

  using ViewMenu::ViewMenu;

  // The menu listing the links; 'nilP' when the resource is missing.
  SMenu* Build(Node* note, const LinkBundle& links, bool canEdit);
  void MenuAction() override;

  // How the link reads in the note's menu: "name -> destination" (a web
  // link's address for its destination) for a link out of the note, "source
  // -> name" for one into it.
  static std::string LinkText(const Link& link, const Node* note);

 private:
  LinkBundle links_;
};
