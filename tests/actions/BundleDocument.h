// A small document for the tests of the edits of sets of notes (Bundles.lrd):
// a prototype, a container "Box" with A (with a child A1), B, C and D, a note
// "Other" holding an alias of A and a note E, an agent, and links between
// them; with an undo stack to post to. Written() is the whole document as the
// program writes it, with two kinds of value masked: the "Modified" stamps,
// since an edit and its undo both stamp the notes they touch, and the
// "SelectionCount" tallies, since undo and redo select the notes they bring
// back. SameDocument compares two written documents and tells the lines that
// differ.
#pragma once

#include <gtest/gtest.h>
#include <boost/regex.hpp>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "framework/commanders/LAction.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "support/ReadDocument.h"

class BundleDocument {
 public:
  BundleDocument() : doc_(ReadDocument::Fixture("Bundles.lrd")) {}

  Node& Note(const std::string& name) { return doc_.Note(name); }
  NodeVector Notes(std::initializer_list<const char*> names) {
    NodeVector notes;
    for (const char* name : names) notes.push_back(&Note(name));
    return notes;
  }
  // The alias of A, in "Other".
  Node& Alias() { return *Note("Other").Son(); }
  Hypertext& Model() { return doc_.model; }

  std::string Written() {
    static const boost::regex masked(
        R"re(<attribute name="(Modified|SelectionCount)" >[^<]*</attribute>\n)re");
    return boost::regex_replace(doc_.Written(), masked, std::string());
  }
  static testing::AssertionResult SameDocument(const std::string& actual,
                                               const std::string& expected) {
    if (actual == expected) return testing::AssertionSuccess();
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE, told;
    for (int line = 1; bool(std::getline(a, lineA)) | bool(std::getline(e, lineE)); ++line) {
      if (lineA != lineE)
        told += std::to_string(line) + ": " + lineA + "\n   wanted: " + lineE + "\n";
      lineA.clear();
      lineE.clear();
    }
    return testing::AssertionFailure() << "the documents differ:\n" << told;
  }
  // The document written after each named note (an alias's original) takes
  // the value it shows of each attribute as its own: what undoing an edit of
  // those attributes leaves where the value was inherited.
  std::string WrittenWithOwn(std::initializer_list<const char*> names,
                             std::initializer_list<const char*> attributes) {
    for (const char* name : names) {
      Node* note = Note(name).GetOriginal();
      for (const char* attribute : attributes) note->Set(attribute, note->GetString(attribute));
    }
    return Written();
  }
  // The names of the children in outline order, each alias as "@" and its
  // original's name.
  static std::string Outline(const Node& parent) {
    std::string names;
    for (const Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names +=
          (names.empty() ? "" : " ") + std::string(child->IsAlias() ? "@" : "") + child->Name();
    }
    return names;
  }
  std::vector<std::string> SelectedNames() {
    std::vector<std::string> names;
    for (const Node* note : doc_.model.Selection()->GetSelectedCells()) {
      names.push_back(note->Name());
    }
    return names;
  }

  void Post(std::unique_ptr<LAction> action) { undoer.PostAction(std::move(action)); }
  // What saving does to the stack.
  void Save() { undoer.PostAction(nullptr); }

 private:
  ReadDocument doc_;

 public:
  // Destroyed before the document whose notes its actions may destroy.
  CMultipleUndoer undoer;
};
