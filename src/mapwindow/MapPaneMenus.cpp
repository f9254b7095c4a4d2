/*
 * Decides whether a press on the map opens a menu, gathers what that menu needs from the pane and
 * the note concerned, and runs it. Each menu is a local object that lasts for one opening: it is
 * built, shown and its choice handled before the function returns, so its contents are gathered
 * anew each time. TovraMapPaneMenus runs the background and note menus with menu classes of its
 * own, but uses the same helpers for the notes, the links and the editing rights.
 */
#include "mapwindow/MapPaneMenus.h"

#include <algorithm>
#include <memory>
#include <set>

#include "actions/menus/PrototypeMenu.h"
#include "foundation/core/Failure.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"
#include "palettes/inspector/BadgeMenu.h"
#include "mapwindow/MapLinkMenu.h"
#include "mapwindow/MapMenu.h"
#include "mapwindow/TovraMapMenus.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"
#include "prefs/desktop/ContextualMenu.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/map/MapPane.h"
#include "views/map/SEvent.h"

namespace {

constexpr ResIDT kPrototypeMenuID = 1109;

// A note with a record that the menus may act on.
Node* MenuNote(const LayoutInfo* info) {
  Node* note = info != nullptr ? info->note : nullptr;
  // The root counts as no note, so the item, link, badge and prototype menus all return without
  // opening for it.
  return note != nullptr && !note->IsRoot() ? note : nullptr;
}

std::unique_ptr<SMenu> CreateMenu(ResIDT menuId) {
  std::unique_ptr<SMenu> menu = SMenu::Create(menuId);
  ThrowIfNil(menu.get(), "map menu resource missing");
  return menu;
}

}  // namespace

bool MapPaneMenus::ViewedNoteIsRoot() const {
  const Node* viewed = pane_.GetParent();
  // No viewed note counts as the root, which leaves Go Up disabled because there is nowhere to go.
  return viewed == nullptr || viewed->IsRoot();
}

bool MapPaneMenus::CanEdit() const {
  const HypertextView* view = pane_.GetView();
  return view != nullptr && view->CanEdit();
}

bool MapPaneMenus::CanItemMenuCreateChildren() const {
  const MapPolicy* policy = pane_.GetMapPolicy();
  return policy != nullptr && policy->CanItemMenuCreateChildren();
}

// Returns true once a menu has been shown and false when the press is left to the caller. The
// command key is tested first, so it wins when control is down too. Control opens the menu at
// once; a plain press must first stay still for the pane's hold delay, and a mouse that moves in
// that time ends the attempt.
bool MapPaneMenus::DoContextualMenu(const SEvent& event) {
  if (event.CommandKey()) return false;
  if (!event.ControlKey()) {
    // The mouse is read in port coordinates.
    SMouseDownEvent press;
    press.record = event.GetMac();
    press.wherePort = event.WherePort();
    press.whereLocal = event.WherePort();
    if (ContextualMenu::CheckMouseMoved(press, int(pane_.HoldDelay()))) return false;
  }
  DoMenu(event.Where(), event.ControlKey());
  return true;
}

void MapPaneMenus::DoMenu(const SPoint& where, bool immediate) {
  const DrawingPolicy* drawing = pane_.GetDrawingPolicy();
  MapMenu menu(&pane_);
  menu.Build(NodesForContextualMenu(), !ViewedNoteIsRoot(),
             drawing != nullptr && !drawing->CanShowAdornments());
  menu.Do(where, immediate);
}

NodeVector MapPaneMenus::NodesForContextualMenu() const {
  const LayoutPolicy* layout = pane_.GetLayoutPolicy();
  if (layout == nullptr) return {};
  const NodeVector listed = layout->NodesForContextualMenu(pane_.GetLayoutMap());
  std::vector<Node*> notes;
  for (std::size_t i = 0; i < listed.size(); ++i) notes.push_back(listed.at(int(i)));
  // Sorted by name for the reader; the stable sort keeps notes of the same name in the layout's
  // order. The comparison is case-sensitive, so "Zebra" comes before "apple".
  std::stable_sort(notes.begin(), notes.end(),
                   [](const Node* a, const Node* b) { return a->Name() < b->Name(); });
  return NodeVector(notes);
}

NodeVector MapPaneMenus::LinkedNotes(const Node* note) {
  NodeVector linked;
  std::set<const Node*> seen;
  for (const Link* link : note->OutboundLinks()) {
    Node* destination = link->DestNode();
    // The insert comes last in the test, so only real destinations enter the set, and it fails for
    // one already there. Links to A, B, a web address and A again give A, B.
    if (link->IsWebLink() || destination == nullptr || !seen.insert(destination).second) continue;
    linked.push_back(destination);
  }
  return linked;
}

void MapPaneMenus::DoItemMenu(const SPoint& where, LayoutInfo* info, bool immediate) {
  Node* note = MenuNote(info);
  if (note == nullptr) return;
  MapItemMenu menu(&pane_);
  menu.Build(note, LinkedNotes(note), CanItemMenuCreateChildren(), CanEdit());
  menu.Do(where, immediate);
}

void MapPaneMenus::DoLinkMenu(const SPoint& where, LayoutInfo* info, bool immediate) {
  Node* note = MenuNote(info);
  // A view that cannot edit gets no link menu at all, which is why Build below is passed a plain
  // true.
  if (note == nullptr || !CanEdit()) return;
  LinkBundle links = note->InboundLinks();
  // Inbound links go in first, and the menu lists the bundle in its own order.
  links.Add(note->OutboundLinks());
  MapLinkMenu menu(&pane_);
  menu.Build(note, links, true);
  menu.Do(where, immediate);
}

void MapPaneMenus::DoBadgeMenu(const SPoint& where, LayoutInfo* info) {
  if (MenuNote(info) == nullptr) return;
  const std::unique_ptr<SMenu> menu = CreateMenu(BadgeMenu::kMenuID);
  // The chooser and the tracker hold bare pointers to the menu, so the owner is declared before
  // them and destroyed after them. The note under the mouse only decides whether the menu opens;
  // the badges are given the selected notes.
  BadgeMenu badges(menu.get());
  badges.For(pane_.GetSelectedCells());
  badges.Build();
  ContextualMenu tracker(menu.get());
  badges.Do(tracker.Track(pane_.LocalToPortPoint(where), kChooserTextTraits, true));
}

void MapPaneMenus::DoPrototypeMenu(const SPoint& where, LayoutInfo* info) {
  Node* note = MenuNote(info);
  if (note == nullptr) return;
  const std::unique_ptr<SMenu> menu = CreateMenu(kPrototypeMenuID);
  // The prototype is read from the original, so an alias offers the one its original has.
  PrototypeMenu prototypes(menu.get(), note->GetHypertext(), note->GetOriginal()->GetPrototype(),
                           note, pane_.GetSelectedCells());
  prototypes.Build();
  ContextualMenu tracker(menu.get());
  // The point arrives in the pane's local coordinates and is converted because the tracker works
  // in port coordinates.
  prototypes.Do(tracker.Track(pane_.LocalToPortPoint(where), kChooserTextTraits, true));
}

// The map view's pane.

bool TovraMapPaneMenus::CanCreateAt(const SPoint& where) const {
  // CanCreateHere also fills in a position, which is dropped here: only the yes or no matters for
  // the menu.
  double x = 0;
  double y = 0;
  return Pane().CanCreateHere(where, x, y);
}

void TovraMapPaneMenus::DoMenu(const SPoint& where, bool immediate) {
  const DrawingPolicy* drawing = Pane().GetDrawingPolicy();
  TovraMapMenu menu(&Pane());
  // Besides the pane's state, this menu is told whether a note can be made at the very point where
  // it opens, so the answer can differ from one press to the next.
  menu.Build(NodesForContextualMenu(), !ViewedNoteIsRoot(),
             drawing != nullptr && drawing->CanShowAdornments(), CanCreateAt(where));
  menu.Do(where, immediate);
}

void TovraMapPaneMenus::DoItemMenu(const SPoint& where, LayoutInfo* info, bool immediate) {
  Node* note = MenuNote(info);
  if (note == nullptr) return;
  TovraMapItemMenu menu(&Pane());
  menu.Build(note, LinkedNotes(note), CanItemMenuCreateChildren(), CanEdit());
  menu.Do(where, immediate);
}
