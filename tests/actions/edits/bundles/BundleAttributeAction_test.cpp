// The attribute edits of a set of notes: what each writes on every note, what
// undo writes back (each note's former value as its own, also where it was
// inherited before), and that redo writes the edit again.
#include "actions/edits/bundles/BundleAttributeAction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/BundleDocument.h"
#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/bundles/BundleBorderWidthAction.h"
#include "actions/edits/bundles/BundleDeleteAction.h"
#include "actions/edits/bundles/BundleLockAction.h"
#include "actions/edits/bundles/BundleRemoveAttributeAction.h"
#include "actions/edits/bundles/BundleShadowAction.h"
#include "actions/edits/bundles/BundleShapeAction.h"

namespace {

using Make = std::function<std::unique_ptr<NodeBundleAction>(BundleDocument&)>;

// One row of the undo and redo test: an edit, the values its undo must leave as the notes' own,
// and one value to look up after redo. The same loop runs every row, so a new edit needs only a
// new row.
struct Case {
  const char* what;
  // A function rather than a finished action, because the action needs notes of a document that
  // the loop creates only when the row's turn comes.
  Make make;
  // The notes of the set and the attributes the edit writes: undo leaves the
  // values they showed as their own.
  std::initializer_list<const char*> notes;
  // Both lists only refer to their elements, which live as long as the table in the test. A Case
  // copied out of it must not be used after the table is gone.
  std::initializer_list<const char*> attributes;
  // A note and the value the edit gives it, shown after redo.
  const char* note;
  const char* attribute;
  const char* value;
};

TEST(BundleAttributeTest, UndoWritesBackWhatEachNoteShowedAndRedoTheEditAgain) {
  const Case cases[] = {
      {"colour",
       [](BundleDocument& d) {
         return std::make_unique<BundleColorAction>(d.Notes({"A", "B", "C"}), "#0000ff");
       },
       {"A", "B", "C"},
       {"Color"},
       "B",
       "Color",
       "#0000ff"},
      // "normal" drops the own colour: A shows its prototype's again.
      {"colour normal",
       [](BundleDocument& d) {
         // A held "#ff0000" itself, and after the edit it reads "#00ff00". Undo must give both
         // notes a colour of their own again.
         return std::make_unique<BundleColorAction>(d.Notes({"A", "C"}), "normal");
       },
       {"A", "C"},
       {"Color"},
       "A",
       "Color",
       "#00ff00"},
      {"any attribute through an alias",
       [](BundleDocument& d) {
         // The set names A only through its alias, yet the row expects the value on A itself: an
         // edit of an alias reaches the original.
         return std::make_unique<BundleAttributeAction>(NodeVector({&d.Alias(), &d.Note("D")}),
                                                        "Status", "late");
       },
       {"A", "D"},
       {"Status"},
       "A",
       "Status",
       "late"},
      {"border colour",
       [](BundleDocument& d) {
         return std::make_unique<BundleBorderColorAction>(d.Notes({"B", "D"}), "#123456");
       },
       {"B", "D"},
       {"BorderColor"},
       "D",
       "BorderColor",
       "#123456"},
      {"border style",
       [](BundleDocument& d) {
         return std::make_unique<BundleBorderStyleAction>(d.Notes({"B"}), "bevel");
       },
       {"B"},
       {"BorderBevel"},
       "B",
       "BorderBevel",
       "bevel"},
      {"pattern",
       [](BundleDocument& d) {
         return std::make_unique<BundlePatternStyleAction>(d.Notes({"C"}), "dots");
       },
       {"C"},
       {"Pattern"},
       "C",
       "Pattern",
       "dots"},
      {"badge",
       [](BundleDocument& d) {
         return std::make_unique<BundleBadgeAction>(d.Notes({"A", "E"}), "star");
       },
       {"A", "E"},
       {"Badge"},
       "E",
       "Badge",
       "star"},
      {"remove attribute",
       [](BundleDocument& d) {
         // C read "done" before; with the value removed it reads as empty text, which is what redo
         // must show again.
         return std::make_unique<BundleRemoveAttributeAction>(d.Notes({"A", "C", "D"}), "Status");
       },
       {"A", "C", "D"},
       {"Status"},
       "C",
       "Status",
       ""},
      {"lock",
       [](BundleDocument& d) {
         // The edit takes a bool, but the attribute is read back as the text "true".
         return std::make_unique<BundleLockAction>(d.Notes({"A", "B"}), true);
       },
       {"A", "B"},
       {"Lock"},
       "B",
       "Lock",
       "true"},
      {"border width",
       [](BundleDocument& d) {
         // The number 4 likewise comes back as the text "4".
         return std::make_unique<BundleBorderWidthAction>(d.Notes({"A", "D"}), 4);
       },
       {"A", "D"},
       {"Border"},
       "D",
       "Border",
       "4"},
      // A shadow turned off still takes the distance and blur.
      {"shadow",
       [](BundleDocument& d) {
         // One edit writes three attributes, so undo has to write back all three on both notes,
         // not just the switch.
         return std::make_unique<BundleShadowAction>(d.Notes({"B", "C"}), false, 7, 3);
       },
       {"B", "C"},
       {"Shadow", "ShadowDistance", "ShadowBlur"},
       "C",
       "ShadowDistance",
       "7"},
      {"shape",
       [](BundleDocument& d) {
         // Setting a shape also sets how the name is aligned: "lotus" gives "center". Undo
         // therefore has two attributes to write back, and the row checks the one the caller did
         // not name.
         return std::make_unique<BundleShapeAction>(d.Notes({"C", "D"}), "lotus");
       },
       {"C", "D"},
       {"Shape", "NameAlignment"},
       "C",
       "NameAlignment",
       "center"},
  };
  for (const Case& test : cases) {
    // Each row starts from an untouched document, so no edit sees what another left behind.
    BundleDocument doc;
    const std::string before = doc.Written();
    doc.Post(test.make(doc));
    const std::string done = doc.Written();
    // Without this check, an edit that wrote nothing could still pass the redo comparison below.
    EXPECT_NE(done, before) << test.what;

    doc.undoer.UndoAction();
    // Undo is not held to the text in before, since a value that was inherited comes back as the
    // note's own. The expected text comes from a second document that never saw the edit, with the
    // row's attributes made own on the row's notes.
    BundleDocument expected;
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(),
                                             expected.WrittenWithOwn(test.notes, test.attributes)))
        << test.what;

    doc.undoer.RedoAction();
    // Redo is held to the whole document as the first run left it, so a stray write on some other
    // note or attribute would show.
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), done)) << test.what;
    EXPECT_EQ(doc.Note(test.note).GetString(test.attribute), test.value) << test.what;
    // Saved: the edit stays, and nothing is left to undo.
    doc.Save();
    EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), done)) << test.what;
  }
}

TEST(BundleAttributeTest, ShapeNormalAlignsEachNameForTheShapeTheNoteThenInherits) {
  BundleDocument doc;
  // B inherits "oval" from its prototype; C had its own "rectangle".
  doc.Note("B").Set("Shape", "diamond");
  // "normal" drops the own shape first and picks the alignment from the shape that then shows. B
  // goes from "diamond" to the inherited "oval", hence "center".
  doc.Post(std::make_unique<BundleShapeAction>(doc.Notes({"B", "C"}), "normal"));
  EXPECT_EQ(doc.Note("B").GetString("Shape"), "oval");
  EXPECT_EQ(doc.Note("B").GetString("NameAlignment"), "center");
  EXPECT_FALSE(doc.Note("C").HasImmediate("Shape"));
  // The expected alignment is worked out from the shape C now shows, so the test does not depend
  // on which one that is. The action without notes serves only for the lookup.
  EXPECT_EQ(doc.Note("C").GetString("NameAlignment"),
            BundleShapeAction(NodeVector(), "x").AlignmentFor(doc.Note("C").GetString("Shape")));
  doc.undoer.UndoAction();
  EXPECT_EQ(doc.Note("B").GetString("Shape"), "diamond");
  EXPECT_EQ(doc.Note("C").GetString("Shape"), "rectangle");
  doc.undoer.RedoAction();
  // Redo must drop the shapes again, not write the inherited ones as own values.
  EXPECT_FALSE(doc.Note("B").HasImmediate("Shape"));
  EXPECT_FALSE(doc.Note("C").HasImmediate("Shape"));
}

TEST(BundleAttributeTest, EachShapeHasItsNameAlignment) {
  // AlignmentFor depends on the shape it is given, so an action on an empty set will do and no
  // document is needed.
  const BundleShapeAction action(NodeVector(), "normal");
  const std::pair<const char*, const char*> table[] = {
      {"rectangle", "left"}, {"oval", "center"},    {"diamond", "center"}, {"lozenge", "center"},
      {"tag left", "left"},  {"tag right", "left"}, {"lotus", "center"},   {"cloud", "left"},
  };
  for (const auto& [shape, alignment] : table) EXPECT_EQ(action.AlignmentFor(shape), alignment);
}

TEST(BundleAttributeTest, ANoteTwiceInTheSetIsRecordedOnceAndUndoneToItsFormerValue) {
  BundleDocument doc;
  // A second record of A, taken after the first write, would hold "#0000ff", and undo could then
  // leave the new colour in place.
  doc.Post(std::make_unique<BundleColorAction>(doc.Notes({"A", "A"}), "#0000ff"));
  doc.undoer.UndoAction();
  EXPECT_EQ(doc.Note("A").GetString("Color"), "#ff0000");
}

TEST(BundleAttributeTest, ANoteDeletedMeanwhileIsLeftAlone) {
  BundleDocument doc;
  const std::string before = doc.Written();
  // Built while B is still in the document but posted after B's deletion, so the edit has to find
  // out when it runs that B is gone.
  auto late = std::make_unique<BundleColorAction>(doc.Notes({"A", "B"}), "#0000ff");
  doc.Post(std::make_unique<BundleDeleteAction>(doc.Notes({"B"})));
  doc.Post(std::move(late));
  EXPECT_EQ(doc.Note("A").GetString("Color"), "#0000ff");
  // The first undo takes back the colour, the second the deletion, which brings B back for the
  // comparison.
  doc.undoer.UndoAction();
  doc.undoer.UndoAction();
  // B never took the colour, nor its own copy of the one it inherits.
  EXPECT_TRUE(BundleDocument::SameDocument(doc.Written(), before));
}

TEST(BundleAttributeTest, EveryKindOfEditHasAMenuTextOfItsOwn) {
  // The texts are registered before any action is asked for its description.
  ActionTexts::Register();
  BundleDocument doc;
  const NodeVector notes = doc.Notes({"A"});
  std::vector<std::unique_ptr<NodeBundleAction>> actions;
  // None of these actions is posted, so values such as "x" never reach a note; only the kind of
  // action matters.
  actions.push_back(std::make_unique<BundleColorAction>(notes, "red"));
  actions.push_back(std::make_unique<BundleShapeAction>(notes, "oval"));
  actions.push_back(std::make_unique<BundleBorderStyleAction>(notes, "x"));
  actions.push_back(std::make_unique<BundlePatternStyleAction>(notes, "x"));
  actions.push_back(std::make_unique<BundleShadowAction>(notes, true, 1, 1));
  actions.push_back(std::make_unique<BundleBorderWidthAction>(notes, 1));
  // The texts pair with the actions by index, in the order of the pushes above. An action added
  // there needs its text at the same place here, or the loop reads past the end of the array.
  const char* undoTexts[] = {"Undo Color",   "Undo Shape",  "Undo Border Style",
                             "Undo Pattern", "Undo Shadow", "Undo Border Width"};
  for (std::size_t i = 0; i < actions.size(); ++i) {
    std::string redo, undo;
    actions[i]->GetDescription(redo, undo);
    EXPECT_EQ(undo, undoTexts[i]);
  }
}

}  // namespace
