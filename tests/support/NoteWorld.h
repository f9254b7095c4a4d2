// The world of model tests: the program's own document model (Tovra) and its
// own notes (CNode, Agent, Adornment, AliasNode), made through the model's API,
// with fakes only at the edges: the document object, a view that records
// deliveries, the creation dialogs, the questions and the undoable edits. Use it
// for any model test about notes; tests that can link the document reader use
// ReadDocument instead. Notes made here belong to the model's tree.
#pragma once

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/adornments/Adornment.h"
#include "model/agents/Agent.h"
#include "model/attributes/Props.h"
#include "model/document/Tovra.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "support/FakeCreationDialogs.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeEditingActions.h"
#include "support/NoticeView.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"

class NoteWorld {
 public:
  NoteWorld() { services.views = {&view}; }
  NoteWorld(const NoteWorld&) = delete;
  NoteWorld& operator=(const NoteWorld&) = delete;

  // A note last under the parent (the root when null), at (x, y) and of the
  // given size.
  CNode& Make(const std::string& name, Node* parent = nullptr, double x = 0, double y = 0,
              double width = 3, double height = 1) {
    Node* place = Place(parent);
    CNode& note = *CNode::Create(name.c_str(), place, place->YoungestSon(), x, y, false);
    note.SetDouble("Width", width);
    note.SetDouble("Height", height);
    return note;
  }
  // A note of the base class, for tests of Node itself, last under the parent
  // (the root when null).
  Node& MakePlain(const std::string& name, Node* parent = nullptr) {
    Node* place = Place(parent);
    return *Node::Create(name.c_str(), place, place->YoungestSon(), 0, 0);
  }
  // An agent last under the parent (the root when null).
  Agent& MakeAgent(const std::string& name, Node* parent = nullptr) {
    Node* place = Place(parent);
    return *Agent::Create(name.c_str(), place, place->YoungestSon(), 0, 0, false);
  }
  // An adornment last under the parent (the root when null), named.
  Adornment& MakeAdornment(const std::string& name, Node* parent = nullptr) {
    Node* place = Place(parent);
    Adornment& adornment = *Adornment::Create(place, place->YoungestSon(), 0, 0, false);
    adornment.SetName(name);
    return adornment;
  }
  // An alias of the note, right after it.
  AliasNode& MakeAlias(Node& original) { return *AliasNode::CreateFor(&original); }
  Node* Root() const { return model.Root(); }
  // The document's attribute of that name.
  Attribute* Get(const std::string& name) const { return model.Attributes()->GetAttribute(name); }
  // A user attribute of the type (a Value kind), as a document defines it.
  Attribute* Define(const std::string& name, int type) {
    return model.Attributes()->CreateBasicAttribute(name, "User", true, type);
  }
  // Hides the note as deleting it does; what deleting would keep for undoing,
  // the world keeps and destroys at its end.
  void Hide(Node& note) {
    note.Hide(true);
    if (note.Father() == nullptr) hidden_.emplace_back(&note);
  }

  // The deliveries the view has recorded so far, which are then forgotten: each
  // one line of "name:mask" entries in name order, the masks told for a note
  // joined.
  std::vector<std::string> TakeDeliveries() {
    std::vector<std::string> taken;
    for (const std::vector<std::string>& delivery : view.deliveries) {
      std::map<std::string, ChangeMask> masks;
      for (const std::string& notice : delivery) {
        const std::size_t space = notice.rfind(' ');
        masks[notice.substr(0, space)] |= std::stoul(notice.substr(space + 1), nullptr, 16);
      }
      std::string line;
      for (const auto& [name, mask] : masks) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "%#x", unsigned(mask));
        line += (line.empty() ? "" : " ") + name + ":" + hex;
      }
      taken.push_back(line);
    }
    view.deliveries.clear();
    return taken;
  }
  // The note at (x, y) with that size, as placed on a map.
  template <typename Note>
  static Note& Placed(Note& note, double x, double y, double width, double height) {
    note.SetDouble("Xpos", x);
    note.SetDouble("Ypos", y);
    note.SetDouble("Width", width);
    note.SetDouble("Height", height);
    return note;
  }

  FakeDocumentServices services;
  NoticeView view;
  ScopedInstall<FakeCreationDialogs> dialogs;
  ScopedInstall<ScriptedQuestions> questions;
  ScopedInstall<FakeEditingActions> editing;
  Tovra model{&services};

 private:
  // Destroyed before the model they were hidden from.
  std::vector<std::unique_ptr<Node>> hidden_;

  Node* Place(Node* parent) const { return parent != nullptr ? parent : model.Root(); }
};
