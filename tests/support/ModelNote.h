// Test notes that take part in a real document model as the program's notes
// do: a note registers itself when made, raises its notices through its
// document, tells it when renamed, leaves it while hidden, and when destroyed
// destroys its children and leaves the document. TestNoteFactory makes them for
// the model (installed with ScopedInstall<TestNoteFactory>).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "model/document/Hypertext.h"
#include "model/notes/NoteFactory.h"
#include "model/records/QnsCellStruct.h"
#include "support/ConfigurableNode.h"

class ModelNote : public ConfigurableNode {
 public:
  // A note of the model outside the tree, with a number of its own.
  ModelNote(Hypertext* model, std::string name) : ConfigurableNode(std::move(name)) {
    static std::uint64_t numbers = 100;
    document = model;
    id = ++numbers;
    model->AddNode(this);
  }
  // The note last, under `parent` after `after` (null: last).
  ModelNote(Node* parent, std::string name, Node* after = nullptr)
      : ModelNote(parent->GetHypertext(), std::move(name)) {
    if (after != nullptr) {
      after->AddBrother(this);
    } else {
      parent->AddSon(this);
    }
  }
  ~ModelNote() override {
    Unhook();
    for (Node* child = Son(); child != nullptr;) {
      Node* next = child->Brother();
      delete child;
      child = next;
    }
    if (document->HasNode(this)) document->RemoveNode(this);
  }

  bool hidden = false;

  // A new identity, registered again as the program's notes do.
  void SetID(std::uint64_t number, const std::string& newCreator) {
    document->RemoveNode(this);
    id = number;
    creator = newCreator;
    document->AddNode(this);
  }
  void SetName(const std::string& name) override {
    TestNode::SetName(name);
    document->Renamed(this);
  }
  bool IsHidden() const override { return hidden; }
  void Hide(bool hide) override {
    calls.push_back("Hide");
    if (hide == hidden) return;
    if (hide) {
      document->IsBeingHidden(this);
      document->RemoveNode(this);
      hidden = true;
      document->Changed(this, kChangeHidden);
    } else {
      hidden = false;
      document->AddNode(this);
      Changed(kChangeDisplay);
    }
  }
  void Changed(ChangeMask mask) override {
    calls.push_back("Changed");
    if (!hidden) document->Changed(this, mask);
  }
  void Changed(const Attribute* attribute) override {
    calls.push_back("Changed");
    if (!hidden) document->Changed(this, attribute->GetChangeFacets());
  }
};

class TestNoteFactory : public NoteFactory {
 public:
  std::unique_ptr<Node> Create(Hypertext* document) override {
    return std::make_unique<ModelNote>(document, "");
  }
  Node* Create(const std::string& name, Node* parent, Node* after, double x, double y) override {
    auto* note = new ModelNote(parent->GetHypertext(), name);
    if (after != nullptr) {
      after->AddBrother(note);
    } else {
      parent->AddFirstSon(note);
    }
    note->x = x;
    note->y = y;
    return note;
  }
  std::unique_ptr<Node> Create(Hypertext* document, const QnsCellStruct& record) override {
    auto note = std::make_unique<ModelNote>(document, record.name);
    note->SetID(record.id, record.creator);
    return note;
  }
};
