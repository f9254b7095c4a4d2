// Changing a link's type, guard, URL, target, title, CSS class and style as
// one undoable edit. A link whose type becomes "prototype" becomes its
// destination's prototype link; one that stops being it clears it.
#pragma once

#include <string>

#include "actions/edits/notes/NodeAction.h"
#include "model/links/LinkStyle.h"

class Link;

class LinkEditAction : public NodeAction {
 public:
  // The values a link's edit sets, or those it had.
  struct Values {
    std::string name;
    std::string guard;
    std::string url;
    std::string target;
    std::string title;
    std::string cssClass;
    LinkStyle style;
  };

  // URL, target, title and CSS class stay as they are.
  LinkEditAction(Link* link, const std::string& name, const std::string& guard,
                 const LinkStyle& style);
  LinkEditAction(Link* link, const Values& values);

 protected:
  void RedoSelf() override;
  void UndoSelf() override;

 private:
  // Sets `to` on the link, moving the destination's prototype link from what
  // `from` says to what `to` says.
  void Change(const Values& from, const Values& to);

  Link* link_;
  Values old_;
  Values new_;
};
