// A document for the tests of the editing actions: the program's own document
// object (TovraDoc, without windows) with its undo stack, holding a small
// document read from text with a prototype, an alias, links and an agent that
// holds an alias. Edits go through the program's editing actions, and the
// document's written text is what undo and redo are checked against.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/undo/CMultipleUndoer.h"
#include "document/TovraDoc.h"
#include "document/TovraNoteKinds.h"
#include "document/TovraReader.h"
#include "document/TovraSections.h"
#include "document/TovraWriter.h"
#include "framework/FrameworkTest.h"
#include "framework/commanders/LAction.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/ScopedInstall.h"

namespace edited_document {

// Desk: Proto (a prototype giving Mood "sunny"), Letters (Alpha, which uses
// Proto, is linked to Gamma and has an alias; Beta; Gamma), Archive, Alpha's
// alias and the agent Watcher holding an alias of Beta.
inline std::string DocumentText() {
  return R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" savedBy="test" >
<attrib Name="anything" editable="0" visibleInEditor="1" default="" >
<attrib Name="User" parent="anything" editable="0" default="" >
<attrib Name="Mood" parent="User" editable="1" default="calm" >
</attrib>
</attrib>
</attrib>
<item ID="1" Creator="me" >
<attribute name="Name" >Desk</attribute>
<item ID="2" Creator="me" Mood="sunny" >
<attribute name="Name" >Proto</attribute>
<attribute name="IsPrototype" >true</attribute>
<attribute name="Xpos" >0</attribute>
<attribute name="Ypos" >0</attribute>
</item>
<item ID="3" Creator="me" >
<attribute name="Name" >Letters</attribute>
<attribute name="Xpos" >4</attribute>
<attribute name="Ypos" >0</attribute>
<item ID="4" Creator="me" proto="Proto" >
<attribute name="Name" >Alpha</attribute>
<attribute name="Xpos" >1</attribute>
<attribute name="Ypos" >1</attribute>
<attribute name="Width" >3</attribute>
<attribute name="Height" >2</attribute>
<text >alpha text</text>
</item>
<item ID="5" Creator="me" >
<attribute name="Name" >Beta</attribute>
<attribute name="Xpos" >5</attribute>
<attribute name="Ypos" >1</attribute>
</item>
<item ID="6" Creator="me" >
<attribute name="Name" >Gamma</attribute>
<attribute name="Xpos" >9</attribute>
<attribute name="Ypos" >1</attribute>
</item>
</item>
<item ID="7" Creator="me" >
<attribute name="Name" >Archive</attribute>
<attribute name="Xpos" >8</attribute>
<attribute name="Ypos" >0</attribute>
</item>
<item ID="8" Creator="me" >
<attribute name="Alias" >4</attribute>
<attribute name="Xpos" >12</attribute>
<attribute name="Ypos" >0</attribute>
</item>
<agent ID="9" Creator="me" >
<attribute name="Name" >Watcher</attribute>
<attribute name="Xpos" >16</attribute>
<attribute name="Ypos" >0</attribute>
<item ID="10" Creator="me" >
<attribute name="Alias" >5</attribute>
</item>
</agent>
</item>
<links >
<link name="see" sourceid="4" sourcecreator="me" sstart="-1" slen="0" style="0" destid="6" destcreator="me" />
<link name="prototype" sourceid="4" sourcecreator="me" sstart="-1" slen="0" style="0" destid="2" destcreator="me" />
</links>
</lorrimond>
)";
}

// The written text without what undo leaves behind: the "Modified" stamps of
// the notes an edit touched, and the selection counts that selecting the
// note brought back (or the place it was put after) writes.
inline std::string Masked(const std::string& text) {
  std::istringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);) {
    if (line.find("name=\"Modified\"") != std::string::npos) continue;
    if (line.find("name=\"SelectionCount\"") != std::string::npos) continue;
    // Where the dialogs last closed is a preference, not an edit.
    if (line.find("<RenameWindow") != std::string::npos) continue;
    kept += line + "\n";
  }
  return kept;
}

// Empty for equal texts; else the first line where they part, with its
// number, from each.
inline std::string Difference(const std::string& actual, const std::string& expected) {
  std::istringstream a(actual), e(expected);
  std::string lineA, lineE;
  for (int number = 1;; ++number) {
    const bool moreA = static_cast<bool>(std::getline(a, lineA));
    const bool moreE = static_cast<bool>(std::getline(e, lineE));
    if (!moreA && !moreE) return "";
    if (!moreA) lineA = "(end)";
    if (!moreE) lineE = "(end)";
    if (lineA != lineE || !moreA || !moreE) {
      return "line " + std::to_string(number) + ": " + lineA + "\n  expected: " + lineE;
    }
  }
}

class EditedDocument : public FrameworkTest {
 protected:
  EditedDocument() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    Reopen();
  }
  ~EditedDocument() override {
    delete document;
    Prefs::SetGlobalPrefs(nullptr);
  }

  // A fresh document of the fixture text, not modified, in place of the one
  // there was.
  void Reopen() {
    delete document;
    document = new TovraDoc(nullptr);
    document->Testing(true);
    Read(*document);
    document->SetModified(false);
  }
  void Read(TovraDoc& into) {
    Tovra& tovra = static_cast<Tovra&>(*into.GetHypertext());
    TovraReader reader(tovra.Root(), nullptr, true);
    TovraSections sections(tovra);
    reader.SetSections(&sections);
    ASSERT_TRUE(reader.Parse(DocumentText())) << "the fixture document does not read";
  }

  Hypertext& Model() const { return *document->GetHypertext(); }
  CMultipleUndoer& Undoer() const { return *document->GetUndoer(); }
  // The note of that name; a missing note stops the test.
  Node& Note(const std::string& name) const {
    Node* root = Model().Root();
    Node* note = root->Name() == name ? root : Model().FindNodeNamed(name);
    if (note == nullptr) throw std::runtime_error("no note named " + name);
    return *note;
  }
  // Alpha's alias on the desk.
  Node& DeskAlias() const {
    for (Node* child = Note("Desk").Son(); child != nullptr; child = child->Brother()) {
      if (child->IsAlias()) return *child;
    }
    throw std::runtime_error("no alias on the desk");
  }
  // Beta's alias inside the agent.
  Node& AgentAlias() const { return *Note("Watcher").Son(); }
  // The whole document as the program writes it.
  std::string Written() const {
    Tovra& tovra = static_cast<Tovra&>(Model());
    TovraSections sections(tovra);
    TovraWriter writer(tovra, &sections);
    std::ostringstream out;
    writer.Write(out);
    return out.str();
  }
  // The texts of the Undo and Redo items.
  std::string UndoText() const { return Status(true); }
  std::string RedoText() const { return Status(false); }

  TovraDoc* document = nullptr;

 private:
  std::string Status(bool undo) const {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    SCommandStatus status{undo ? cmd_Undo : cmd_Redo, &enabled, &usesMark, &mark, &name};
    if (undo) {
      Undoer().FindUndoStatus(status);
    } else {
      Undoer().FindRedoStatus(status);
    }
    return name;
  }

  ScopedInstall<TovraNoteKinds> kinds_;
};

}  // namespace edited_document
