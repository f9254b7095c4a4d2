// A test note at the end of real links: it joins its document when made, can be
// hidden (deleted) and shown again or made read-only, records the change kinds it is told and
// whether they came inside a batch, and, as every note does when it is
// destroyed, hides itself and destroys the links that start or end at it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "support/TestNode.h"

class LinkEndNote : public TestNode {
 public:
  LinkEndNote(Hypertext& home, std::string name) : TestNode(std::move(name)) {
    document = &home;
    home.AddNode(this);
  }
  ~LinkEndNote() override {
    Hide(true);
    for (Link* link : document->Links()->ListLinks(this, true)) document->Links()->Delete(link);
  }

  bool hidden = false;
  bool editable = true;
  // The kinds told, in order; "(batched)" follows those told inside a batch.
  std::vector<std::string> told;

  bool IsHidden() const override { return hidden; }
  bool CanEdit() const override { return editable; }
  void Hide(bool hide) override {
    if (hide == hidden) return;
    hidden = hide;
    if (hide) {
      document->RemoveNode(this);
    } else {
      document->AddNode(this);
    }
  }
  void Changed(ChangeMask mask) override {
    told.push_back(std::to_string(mask) + (document->AccumulatingChanges() ? " (batched)" : ""));
  }
};
