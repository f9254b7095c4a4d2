// The menu of a document's prototypes: "none", a separator, then every note
// that can serve as a prototype, in outline order. Choosing an item gives its
// prototype (or none) to a set of notes at once, and makes it the document's
// prototype for new notes. The map's prototype pop-up and the text sidebar fill
// their menus with it; the creation dialogs ask it for the prototype list.
#pragma once

#include "model/notes/NodeVector.h"

class Hypertext;
class LMenuController;
class Node;
class SMenu;

class PrototypeMenu {
 public:
  // The item of "none", and the item of the first prototype.
  static constexpr int kNoneItem = 1;
  static constexpr int kFirstPrototypeItem = 3;

  // The menu is not owned; null menus build nothing. `note` (may be null) is
  // the note the prototype is chosen for: prototypes it may not take are shown
  // disabled. `notes` receive the choice.
  PrototypeMenu(SMenu* menu, Hypertext* document, Node* currentPrototype, Node* note,
                const NodeVector& notes);
  virtual ~PrototypeMenu() = default;

  // Refills the menu; the current prototype's item becomes current, checked.
  virtual void Build();
  // Offers private notes too (they are left out unless asked for).
  virtual PrototypeMenu& IncludePrivateNotes(bool include);
  // The prototypes of the last Build, in menu order.
  virtual NodeVector GetPrototypeList() const { return prototypes_; }
  // Applies the item chosen: "none" clears the notes' prototype, a prototype's
  // item sets it; any other item does nothing.
  virtual void Do(int item);
  virtual void SetPrototype(Node* note, Node* prototype);
  virtual void SetPrototype(const NodeVector& notes, Node* prototype);

  // Fills a control's pop-up for the note and answers the prototypes in menu
  // order: what the text sidebar's prototype pop-up is built with.
  static NodeVector BuildPopup(Hypertext* document, Node* currentPrototype, Node* note,
                               LMenuController& popup);

 private:
  // Whether the note is offered at all.
  bool Offers(const Node* note) const;

  SMenu* menu_;
  Hypertext* document_;
  Node* current_;
  Node* note_;
  NodeVector notes_;
  NodeVector prototypes_;
  bool includePrivate_ = false;
};
