/*
 * Turns a note's links into a menu and a choice back into a link. Build keeps a copy of the bundle
 * and adds the items in the same order, so the position MenuAction reads among the added items
 * also indexes that copy; a position outside it opens no editor.
 */
#include "mapwindow/MapLinkMenu.h"

#include "foundation/core/Failure.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"
#include "views/map/MapMenuUser.h"

namespace {

constexpr const char* kArrow = " -> ";

std::string NameOf(const Node* note) {
  return note != nullptr ? note->Name() : std::string();
}

}  // namespace

SMenu* MapLinkMenu::Build(Node* note, const LinkBundle& links, bool canEdit) {
  std::unique_ptr<SMenu> menu = SMenu::Create(canEdit ? kMenuID : kReadOnlyMenuID);
  ThrowIfNil(menu.get(), "link menu resource missing");
  StartAddedItems(*menu);
  links_ = links;
  for (const Link* link : links) menu->Add(ItemText(LinkText(*link, note)), cmd_Nothing);
  SetMenu(std::move(menu));
  return Built();
}

void MapLinkMenu::MenuAction() {
  const int index = ChosenAddedIndex();
  if (index >= 0 && std::size_t(index) < links_.size()) User()->EditLink(links_[index]);
}

std::string MapLinkMenu::LinkText(const Link& link, const Node* note) {
  // A link from the note to itself does not match here and reads as an outbound one.
  if (link.SourceNode() != note) return NameOf(link.SourceNode()) + kArrow + link.FullName();
  if (link.IsWebLink()) return link.FullName() + kArrow + link.URL();
  return link.FullName() + kArrow + NameOf(link.DestNode());
}
