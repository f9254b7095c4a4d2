// Editing actions for model tests: note creation makes test notes, kept here for
// the life of the fake, and every edit is recorded; link edits are only recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/EditingActions.h"
#include "model/Link.h"
#include "model/LinkRecord.h"
#include "model/TestNode.h"

class FakeEditingActions : public EditingActions {
 public:
  // "CreateNode name under parent after sibling" for every creation asked for,
  // "DeleteNode name" for the deletions, and "EditLink <link's name> to
  // <record's name> guarded <guard>" and "DeleteLink <name>" for the link edits.
  std::vector<std::string> edits;
  std::vector<std::unique_ptr<TestNode>> made;
  // Makes creation give no note.
  bool refuse = false;
  // The name a created note gets instead of the one asked for, when not empty.
  std::string madeName;

  // Installs a fresh fake; it stays until the next Install.
  static FakeEditingActions& Install() {
    auto actions = std::make_unique<FakeEditingActions>();
    FakeEditingActions& installed = *actions;
    EditingActions::Install(std::move(actions));
    return installed;
  }

  // "DeleteNode name" for every deletion asked for.
  void DeleteNode(Node* note) override { edits.push_back("DeleteNode " + note->Name()); }

  Node* CreateNode(const std::string& name, Node* parent, Node* after) override {
    edits.push_back("CreateNode " + name + " under " + parent->Name() + " after " +
                    (after != nullptr ? after->Name() : "none"));
    if (refuse) return nullptr;
    made.push_back(std::make_unique<TestNode>(madeName.empty() ? name : madeName));
    TestNode* note = made.back().get();
    note->document = parent->GetHypertext();
    if (after != nullptr) {
      after->AddBrother(note);
    } else {
      parent->AddFirstSon(note);
    }
    return note;
  }
  void EditLink(Link* link, const LinkRecord& record) override {
    edits.push_back("EditLink " + link->Name() + " to " + record.name + " guarded " + record.guard);
  }
  void DeleteLink(Link* link) override { edits.push_back("DeleteLink " + link->Name()); }
};
