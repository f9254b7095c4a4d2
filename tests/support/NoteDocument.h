// A small working document for tests of concrete notes: the attributes the notes
// read, a root, the document's own link manager (prototype links set and clear
// the destination's cache as the document model does), a selection, open views
// and a view that records every delivery of change notices.
#pragma once

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/attributes/Props.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/seams/NoteView.h"
#include "model/values/Value.h"
#include "support/FakeHypertext.h"
#include "support/FakeOpenViews.h"
#include "support/NotesWorld.h"
#include "support/NoticeView.h"
#include "support/TestCNode.h"

namespace note_test {

// The attributes that Node's own tests read, and those that placement, moving
// and concrete notes read besides.
inline void FillCatalogue(Props& props) {
  notes_world::FillCatalogue(props);
  Attribute* system = props.GetAttribute("System");
  struct Entry {
    const char* name;
    int type;
    ChangeMask facets;
  };
  const Entry entries[] = {
      {"Prototype", Value::kText, 0x201},   {"PrototypeBequeathsChildren", Value::kBoolean, 0},
      {"RuleDisabled", Value::kBoolean, 0}, {"Rule", Value::kAction, 0},
      {"OnAdd", Value::kAction, 0},         {"AgentQuery", Value::kText, 0},
      {"AgentPriority", Value::kNumber, 0}, {"AgentCaseSensitive", Value::kBoolean, 0},
      {"Lock", Value::kBoolean, 0},         {"SortAlso", Value::kText, 0},
      {"SortBackward", Value::kBoolean, 0}, {"SortBackwardAlso", Value::kBoolean, 0},
      {"SortTransform", Value::kText, 0},   {"SortAlsoTransform", Value::kText, 0},
      {"Flavor", Value::kText, 0},
  };
  for (const Entry& entry : entries) {
    props.CreateBasicAttribute(entry.name, system, true, entry.type)->Changes(entry.facets);
  }
  props.GetAttribute("Width")->SetDefault("2");
  props.GetAttribute("Height")->SetDefault("1");
}

// The document model's care of prototypes: a prototype link added to the
// document's links sets its destination's prototype cache, and one removed
// clears it.
class PrototypeCachingHypertext : public FakeHypertext {
 public:
  void LinkAdded(Link* link) override {
    FakeHypertext::LinkAdded(link);
    if (Node* dest = link->IsPrototype() ? link->DestNode() : nullptr) {
      dest->SetPrototypeCache(link);
    }
  }
  void LinkRemoved(Link* link) override {
    FakeHypertext::LinkRemoved(link);
    if (Node* dest = link->IsPrototype() ? link->DestNode() : nullptr) dest->ClearPrototypeCache();
  }
};

class FakeSelection : public SelectionPolicy {
 public:
  std::vector<Node*> selected;

  FakeSelection() : SelectionPolicy(nullptr) {}
  Node* GetSelectedCell() const override { return selected.size() == 1 ? selected[0] : nullptr; }
  void ClearSelection() override { selected.clear(); }

  bool IsSelected(const Node* note) const override {
    return std::find(selected.begin(), selected.end(), note) != selected.end();
  }
  void SetSelection(Node* note, bool add) override {
    if (!add) selected.clear();
    if (!IsSelected(note)) selected.push_back(note);
  }
  void Deselect(Node* note) override { std::erase(selected, note); }
};

// A document with a root, its attributes, links, selection, views and a
// recording view. The root's tree owns the notes made here; those left out of
// it (hidden, say) go back under the root to be destroyed with it.
class NoteDocument {
 public:
  explicit NoteDocument(const std::string& creator = "test") {
    document.props = std::make_shared<Props>();
    FillCatalogue(*document.props);
    document.prefs.values["Creator"] = creator;
    document.selection = &selection;
    document.openViews = &views;
    root = std::make_unique<TestCNode>(&document, "root");
    document.root = root.get();
    document.views.push_back(&recorder);
  }
  ~NoteDocument() {
    document.views.clear();
    for (Node* note : made_) {
      if (note->Father() == nullptr) root->AddSon(note);
    }
    root.reset();
  }
  NoteDocument(const NoteDocument&) = delete;
  NoteDocument& operator=(const NoteDocument&) = delete;

  // A note under the parent (the root when null), last among its children, at
  // (x, y) and of the given size.
  template <typename Note = TestCNode>
  Note& Make(const std::string& name, Node* parent = nullptr, double x = 0, double y = 0,
             double width = 2, double height = 1) {
    auto* note = new Note(&document, name);
    made_.push_back(note);
    (parent != nullptr ? parent : root.get())->AddSon(note);
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
    note->SetDouble("Width", width);
    note->SetDouble("Height", height);
    return *note;
  }
  // A link of the record, which the document's link manager owns.
  Link* MakeLink(const LinkRecord& record) { return document.CreateLink(record); }
  // The deliveries recorded so far, which are then forgotten: each one line of
  // "name:mask" entries in name order, the masks told for a note joined.
  std::vector<std::string> TakeDeliveries() {
    std::vector<std::string> taken;
    for (const std::vector<std::string>& delivery : recorder.deliveries) {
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
    recorder.deliveries.clear();
    return taken;
  }
  Props& Registry() { return *document.props; }

  PrototypeCachingHypertext document;
  LinkManager& links = document.links;
  FakeSelection selection;
  FakeOpenViews views;
  NoticeView recorder;
  std::unique_ptr<TestCNode> root;

 private:
  std::vector<Node*> made_;
};

}  // namespace note_test
