// A small document of real notes for tests of Node itself: a registry holding the
// attributes notes read by name, a root note, the document's own link manager
// (deleting a note deletes the links that touch it), and a view that records
// every change notice delivered. Notes made in it belong to the root's tree, or to the test
// until it places them.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/attributes/Props.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/records/QnsLink.h"
#include "model/values/Value.h"
#include "support/FakeHypertext.h"
#include "support/NoticeView.h"

namespace notes_world {

// A link of the document that a test can make refuse to be copied.
class ScriptedLink : public QnsLink {
 public:
  using QnsLink::QnsLink;

  std::unique_ptr<Link> Clone(Node* note) const override {
    return refusesCopies ? nullptr : QnsLink::Clone(note);
  }

  bool refusesCopies = false;
};

// The attributes the notes of these tests read, with the change facets given.
inline void FillCatalogue(Props& props) {
  Attribute* system = props.CreateBasicAttribute("System");
  props.CreateBasicAttribute("User");
  props.CreateBasicAttribute("Quennscape");
  props.CreateNameAttribute("Name", "System")->Changes(0x201);
  struct Entry {
    const char* name;
    int type;
    ChangeMask facets;
  };
  const Entry entries[] = {
      {"Created", Value::kDate, 0},
      {"Modified", Value::kDate, 0},
      {"Xpos", Value::kNumber, 0x1},
      {"Ypos", Value::kNumber, 0x1},
      {"Width", Value::kNumber, 0x1},
      {"Height", Value::kNumber, 0x1},
      {"Color", Value::kColor, 0x201},
      {"WindowPlace", Value::kRectangle, 0},
      {"ID", Value::kUnsigned, 0},
      {"Creator", Value::kText, 0},
      {"Sort", Value::kText, 0},
      {"TextAlign", Value::kText, 0x4},
      {"DisplayExpression", Value::kText, 0x1},
      {"DisplayExpressionDisabled", Value::kBoolean, 0x1},
      {"HoverExpression", Value::kText, 0},
      {"IsTemplate", Value::kBoolean, 0},
      {"IsPrototype", Value::kBoolean, 0},
      {"Separator", Value::kBoolean, 0x1},
      {"HTMLExportChildren", Value::kBoolean, 0},
      {"HTMLFileNameLowerCase", Value::kBoolean, 0},
      {"HTMLExportFileNameSpacer", Value::kText, 0},
      {"HTMLFileNameMaxLength", Value::kNumber, 0},
      {"MapBodyTextSize", Value::kNumber, 0},
      {"OutlineTextSize", Value::kNumber, 0},
      {"MapTextSize", Value::kNumber, 0},
      {"NameBold", Value::kBoolean, 0x1},
      {"NameStrike", Value::kBoolean, 0x1},
      {"BorderColor", Value::kColor, 0x1},
      {"BorderBevel", Value::kText, 0x1},
      {"OutlineBackgroundColor", Value::kColor, 0x1},
      {"MapBackgroundColor", Value::kColor, 0x1},
      {"Tags", Value::kSet, 0},
      {"Budget", Value::kNumber, 0},
  };
  for (const Entry& entry : entries) {
    props.CreateBasicAttribute(entry.name, system, true, entry.type)->Changes(entry.facets);
  }
  Attribute* id = props.GetAttribute("ID");
  id->CanInherit(false);
  props.CreateBasicAttribute("Summary", "User", true, Value::kText);
}

// The document, its registry, its links, a recording view and a root note.
struct World {
  World() {
    document.props = std::make_shared<Props>();
    FillCatalogue(*document.props);
    document.views.push_back(&recorder);
    root = Node::Create(&document);
    document.root = root.get();
  }
  ~World() { root.reset(); }

  // A new note, the youngest child of `parent` (the root when null), named.
  Node* Add(const std::string& name, Node* parent = nullptr) {
    Node* note = Node::Create(&document).release();
    (parent != nullptr ? parent : root.get())->AddSon(note);
    note->SetName(name);
    return note;
  }
  Attribute* Get(const std::string& name) const { return document.props->GetAttribute(name); }
  // A link of the given type from one note to another, which the document's
  // link manager owns.
  ScriptedLink* MakeLink(Node* from, Node* to, const std::string& type = {}) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = type;
    auto link = std::make_unique<ScriptedLink>(record);
    ScriptedLink* made = link.get();
    links.Add(std::move(link));
    return made;
  }

  FakeHypertext document;
  LinkManager& links = document.links;
  NoticeView recorder;
  std::unique_ptr<Node> root;
};

}  // namespace notes_world
