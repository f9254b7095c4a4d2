// Editing actions for model tests: note creation makes the document's own notes
// in place, and every edit is recorded; link edits are only recorded.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/seams/CreationSettings.h"
#include "model/seams/EditingActions.h"

class FakeEditingActions : public EditingActions {
 public:
  // "CreateNode name under parent after sibling" for every creation asked for;
  // "MoveNode note under parent at x y" (or "after sibling") and "DuplicateNode ..."
  // for every move and copy; "Rename <note> to <name>"; "EditLink <link's name> to
  // <record's name> guarded <guard>" and "DeleteLink <name>" for the link edits;
  // "MakeNote <name> under <parent> after <sibling> at x y" (and "MakeAgent",
  // "MakeAdornment ... size w h") for the creations from dialog forms, and
  // "NoteFromText <note> from start for length" (or "inside <parent> after
  // <sibling> ...") for notes made from text; and
  // the agent edits below.
  std::vector<std::string> edits;
  // Makes creation give no note.
  bool refuse = false;
  // The name a created note gets instead of the one asked for, when not empty.
  std::string madeName;

  // "DeleteNode name" for every deletion asked for.
  void DeleteNode(Node* note) override { edits.push_back("DeleteNode " + note->Name()); }

  // "DeleteSelection a,b" and "DuplicateSelection a,b" for the edits of the
  // selected notes.
  void DeleteSelection(const NodeVector& notes) override {
    edits.push_back("DeleteSelection " + Names(notes));
  }
  void DuplicateSelection(const NodeVector& notes) override {
    edits.push_back("DuplicateSelection " + Names(notes));
  }

  Node* CreateNode(const std::string& name, Node* parent, Node* after) override {
    edits.push_back("CreateNode " + name + " under " + parent->Name() + " after " +
                    (after != nullptr ? after->Name() : "none"));
    if (refuse) return nullptr;
    const std::string& made = madeName.empty() ? name : madeName;
    return parent->GetHypertext()->MakeNode(made, parent, after, 0, 0);
  }
  // "CreateNode name under parent after sibling from a view" (or "at x y").
  Node* CreateNode(const std::string& name, Node* parent, Node* after, NoteView* view) override {
    Node* made = CreateNode(name, parent, after);
    if (view != nullptr) edits.back() += " from a view";
    return made;
  }
  Node* CreateNode(const std::string& name, Node* parent, double x, double y) override {
    edits.push_back("CreateNode " + name + " under " + parent->Name() + At(x, y));
    if (refuse) return nullptr;
    return parent->GetHypertext()->MakeNode(madeName.empty() ? name : madeName, parent,
                                            parent->YoungestSon(), x, y);
  }
  // "PasteNotes <clip> under parent after sibling", "PasteText <text> styled|plain
  // under ...", "PasteNote <note's name> under ..."; the paste makes nothing,
  // and a pasted note is kept in `pastedNotes`.
  void PasteNotes(const std::string& clip, Node* parent, Node* after) override {
    edits.push_back("PasteNotes " + clip + " under " + parent->Name() + After(after));
  }
  void PasteNote(std::unique_ptr<Node> note, Node* parent, Node* after) override {
    edits.push_back("PasteNote " + note->Name() + " under " + parent->Name() + After(after));
    pastedNotes.push_back(std::move(note));
  }
  std::vector<std::unique_ptr<Node>> pastedNotes;
  void PasteText(const std::string& text, const Bytes* style, Node* parent, Node* after) override {
    edits.push_back("PasteText " + text + (style != nullptr ? " styled" : " plain") + " under " +
                    parent->Name() + After(after));
  }
  // "NoteFromTextInNotes <note> from start for length".
  void NoteFromTextInNotes(Node* note, long start, long length) override {
    edits.push_back("NoteFromTextInNotes " + note->Name() + Passage(start, length));
  }
  void EditLink(Link* link, const LinkRecord& record) override {
    edits.push_back("EditLink " + link->Name() + " to " + record.name + " guarded " + record.guard);
  }
  void DeleteLink(Link* link) override { edits.push_back("DeleteLink " + link->Name()); }

  // The note is made through the parent's document, as the edit makes it.
  void MakeNote(const NoteCreationSpec& spec, Node* parent, Node* after, double x,
                double y) override {
    edits.push_back("MakeNote " + spec.Name() + Under(parent) + After(after) + At(x, y));
    Node* note = parent->GetHypertext()->MakeNode(spec.Name(), parent, after, x, y);
    if (spec.IsSeparator()) note->SetBoolean("Separator", true);
  }
  void MakeAgent(const AgentCreationSpec&, Node* parent, Node* after, double x, double y) override {
    edits.push_back("MakeAgent" + Under(parent) + After(after) + At(x, y));
  }
  void MakeAdornment(const AdornmentCreationSpec&, Node* parent, Node* after, double x, double y,
                     double width, double height) override {
    edits.push_back("MakeAdornment" + Under(parent) + After(after) + At(x, y) + " size " +
                    Numbers(width, height));
  }
  void NoteFromText(Node* note, long start, long length, NoteView*) override {
    edits.push_back("NoteFromText " + note->Name() + Passage(start, length));
  }
  void NoteFromText(Node* parent, Node* after, long start, long length, NoteView*) override {
    edits.push_back("NoteFromText inside " + parent->Name() + After(after) +
                    Passage(start, length));
  }

  void MoveNode(Node* note, Node* parent, double x, double y) override {
    edits.push_back(Edit("MoveNode", note, parent) + At(x, y));
  }
  void MoveNode(Node* note, Node* parent, Node* after) override {
    edits.push_back(Edit("MoveNode", note, parent) + After(after));
  }
  void DuplicateNode(Node* note, Node* parent, double x, double y) override {
    edits.push_back(Edit("DuplicateNode", note, parent) + At(x, y));
  }
  void DuplicateNode(Node* note, Node* parent, Node* after) override {
    edits.push_back(Edit("DuplicateNode", note, parent) + After(after));
  }
  void Rename(Node* note, const std::string& name) override {
    edits.push_back("Rename " + note->Name() + " to " + name);
  }
  // "ModifyAgent name" and "GridPlaces container spacing"; no note is given a place.
  void ModifyAgent(Node* agent) override { edits.push_back("ModifyAgent " + agent->Name()); }
  std::vector<GridPlace> GridPlaces(Node* container, double spacing) override {
    std::ostringstream text;
    text << "GridPlaces " << container->Name() << " " << spacing;
    edits.push_back(text.str());
    return {};
  }
  // "ResizeNode name to w h" with the corners and scale, and the size taken.
  void ResizeNode(Node* note, double width, double height, const SPoint& from, const SPoint& to,
                  double scale) override {
    std::ostringstream text;
    text << "ResizeNode " << note->Name() << " to " << width << " " << height << " from "
         << from.h << "," << from.v << " to " << to.h << "," << to.v << " at " << scale;
    edits.push_back(text.str());
    note->SetDouble("Width", width);
    note->SetDouble("Height", height);
  }

  // "MoveBundle note with <bundle names> under parent at x y elder sibling" (or
  // "after sibling"), the same for "DuplicateBundle" and "AliasBundle" without
  // the elder sibling; "EditNote note flag" and "EditAdornment adornment".
  void MoveBundle(Node* note, const NodeVector& bundle, Node* parent, Node* elder, double x,
                  double y) override {
    edits.push_back(Bundle("MoveBundle", note, bundle, parent) + At(x, y) + " elder " +
                    (elder != nullptr ? elder->Name() : std::string("none")));
  }
  void MoveBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) override {
    edits.push_back(Bundle("MoveBundle", note, bundle, parent) + After(after));
  }
  void DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent, double x,
                       double y) override {
    edits.push_back(Bundle("DuplicateBundle", note, bundle, parent) + At(x, y));
  }
  void DuplicateBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) override {
    edits.push_back(Bundle("DuplicateBundle", note, bundle, parent) + After(after));
  }
  void AliasBundle(Node* note, const NodeVector& bundle, Node* parent, double x,
                   double y) override {
    edits.push_back(Bundle("AliasBundle", note, bundle, parent) + At(x, y));
  }
  void AliasBundle(Node* note, const NodeVector& bundle, Node* parent, Node* after) override {
    edits.push_back(Bundle("AliasBundle", note, bundle, parent) + After(after));
  }
  void EditNote(Node* note, bool flag) override {
    edits.push_back("EditNote " + note->Name() + (flag ? " true" : " false"));
  }
  void EditAdornment(Node* adornment) override {
    edits.push_back("EditAdornment " + adornment->Name());
  }

 private:
  static std::string Edit(const char* kind, Node* note, Node* parent) {
    return std::string(kind) + " " + note->Name() + " under " + parent->Name();
  }
  static std::string Under(Node* parent) { return " under " + parent->Name(); }
  static std::string Bundle(const char* kind, Node* note, const NodeVector& bundle, Node* parent) {
    std::string names;
    for (Node* moved : bundle) names += (names.empty() ? "" : ",") + moved->Name();
    return std::string(kind) + " " + note->Name() + " with " + names + " under " + parent->Name();
  }
  static std::string Names(const NodeVector& notes) {
    std::string names;
    for (Node* note : notes) names += (names.empty() ? "" : ",") + note->Name();
    return names;
  }
  static std::string Numbers(double a, double b) {
    std::ostringstream text;
    text << a << " " << b;
    return text.str();
  }
  static std::string At(double x, double y) { return " at " + Numbers(x, y); }
  static std::string Passage(long start, long length) {
    return " from " + std::to_string(start) + " for " + std::to_string(length);
  }
  static std::string After(Node* after) {
    return " after " + (after != nullptr ? after->Name() : std::string("none"));
  }
};
