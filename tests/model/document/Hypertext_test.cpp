/*
 * Runs the note model against fakes and compares what it answers, what it tells its views and what
 * it asks of its document. The fixture's fake document records requests as strings in calls and
 * passes notices on to one view, which writes each delivery as note names with a hexadecimal
 * change mask. Making a note through the fixture clears the deliveries and the modified flag but
 * leaves calls alone, so a test sees the notices of its own steps. Cases with aliases or
 * prototypes build a separate NoteWorld. Deletion and copying use a derived fixture with scripted
 * answers, where edits are recorded as requests and the tree stays as it was.
 */
#include "model/document/Hypertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeBundle.h"
#include "model/attributes/Props.h"
#include "model/document/MacroList.h"
#include "model/document/ModelGuards.h"
#include "model/document/StBusyDocument.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/HTPath.h"
#include "model/notes/History.h"
#include "model/records/QnsCellStruct.h"
#include "model/records/QuennscapeColor.h"
#include "model/records/QuennscapeSelectionPolicy.h"
#include "model/values/Value.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "model/notes/Node.h"
#include "support/ApplicationPrefs.h"
#include "support/FailureCode.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeEditingActions.h"
#include "support/NoteWorld.h"
#include "support/NoticeView.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedQuestions.h"

namespace {

using Deliveries = std::vector<std::vector<std::string>>;

// The base model (the earlier product's) with its own notes, whose document
// records requests and whose view records deliveries.
class HypertextTest : public ::testing::Test {
 protected:
  // The view is attached after the model and its root have been constructed, so notices raised
  // while they were built are not among its deliveries.
  void SetUp() override { document_.views = {&view_}; }

  // A note of the model, last under the parent (or right after `after`). The
  // notices and the modified flag of its making are left behind.
  Node* Add(Node* parent, const std::string& name, Node* after = nullptr) {
    // A childless parent has no youngest son, so null is passed on and the note becomes the first
    // child.
    Node* note = Node::Create(name.c_str(), parent, after != nullptr ? after : parent->YoungestSon(),
                              0, 0);
    Settle();
    return note;
  }
  // A note of the earlier product's file with that identity, last under the root.
  Node* FromRecord(std::uint64_t id, const std::string& creator, const std::string& name) {
    QnsCellStruct record;
    record.id = id;
    record.creator = creator;
    record.name = name;
    // The factory registers the note but leaves it outside the tree. Releasing the pointer hands
    // ownership to the root, which takes the note as a son.
    Node* note = model_.MakeNode(record).release();
    Root()->AddSon(note);
    Settle();
    return note;
  }
  // Hides the note as deleting it does; the test keeps it, as an undoable
  // deletion would.
  void Hide(Node* note) {
    note->Hide(true);
    // A hidden note no longer belongs to the tree, so it is owned here until the test ends. A test
    // that puts it back must release it first, or it would be destroyed twice.
    hidden_.emplace_back(note);
  }
  void Settle() {
    view_.deliveries.clear();
    view_.notices.clear();
    document_.modified = false;
  }
  Node* Root() { return model_.Root(); }

  // The order of these members matters. They are destroyed in reverse: the hidden notes go while
  // the model still exists, and the model goes before the view and the document it refers to.
  FakeDocumentServices document_;
  NoticeView view_;
  Hypertext model_{&document_};
  std::vector<std::unique_ptr<Node>> hidden_;
};

TEST_F(HypertextTest, FirstNodeIsTheRootsEldestSon) {
  EXPECT_EQ(model_.FirstNode(), nullptr);
  Node* first = Add(Root(), "first");
  Node* second = Add(Root(), "second");
  EXPECT_EQ(model_.FirstNode(), first);
  EXPECT_EQ(model_.FindNodeNamed("second"), second);
}

TEST_F(HypertextTest, ANewModelHasOnlyItsRootAndNothingToDeliver) {
  ASSERT_NE(Root(), nullptr);
  // The root counts as a note, both here and in the header.
  EXPECT_EQ(model_.CellCount(), 1u);
  EXPECT_TRUE(model_.HasNode(Root()));
  EXPECT_EQ(model_.FirstNode(), nullptr);
  EXPECT_TRUE(model_.Changes()->empty());
  // With nothing pending, a request to deliver must not send the view an empty batch or mark the
  // document modified.
  model_.DoChanges();
  EXPECT_TRUE(view_.deliveries.empty());
  EXPECT_FALSE(document_.modified);
  EXPECT_EQ(model_.GetQuennscapeHeader().CellCount(), 1);
}

TEST_F(HypertextTest, TheBaseModelCopiesRecordScrapsAndKeepsNoToolbarState) {
  EXPECT_EQ(model_.ScrapFlavor(), "Sclp");
  model_.ShowingToolbar(false);
  EXPECT_EQ(document_.prefs.values.count("ToolbarVisible"), 0u);
}

TEST_F(HypertextTest, AModelForAFileHasNoRootAndNeitherHoldsNorDelivers) {
  // A model constructed for a file stays without a root, so the lookups and the count must cope
  // with a null root.
  Hypertext reading(SFile::At("/tmp/Plans.lrm"), &document_);
  EXPECT_EQ(reading.Root(), nullptr);
  EXPECT_EQ(reading.FirstNode(), nullptr);
  EXPECT_EQ(reading.CellCount(), 0u);
  // On such a model the hold does not take effect. A notice for a null note and the matching end
  // of the hold must then pass without a delivery.
  reading.AccumulateChanges(true);
  EXPECT_FALSE(reading.AccumulatingChanges());
  reading.AddChange(nullptr, kChangeDisplay);
  reading.AccumulateChanges(false);
  EXPECT_TRUE(view_.deliveries.empty());
  EXPECT_EQ(reading.GetFile().UnicodeName(), "Plans.lrm");
}

TEST_F(HypertextTest, NotesAreFoundByNumberAndCreator) {
  Node* ann = FromRecord(5, "ann", "from Ann");
  Node* bob = FromRecord(5, "bob", "from Bob");
  // Both notes carry number 5, so the number alone is ambiguous and either note is a right answer.
  // The creator settles it.
  Node* either = model_.FindNode(5);
  EXPECT_TRUE(either == ann || either == bob);
  EXPECT_EQ(model_.FindNode(5, "ann"), ann);
  EXPECT_EQ(model_.FindNode(5, "bob"), bob);
  EXPECT_EQ(model_.FindNode(5, "cy"), nullptr);
  EXPECT_EQ(model_.FindNode(6), nullptr);
  // Removing one of two notes with the same number must drop that note alone: bob still answers to
  // 5.
  model_.RemoveNode(ann);
  EXPECT_EQ(model_.FindNode(5), bob);
  EXPECT_EQ(model_.FindNode(5, "ann"), nullptr);
}

TEST_F(HypertextTest, ANameFindsTheFirstNoteInOutlineOrder) {
  Node* a = Add(Root(), "A");
  Node* later = Add(Root(), "dup");
  Node* inside = Add(a, "dup");
  // Outline order goes down before it goes on: A, then the dup inside A, then the dup beside A.
  // The inner note was made last but is met first.
  EXPECT_EQ(model_.FindNodeNamed("dup"), inside);
  EXPECT_EQ(model_.FindNodeNamed("A"), a);
  EXPECT_EQ(model_.FindNodeNamed("missing"), nullptr);
  // An unnamed note has no name to be found by.
  Add(Root(), "");
  EXPECT_EQ(model_.FindNodeNamed(""), nullptr);

  // Renaming the first match uncovers the next note with the old name.
  inside->SetName("other");
  EXPECT_EQ(model_.FindNodeNamed("dup"), later);
  EXPECT_EQ(model_.FindNodeNamed("other"), inside);
}

TEST_F(HypertextTest, ARenamedNoteIsFoundUnderItsNewNameOnly) {
  Node* note = Add(Root(), "before");
  // A lookup is answered before the rename, so a remembered answer that was not renewed would show
  // up below as a stale one.
  EXPECT_EQ(model_.FindNodeNamed("before"), note);
  note->SetName("after");
  EXPECT_EQ(model_.FindNodeNamed("after"), note);
  EXPECT_EQ(model_.FindNodeNamed("before"), nullptr);
  // A note added after names have been looked up must be found as well.
  Node* added = Add(Root(), "added");
  EXPECT_EQ(model_.FindNodeNamed("added"), added);
}

// As action code writes $Name, and through an alias, which has no name of its own.
TEST(HypertextNamesTest, ANameWrittenThroughTheAttributeIsFoundAtOnce) {
  NoteWorld world;
  CNode& note = world.Make("before");
  AliasNode& alias = world.MakeAlias(note);
  const Attribute* name = world.Get("Name");
  EXPECT_EQ(world.model.FindNodeNamed("before"), &note);
  name->Set(&note, Value::ForString("after"));
  EXPECT_EQ(world.model.FindNodeNamed("after"), &note);
  EXPECT_EQ(world.model.FindNodeNamed("before"), nullptr);
  // A name set on the alias lands on its original, so the lookup for the new name returns the
  // original and its previous name is gone.
  name->Set(&alias, Value::ForString("again"));
  EXPECT_EQ(world.model.FindNodeNamed("again"), &note);
  EXPECT_EQ(world.model.FindNodeNamed("after"), nullptr);
}

TEST_F(HypertextTest, AnAliasIsNeverFoundByNameButTheRootsNameIsNot) {
  // Aliases are notes of the program's own documents.
  NoteWorld world;
  CNode& original = world.Make("target");
  AliasNode* alias = AliasNode::CreateFor(&original, world.Root(), nullptr, 0, 0, false);
  // The alias stands first in the outline, ahead of its original. A search that took the first
  // matching name without passing over aliases would return the wrong note here.
  ASSERT_EQ(world.Root()->Son(), alias);
  EXPECT_EQ(alias->Name(), "target");
  EXPECT_EQ(world.model.FindNodeNamed("target"), &original);

  world.Root()->SetName("Plans");
  // The root is passed over even when no other note has the name. Once a note below it is called
  // the same, that note is found.
  EXPECT_EQ(world.model.FindNodeNamed("Plans"), nullptr);
  CNode& plans = world.Make("Plans", &original);
  EXPECT_EQ(world.model.FindNodeNamed("Plans"), &plans);
}

TEST_F(HypertextTest, AHiddenNoteLeavesTheRegistryAndTheNames) {
  Node* note = Add(Root(), "gone");
  Hide(note);
  EXPECT_FALSE(model_.HasNode(note));
  EXPECT_EQ(model_.FindNode(note->GetQuennscapeID()), nullptr);
  EXPECT_EQ(model_.FindNodeNamed("gone"), nullptr);
  // Hiding also tells the document which note is going.
  EXPECT_EQ(document_.calls.front(), "Deleting gone");
  // Shown again where it was, as undoing the deletion does.
  Root()->AddSon(hidden_.back().release());
  note->Hide(false);
  EXPECT_TRUE(model_.HasNode(note));
  EXPECT_EQ(model_.FindNodeNamed("gone"), note);
}

TEST_F(HypertextTest, PathsAreResolvedFromTheRoot) {
  Node* projects = Add(Root(), "Projects");
  Node* plan = Add(projects, "Plan");
  Add(Root(), "Plan");
  // Each part of the path is looked for among the sons of the note before it: Projects under the
  // root, then Plan under Projects. The Plan directly under the root is no candidate.
  EXPECT_EQ(HTPath("/Projects/Plan").Get(Root()), plan);
  // The note exists at this path but is not marked as a template, and both are needed for a yes.
  EXPECT_FALSE(model_.TemplateNoteExists("/Projects/Plan"));
  plan->Set("IsTemplate", Value::ForBoolean(true));
  EXPECT_TRUE(model_.TemplateNoteExists("/Projects/Plan"));
  EXPECT_FALSE(model_.TemplateNoteExists("/Projects/Missing"));
}

TEST_F(HypertextTest, RemovingANoteForgetsItEverywhere) {
  Node* keep = Add(Root(), "keep");
  Node* note = Add(Root(), "leaving");
  model_.GetHistory().Remember(note);
  model_.GetHistory().Remember(keep);
  // Three notes at this point: the root, keep and leaving. Removing one must bring both the
  // model's count and the header's to two.
  const std::size_t before = model_.CellCount();
  EXPECT_EQ(model_.GetQuennscapeHeader().CellCount(), before);
  {
    StChanges batch(&model_);
    model_.Changed(note, kChangeText);
    model_.Changed(keep, kChangeDisplay);
    // The notice for this note is already pending when it is removed. It has to be dropped with
    // the note, or the view would be told about one that the model no longer knows.
    model_.RemoveNode(note);
  }
  EXPECT_FALSE(model_.HasNode(note));
  // Removal takes the note out of the registry without destroying it, so its number can still be
  // read here.
  EXPECT_EQ(model_.FindNode(note->GetQuennscapeID()), nullptr);
  EXPECT_FALSE(model_.GetHistory().HasRead(note));
  EXPECT_TRUE(model_.GetHistory().HasRead(keep));
  EXPECT_EQ(model_.CellCount(), before - 1);
  EXPECT_EQ(model_.GetQuennscapeHeader().CellCount(), before - 1);
  // The display change of keep is mask 0x1. The text change of the removed note is absent from the
  // batch.
  EXPECT_EQ(view_.deliveries, (Deliveries{{"keep 0x1"}}));
  EXPECT_EQ(document_.calls, std::vector<std::string>{"RemoveFromRules leaving"});
  // A null note is refused with a Failure, while a note that is merely not registered is let pass,
  // as a later test shows.
  EXPECT_THROW(model_.RemoveNode(nullptr), Failure);
}

TEST_F(HypertextTest, HiddenNotesAreCountedAmongTheRegistered) {
  Node* a = Add(Root(), "a");
  Add(Root(), "b");
  // Hidden in place, as the notes of a hidden subtree are, and listed again.
  a->DoHide(true);
  model_.AddNode(a);
  // The root, a and b make three. The hidden note is part of this total and is also counted
  // separately below.
  EXPECT_EQ(model_.CellCount(), 3u);
  EXPECT_EQ(model_.HiddenCellCount(), 1u);
  EXPECT_EQ(model_.GetAllNodes().size(), 3u);
  // Both accessors return a reference to the same vector, so neither makes a copy.
  EXPECT_EQ(&model_.GetAllNodesFast(), &model_.GetAllNodes());
}

TEST_F(HypertextTest, ANoteIsRegisteredOnceAndLeavesFromAnyPlace) {
  Node* a = Add(Root(), "a");
  Node* b = Add(Root(), "b");
  Node* c = Add(Root(), "c");
  // The note is registered already, so this must not list it a second time. The order of the list
  // is the order of registration.
  model_.AddNode(b);
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({Root(), a, b, c}));
  // Taking a note from the middle keeps the others in order.
  model_.RemoveNode(b);
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({Root(), a, c}));
  EXPECT_FALSE(model_.HasNode(b));
  // Removing a note that is not registered does nothing. Registering it again afterwards puts it
  // at the end, not back in its former place.
  model_.RemoveNode(b);
  model_.AddNode(b);
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({Root(), a, c, b}));
}

TEST_F(HypertextTest, NotesAreMadeThroughTheFactory) {
  Node* first = Add(Root(), "first");
  Node* made = model_.MakeNode("second", Root(), first, 10.5, 3.25);
  EXPECT_EQ(made->Name(), "second");
  EXPECT_EQ(first->Brother(), made);
  EXPECT_TRUE(model_.HasNode(made));
  std::unique_ptr<Node> loose = model_.MakeNode();
  Node* gone = loose.get();
  // A note is registered from its making, even with no father, and its destruction takes it out
  // again.
  EXPECT_TRUE(model_.HasNode(gone));
  EXPECT_EQ(loose->Father(), nullptr);
  loose.reset();
  // The pointer now serves as a mere key. HasNode has to answer from the address without reading
  // the destroyed note.
  EXPECT_FALSE(model_.HasNode(gone));

  QnsCellStruct record;
  record.id = 44;
  record.creator = "quenn";
  record.name = "From the old file";
  std::unique_ptr<Node> old = model_.MakeNode(record);
  EXPECT_EQ(model_.FindNode(44, "quenn"), old.get());
}

TEST_F(HypertextTest, ANewRootReplacesAndDestroysTheOldTree) {
  Node* oldRoot = Root();
  Node* child = Add(oldRoot, "child");
  std::unique_ptr<Node> made = model_.MakeNode();
  Node* newRoot = made.get();
  // The model takes ownership of the new root. The notes of the old tree leave the registry as
  // they are destroyed, so the new root is the one entry left, and the old pointers below are
  // compared as addresses.
  model_.SetRoot(std::move(made));
  EXPECT_EQ(Root(), newRoot);
  EXPECT_FALSE(model_.HasNode(oldRoot));
  EXPECT_FALSE(model_.HasNode(child));
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({newRoot}));
}

TEST_F(HypertextTest, TextSearchSkipsTheRootAndHonoursKeywordAndCase) {
  model_.Attributes()->CreateBasicAttribute("Flag", "User", true, Value::kBoolean);
  Root()->SetText("Apples in the root");
  Node* a = Add(Root(), "a");
  Node* b = Add(Root(), "b");
  Node* c = Add(Root(), "c");
  a->SetText("Red apples");
  b->SetText("green APPLES");
  b->SetBoolean("Flag", true);

  NodeVector all;
  // An empty text matches every note below the root, c included, which has no text of its own. The
  // root is left out although it has text.
  EXPECT_EQ(model_.Find("", nullptr, false, all), 3u);
  EXPECT_EQ(all, NodeVector({a, b, c}));

  NodeVector exact;
  // The third argument asks for an exact match of case, so "Red apples" is found and "green
  // APPLES" is not.
  EXPECT_EQ(model_.Find("apples", nullptr, true, exact), 1u);
  EXPECT_EQ(exact, NodeVector({a}));

  NodeVector flagged;
  // Without regard to case both a and b contain the word, but b alone carries the keyword.
  EXPECT_EQ(model_.Find("apples", model_.GetAttribute("Flag"), false, flagged), 1u);
  EXPECT_EQ(flagged, NodeVector({b}));
}

TEST_F(HypertextTest, TemplatesAndPrototypesAreFoundInTheTree) {
  // Aliases and prototypes are notes of the program's own documents.
  NoteWorld world;
  Hypertext& model = world.model;
  EXPECT_FALSE(model.UsingPrototypes());
  CNode& plain = world.Make("plain");
  CNode& used = world.Make("template");
  CNode& prototype = world.Make("prototype template");
  CNode& hidden = world.Make("hidden template", &plain);
  for (CNode* note : {&used, &prototype, &hidden}) note->SetBoolean("IsTemplate", true);
  AliasNode& alias = world.MakeAlias(used);
  prototype.SetBoolean("IsPrototype", true);
  // Hidden in place, as the notes of a hidden subtree are.
  hidden.DoHide(true);
  ASSERT_TRUE(alias.IsTemplate());
  // Four notes are templates at this point. The alias, the prototype and the hidden note are left
  // out, so the original remains as the single result.
  EXPECT_EQ(model.GetTemplateNodes(), NodeVector({&used}));
  EXPECT_TRUE(model.UsingPrototypes());

  // Without the mark, and with no note that has a prototype, the model counts as using none.
  prototype.Remove("IsPrototype");
  EXPECT_FALSE(model.UsingPrototypes());
  // One note with a prototype is enough for a yes, although the prototype itself is no longer
  // marked.
  plain.SetPrototype(&prototype, false);
  EXPECT_EQ(plain.GetPrototype(), &prototype);
  EXPECT_TRUE(model.UsingPrototypes());
}

TEST_F(HypertextTest, NoticesForANoteMergeIntoOneDeliveryPerOutermostBatch) {
  Node* note = Add(Root(), "note");
  Node* other = Add(Root(), "other");
  {
    StChanges outer(&model_);
    model_.Changed(note, kChangeDisplay);
    {
      StChanges inner(&model_);
      model_.Changed(note, kChangeText);
      model_.Changed(other, kChangeDisplay);
    }
    // The end of the inner batch delivers nothing, since the outer one is still open.
    EXPECT_TRUE(view_.deliveries.empty());
    model_.Changed(note, kChangeDisplay);
  }
  ASSERT_EQ(view_.deliveries.size(), 1u);
  std::vector<std::string> told = view_.deliveries.front();
  // The order of notes within a delivery is not part of what is promised, so the entries are
  // sorted before they are compared.
  std::sort(told.begin(), told.end());
  // The masks are joined bit by bit: display 0x1 and text 0x4 give 0x5 for note, and the repeated
  // display change adds nothing.
  EXPECT_EQ(told, (std::vector<std::string>{"note 0x5", "other 0x1"}));
  EXPECT_TRUE(document_.modified);
  EXPECT_TRUE(model_.Changes()->empty());

  // Outside a batch a notice is delivered at once, by itself.
  model_.Changed(note, kChangeText);
  EXPECT_EQ(view_.deliveries.size(), 2u);
  EXPECT_EQ(view_.deliveries.back(), std::vector<std::string>{"note 0x4"});
}

TEST_F(HypertextTest, HeldNoticesWaitAndIgnoredOnesAreLost) {
  Node* note = Add(Root(), "note");
  {
    StHoldChanges hold(&model_);
    model_.Changed(note, kChangeDisplay);
  }
  // The end of the hold does not deliver by itself. The display notice stays pending until another
  // change sets off a delivery.
  EXPECT_TRUE(view_.deliveries.empty());
  {
    StIgnoreChanges ignore(&model_);
    model_.Changed(note, kChangeText);
  }
  EXPECT_TRUE(view_.deliveries.empty());
  model_.Changed(note, kChangeSound);
  // The held display change 0x1 goes out together with the sound change 0x80, which makes 0x81.
  // The ignored text change 0x4 is missing from the mask.
  EXPECT_EQ(view_.deliveries, (Deliveries{{"note 0x81"}}));
}

TEST_F(HypertextTest, AViewRaisingANoticeWhileToldCausesNoSecondDelivery) {
  Node* note = Add(Root(), "note");
  // The view answers each telling with another change. That notice must neither start a second
  // delivery nor stay pending after the first.
  view_.whenTold = [&] { model_.Changed(note, kChangeDisplay); };
  model_.Changed(note, kChangeText);
  EXPECT_EQ(view_.deliveries, (Deliveries{{"note 0x4"}}));
  EXPECT_TRUE(model_.Changes()->empty());
}

TEST_F(HypertextTest, ASelectionAloneDoesNotModifyTheDocument) {
  Node* note = Add(Root(), "note");
  model_.Changed(note, kChangeSelection);
  EXPECT_FALSE(document_.modified);
  // A selection combined with a display change does count as a modification.
  model_.Changed(note, kChangeSelection | kChangeDisplay);
  EXPECT_TRUE(document_.modified);
  EXPECT_TRUE(model_.IsModified());
}

TEST_F(HypertextTest, AClosingDocumentDeliversWhatIsPendingAndNothingMore) {
  Node* note = Add(Root(), "note");
  model_.HoldChanges(true);
  model_.Changed(note, kChangeDisplay);
  // The notice is still pending after the hold ends, so it is DoClose that sends it out.
  model_.HoldChanges(false);
  model_.DoClose();
  EXPECT_EQ(view_.deliveries, (Deliveries{{"note 0x1"}}));
  // Closing leaves the model ignoring changes, which is why the text change below never reaches
  // the view.
  EXPECT_TRUE(model_.IgnoringChanges());
  model_.Changed(note, kChangeText);
  EXPECT_EQ(view_.deliveries.size(), 1u);
}

TEST_F(HypertextTest, ScriptAndBrowserGuardsRestoreTheirFlags) {
  {
    StInhibitScripts scripts(&model_);
    StInhibitBrowser browser(&model_);
    EXPECT_FALSE(model_.AllowScripts());
    EXPECT_FALSE(model_.AllowBrowser());
    {
      // A nested guard must put back the flag it found. If its destructor simply switched scripts
      // on, they would run while the outer guard is still in force.
      StInhibitScripts again(&model_);
      EXPECT_FALSE(model_.AllowScripts());
    }
    EXPECT_FALSE(model_.AllowScripts());
  }
  EXPECT_TRUE(model_.AllowScripts());
  EXPECT_TRUE(model_.AllowBrowser());
  // These two guards accept a null model and do nothing, whereas the layout guard refuses one with
  // a Failure.
  StInhibitScripts noScripts(nullptr);
  StInhibitBrowser noBrowser(nullptr);
}

TEST_F(HypertextTest, OnlyTheOutermostLayoutGuardLaysOutWhatWasPutOff) {
  {
    // Layout is off for as long as this guard lives, and its destructor switches it on again.
    StLayoutEnabled outer(&model_);
    {
      StLayoutEnabled inner(&model_);
      EXPECT_FALSE(model_.GetLayoutIsEnabled());
    }
    EXPECT_FALSE(model_.GetLayoutIsEnabled());
    EXPECT_TRUE(document_.calls.empty());
  }
  EXPECT_TRUE(model_.GetLayoutIsEnabled());
  // There are two guards but one request: the inner one found layout off already and so leaves the
  // deferred layouts to the outer one.
  EXPECT_EQ(document_.calls, std::vector<std::string>{"DoDeferredLayouts"});
  EXPECT_THROW(StLayoutEnabled(nullptr), Failure);
}

// The deferred layouts run in the guard's destructor: a failure there is
// reported, and the flag is back on.
TEST_F(HypertextTest, AFailingDeferredLayoutIsReportedAndNeverLeavesTheGuard) {
  struct FailingLayouts : Hypertext {
    using Hypertext::Hypertext;
    // Stands in for a layout that goes wrong while the guard is being destroyed.
    void DoDeferredLayouts() override { throw Failure::Code(kNilPointer, "layout failed"); }
  };
  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  FailingLayouts model(&document_);
  // Destructors are noexcept by default, so an exception that left the guard would end the whole
  // program and not just fail this check. The guard has to catch it and turn it into a warning.
  EXPECT_NO_THROW({ StLayoutEnabled guard(&model); });
  EXPECT_TRUE(model.GetLayoutIsEnabled());
  ASSERT_EQ(dialogs->Warnings().size(), 1u);
  EXPECT_NE(dialogs->Warnings()[0].find("layout failed"), std::string::npos);
}

TEST_F(HypertextTest, TheRootIsNamedAfterTheFile) {
  struct Case {
    const char* file;
    const char* root;
  };
  // The order of the cases matters. The last extension alone is cut, so "Plans.v2.lrm" gives
  // "Plans.v2". A name such as ".hidden" leaves the root as it was, which is why the third case
  // expects the "Journal" set by the second.
  for (const Case& c : {Case{"/tmp/Plans.v2.lrm", "Plans.v2"}, Case{"/tmp/Journal", "Journal"},
                        Case{"/tmp/.hidden", "Journal"}}) {
    model_.SetSpecifier(c.file);
    EXPECT_EQ(Root()->Name(), c.root) << c.file;
    EXPECT_EQ(model_.GetSpecifier(), std::filesystem::path(c.file));
  }
  model_.SetFile(std::make_unique<SFile>(SFile::At("/tmp/Other.lrm")));
  // SetFile changes the file without renaming the root, unlike SetSpecifier.
  EXPECT_EQ(Root()->Name(), "Journal");
  EXPECT_EQ(model_.GetFile().UnicodeName(), "Other.lrm");
}

TEST_F(HypertextTest, AnUntitledDocumentRenamesFileAndRoot) {
  model_.SetSpecifier("/tmp/Plans.lrm");
  model_.BeUntitled();
  // The folder is kept and the file's name is replaced; the root follows the new name.
  EXPECT_EQ(model_.GetSpecifier(), std::filesystem::path("/tmp/untitled.lrm"));
  EXPECT_EQ(Root()->Name(), "untitled");
  // This has to be in place before the model without a document is constructed, because its root
  // is made with these preferences. BeUntitled still fails afterwards, for want of a document.
  ApplicationPrefs application;
  Hypertext withoutDocument(nullptr);
  EXPECT_THROW(withoutDocument.BeUntitled(), Failure);
}

TEST_F(HypertextTest, PreferencesAreTheDocumentsOrTheApplications) {
  document_.prefs.values["AutomaticBackup"] = "true";
  EXPECT_EQ(&model_.GetPreferences(), &document_.prefs);
  EXPECT_TRUE(model_.HasAutomaticBackup());

  // A model without a document makes its root with the application's.
  std::optional<Hypertext> alone;
  {
    ApplicationPrefs application;
    alone.emplace(nullptr);
    EXPECT_EQ(&alone->GetPreferences(), &application.prefs);
    EXPECT_FALSE(alone->HasAutomaticBackup());
  }
  EXPECT_THROW(alone->GetPreferences(), Failure);
}

TEST_F(HypertextTest, RequestsForTheDocumentAreForwarded) {
  EXPECT_TRUE(model_.CanEdit());
  EXPECT_EQ(model_.DefaultNodeName(), "new note");
  EXPECT_EQ(model_.GetDocumentTitle(), "Plans.lrm");
  model_.RedrawAllViews();
  model_.ValidateViews();
  model_.Inscribed(Root(), &view_);
  model_.KeyPressed();
  model_.UpdateAgentsNow();
  // Settle does not empty calls, so the requests made above are still there for the comparison
  // below.
  Node* note = Add(Root(), "note");
  model_.IsBeingHidden(note);
  // The document's names for the requests differ from the model's in places: ValidateViews arrives
  // as ValidateMe, and Inscribed as UpdateAfterInscribe.
  EXPECT_EQ(document_.calls,
            (std::vector<std::string>{"RedrawAllViews", "ValidateMe", "UpdateAfterInscribe",
                                      "KeyPressed", "UpdateAgents all", "Deleting note"}));
  EXPECT_TRUE(model_.HasView(&view_));
}

TEST_F(HypertextTest, AModelWithoutADocumentAnswersWhatItCan) {
  ApplicationPrefs application;
  Hypertext alone(nullptr);
  // Questions that need the document's own answer throw. Those with a natural answer return false,
  // and the requests below pass without effect.
  EXPECT_THROW(alone.CanEdit(), Failure);
  EXPECT_THROW(alone.DefaultNodeName(), Failure);
  EXPECT_FALSE(alone.IsModified());
  EXPECT_FALSE(alone.HasView(&view_));
  alone.SetModified(true);
  alone.RedrawAllViews();
  alone.DoDeferredLayouts();
  alone.UpdateAgentsNow();
  alone.Changed(alone.Root(), kChangeDisplay);
  EXPECT_TRUE(view_.deliveries.empty());
}

TEST_F(HypertextTest, ANewSelectionPolicyReplacesTheOneInPlace) {
  Node* note = Add(Root(), "note");
  model_.Selection()->SetSelection(note, false);
  EXPECT_EQ(model_.Selection()->GetSelectedCell(), note);

  auto made = std::make_unique<QuennscapeSelectionPolicy>(&model_);
  // The raw pointer is taken before the move, since the model owns the policy afterwards.
  QuennscapeSelectionPolicy* single = made.get();
  model_.SetSelectionPolicy(std::move(made));
  EXPECT_EQ(model_.Selection(), single);
  // The selection is not carried over: a new policy starts with nothing selected.
  EXPECT_EQ(single->GetSelectedCell(), nullptr);
  EXPECT_EQ(single->GetDocument(), &document_);
}

TEST_F(HypertextTest, TheHeaderStartsWithTheEarlierProductsValues) {
  Add(Root(), "note");
  const QnsHeader& header = model_.GetQuennscapeHeader();
  // The offset is in bytes from the start of the header, and the width is in bits and chooses the
  // accessor used in the loop.
  struct Field {
    std::size_t offset;
    int width;
    std::uint32_t value;
  };
  for (const Field& f :
       {Field{0, 16, 70}, Field{2, 8, 0}, Field{10, 16, 2}, Field{12, 16, 0}, Field{14, 16, 0},
        Field{16, 16, 4096}, Field{22, 16, 4096}, Field{24, 32, 200}, Field{80, 16, 1},
        Field{84, 16, 99}, Field{86, 16, 148}, Field{88, 16, 374}, Field{92, 32, 62260},
        Field{96, 32, 0}, Field{100, 32, 0}}) {
    const std::uint32_t read = f.width == 8    ? header.U8(f.offset)
                               : f.width == 16 ? header.U16(f.offset)
                                               : header.U32(f.offset);
    EXPECT_EQ(read, f.value) << "offset " << f.offset;
  }
  EXPECT_EQ(header.Write().size(), QnsHeader::kSize);
  // Least significant byte first: a header of the other order is not the product's.
  EXPECT_EQ(header.Write()[0], 70);
  EXPECT_EQ(header.Write()[1], 0);
  EXPECT_THROW(header.U16(107), Failure);

  QnsHeader crowded;
  crowded.SetCellCount(70000);
  // 70000 does not fit in 16 bits. The count is held at the largest value, 65535; plain truncation
  // would give 70000 - 65536 = 4464, a number that looks plausible but is wrong.
  EXPECT_EQ(crowded.CellCount(), 65535);
}

TEST_F(HypertextTest, LinksAreCountedAndTheHeaderKeepsTheirNumber) {
  Node* from = Add(Root(), "from");
  Node* to = Add(Root(), "to");
  Node* gone = Add(Root(), "gone");
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.name = "next";
  // The link manager owns the link, and the returned pointer is kept to ask about it and delete
  // it. The record is then reused with another destination for the second link.
  Link* link = model_.Links()->Add(model_.CreateLink(record));
  record.dest = gone;
  model_.Links()->Add(model_.CreateLink(record));
  Hide(gone);
  // Hiding a note does not remove its links. Both are still counted, and the one that ends at the
  // hidden note is also counted as hidden.
  EXPECT_EQ(model_.LinkCount(), 2u);
  EXPECT_EQ(model_.HiddenLinkCount(), 1u);
  EXPECT_TRUE(model_.HasLink(link));
  EXPECT_FALSE(model_.HasLink(nullptr));
  EXPECT_EQ(model_.GetQuennscapeHeader().LinkCount(), 2);
  model_.Links()->Delete(link);
  EXPECT_EQ(model_.LinkCount(), 1u);
  QnsHeader header;
  model_.UpdateHeader(header);
  // The remaining link is the one to the hidden note, and the header counts it too. Its three
  // notes are the root, from and to, as the hidden note has left the registry.
  EXPECT_EQ(header.LinkCount(), 1);
  EXPECT_EQ(header.CellCount(), 3);
}

TEST_F(HypertextTest, NamesAreAskedThroughTheQuestions) {
  ScopedInstall<ScriptedQuestions> questions;
  questions->AnswerName("Plans");
  questions->AnswerName(std::nullopt);
  std::string name = "untitled";
  EXPECT_TRUE(model_.AskForName(name));
  EXPECT_EQ(name, "Plans");
  // No answer means the user cancelled, and the name passed in must stay as it was.
  EXPECT_FALSE(model_.AskForName(name));
  EXPECT_EQ(name, "Plans");
  // The string passed in is also the proposal, so the second question offers the name given in
  // answer to the first.
  EXPECT_EQ(questions->AskedQuestions().back(), (ScriptedQuestions::Asked{"AskForName", "Plans"}));
}

// Sets up a container with one child and a leaf, with answers to questions scripted and edits
// recorded. A recorded edit is not carried out, so the notes stay in the tree and the same one can
// be deleted again within a test.
class DeletionTest : public HypertextTest {
 protected:
  void SetUp() override {
    HypertextTest::SetUp();
    // With this value the question is asked for a note with children and not for a leaf.
    document_.prefs.values["AskToDelete"] = "2";
    container_ = Add(Root(), "container");
    Add(container_, "inside");
    leaf_ = Add(Root(), "leaf");
  }

  ScopedInstall<ScriptedQuestions> questions_;
  ScopedInstall<FakeEditingActions> editing_;
  Node* container_ = nullptr;
  Node* leaf_ = nullptr;
};

TEST_F(DeletionTest, NotesWithChildrenAreDeletedOnlyWhenTheUserAgrees) {
  model_.AttemptToDelete(leaf_);
  EXPECT_TRUE(questions_->AskedQuestions().empty());

  // The first value is the user's consent, the second the wish not to be asked again. Without
  // consent the wish is not honoured either: no edit is added, and calls is still empty at the
  // end.
  questions_->AnswerDelete({false, true});
  model_.AttemptToDelete(container_);
  EXPECT_EQ(questions_->AskedQuestions().back(),
            (ScriptedQuestions::Asked{"AskToDelete", "container"}));
  EXPECT_EQ(editing_->edits, std::vector<std::string>{"DeleteNode leaf"});

  questions_->AnswerDelete({true, false});
  model_.AttemptToDelete(container_);
  EXPECT_EQ(editing_->edits.back(), "DeleteNode container");
  EXPECT_TRUE(document_.calls.empty());
}

TEST_F(DeletionTest, TheUserMaySwitchTheQuestionOff) {
  questions_->AnswerDelete({true, true});
  model_.AttemptToDelete(container_);
  EXPECT_EQ(document_.calls, std::vector<std::string>{"DontAskToDelete"});
  // A single answer was scripted. The second attempt must go through without a question, so the
  // edits grow to two while the questions stay at one.
  model_.AttemptToDelete(container_);
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_EQ(editing_->edits.size(), 2u);
}

TEST_F(DeletionTest, TheRootAndReadOnlyDocumentsAreNeverDeletedFrom) {
  document_.prefs.values["AskToDelete"] = "3";
  // These requests are turned down before the question is reached, so neither a question nor an
  // edit may be recorded.
  model_.AttemptToDelete(Root());
  model_.AttemptToDelete(nullptr);
  document_.editable = false;
  model_.AttemptToDelete(leaf_);
  EXPECT_TRUE(questions_->AskedQuestions().empty());
  EXPECT_TRUE(editing_->edits.empty());
}

TEST_F(DeletionTest, ABusyDocumentDeletesNothing) {
  {
    StBusyDocument busy(&model_);
    model_.AttemptToDelete(leaf_);
  }
  EXPECT_TRUE(editing_->edits.empty());
  // The same request is made again once the guard is gone, which shows that the busy state was
  // what held it back.
  model_.AttemptToDelete(leaf_);
  EXPECT_EQ(editing_->edits, std::vector<std::string>{"DeleteNode leaf"});
}

TEST_F(DeletionTest, TheSelectedNoteIsTheOneDeletedWithoutANote) {
  // With nothing selected there is no note to delete, so this leaves no edit behind.
  model_.AttemptToDelete();
  model_.Selection()->SetSelection(leaf_, false);
  model_.AttemptToDelete();
  EXPECT_EQ(editing_->edits, std::vector<std::string>{"DeleteNode leaf"});
}

TEST_F(DeletionTest, ACopyGoesRightAfterTheNoteOrTheSelectedNote) {
  model_.Duplicate(container_->Son());
  // With no note given and none selected, nothing is copied. That is why three calls leave two
  // edits.
  model_.Duplicate();
  model_.Selection()->SetSelection(leaf_, false);
  model_.Duplicate();
  EXPECT_EQ(editing_->edits,
            (std::vector<std::string>{"DuplicateNode inside under container after inside",
                                      "DuplicateNode leaf under " + Root()->Name() + " after leaf"}));
}

TEST_F(DeletionTest, TheRootAndReadOnlyDocumentsAreNeverCopiedFrom) {
  model_.Duplicate(Root());
  model_.Duplicate(nullptr);
  document_.editable = false;
  model_.Duplicate(leaf_);
  EXPECT_TRUE(editing_->edits.empty());
}

class AgentListener : public ModelListener {
 public:
  std::vector<std::string> heard;
  void ListenToMessage(long message, const void* data) override {
    // The data is taken to be a std::string without a check, so whatever message reaches this
    // listener must carry one. Number and text are joined to let one comparison cover both.
    heard.push_back(std::to_string(message) + " " + *static_cast<const std::string*>(data));
  }
};

TEST_F(HypertextTest, TheRunningAgentIsAnnounced) {
  AgentListener listener;
  model_.AddListener(&listener);
  Node* agent = Add(Root(), "Tasks");
  model_.CurrentAgent(agent);
  EXPECT_EQ(model_.CurrentAgent(), agent);
  model_.CurrentAgent(nullptr);
  // The end of an agent's run is announced as well, with an empty name after the same message
  // number.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"4030 Tasks", "4030 "}));
  model_.CurrentAdornment(agent);
  EXPECT_EQ(model_.CurrentAdornment(), agent);
}

TEST_F(HypertextTest, TheBaseModelKeepsItsMacrosAsTheyAre) {
  // The base model reports success yet stores nothing: the macro reads as empty afterwards, and
  // deleting it has no effect.
  EXPECT_TRUE(model_.SetMacro("greet", "Hello ^1^"));
  EXPECT_EQ(model_.GetMacro("greet"), "");
  model_.DeleteMacro("greet");
  EXPECT_TRUE(model_.GetMacros().empty());
  MacroList copy = model_.GetMacros();
  copy["greet"] = "Hello";
  EXPECT_TRUE(model_.GetMacros().empty());
}

// The earlier product's attribute set, which every base model registers.
TEST_F(HypertextTest, TheBaseModelRegistersTheEarlierProductsAttributes) {
  std::vector<std::string> topLevel;
  for (Attribute* a = model_.Attributes()->Root()->Son(); a != nullptr; a = a->Brother()) {
    // Attributes that are not valid are left out of the comparison.
    if (a->IsValid()) topLevel.push_back(a->Name());
  }
  EXPECT_EQ(topLevel, (std::vector<std::string>{"Quennscape", "System", "User"}));
  std::vector<std::string> system;
  for (Attribute* a = model_.GetAttribute("System")->Son(); a != nullptr; a = a->Brother()) {
    system.push_back(a->Name());
    // Among the attributes of this group, the ones that hold colours are editable and the others
    // are not.
    EXPECT_EQ(a->IsEditable(), a->GetType() == Value::kColor) << a->Name();
  }
  EXPECT_EQ(system.size(), 11u);
  EXPECT_TRUE(model_.HasAttribute("Name"));
  // GetAttribute finds this group, as the walk above relies on, yet HasAttribute does not count it
  // as an attribute.
  EXPECT_FALSE(model_.HasAttribute("System"));
  EXPECT_FALSE(model_.HasAttribute("Missing"));
  EXPECT_EQ(model_.GetNameAttribute(), model_.GetAttribute("Name"));
  EXPECT_EQ(model_.GetAttribute(Node::kEntryScript)->Father()->Name(), "System");

  AttributeBundle colors;
  EXPECT_EQ(model_.GetQuennscapeAttributes(colors), 7u);
  EXPECT_EQ(model_.KeywordCount(), 7u);
  EXPECT_EQ(model_.FindQuennscapeColorAttribute(PColor(QuennscapeColor::green)),
            model_.GetAttribute("green"));
  // A colour that belongs to none of the keywords gives null, not the nearest one.
  EXPECT_EQ(model_.FindQuennscapeColorAttribute(PColor(1, 2, 3)), nullptr);
}

TEST_F(HypertextTest, ANoteReadsAnEmptyNameAndTheTitleColoursFromThePreferences) {
  // The preference is written after the model has registered its attributes, so the colour cannot
  // be one fixed at registration.
  document_.prefs.values["TitleForegroundColor"] = "#102030";
  std::unique_ptr<Node> made = model_.MakeNode();
  Node* note = made.get();
  // The note was never given a name, and its attribute must still yield a value that reads as
  // empty text.
  EXPECT_EQ(model_.GetAttribute("Name")->ValueFor(note)->AsString(), "");
  EXPECT_EQ(model_.GetAttribute("TitleForegroundColor")->ValueFor(note)->AsColor(),
            PColor("#102030"));
}

TEST_F(HypertextTest, TheEarlierProductsColoursExcludeEachOther) {
  Node* note = Add(Root(), "note");
  const Attribute* red = model_.GetAttribute("red");
  const Attribute* green = model_.GetAttribute("green");
  const Attribute* color = model_.GetAttribute("Color");
  red->Set(note, Value::ForBoolean(true));
  // Setting a colour keyword also writes the Color attribute.
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor(QuennscapeColor::red));
  green->Set(note, Value::ForBoolean(true));
  // The earlier keyword is taken off the note altogether, not set to false, so no value of its own
  // is left.
  EXPECT_EQ(red->ImmediateValue(note), nullptr);
  EXPECT_TRUE(green->ValueFor(note)->AsBoolean());
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor(QuennscapeColor::green));

  // A false value takes no keyword away, yet colours the note all the same.
  red->Set(note, Value::ForBoolean(false));
  EXPECT_TRUE(green->ValueFor(note)->AsBoolean());
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor(QuennscapeColor::red));

  green->Remove(note);
  EXPECT_EQ(green->ImmediateValue(note), nullptr);
  // Removing a colour keyword puts Color back to black, although the last colour written was red.
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor::Black());
}

}  // namespace

TEST(HypertextNotesTest, WithoutAnotherFactoryAModelsNotesAreTheProgramsOwn) {
  FakeDocumentServices document;
  Hypertext model(&document);
  Node* root = model.Root();
  // The check for null has to stop the test, because typeid of a dereferenced null pointer throws.
  ASSERT_NE(root, nullptr);
  // For a class with virtual functions, typeid of the object gives its actual class, so a note of
  // a derived class would fail here.
  EXPECT_EQ(typeid(*root), typeid(Node));
  EXPECT_TRUE(model.HasNode(root));
  Node* note = model.MakeNode("Plans", root, nullptr, 1, 2);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(typeid(*note), typeid(Node));
  EXPECT_EQ(note->Father(), root);
  EXPECT_EQ(note->Name(), "Plans");
  EXPECT_EQ(model.FindNodeNamed("Plans"), note);
}

TEST_F(HypertextTest, TheSelfCheckReachesEveryNoteOnceAndRefusesANoteMetTwice) {
  Node* first = Add(Root(), "first");
  Add(first, "inside");
  Add(Root(), "second");
  // A long run of siblings is walked without deep recursion.
  Node* last = nullptr;
  // Each sibling is placed right after the previous one. The first round passes null, which puts
  // it after the youngest son, "inside".
  for (int i = 0; i < 50000; ++i) last = Add(first, "sibling", last);
  std::unordered_set<const Node*> visited;
  model_.ValidateInternal(Root(), visited);
  // The set holds 50004 notes: the root, first, inside, second and the 50000 siblings.
  EXPECT_EQ(visited.size(), model_.CellCount());

  // The set already contains first, so the walk takes it for a note met before and fails the
  // assertion. Starting from a null note fails in the same way.
  std::unordered_set<const Node*> seen{first};
  EXPECT_EQ(CodeOf([&] { model_.ValidateInternal(Root(), seen); }), kAssertionFailed);
  EXPECT_EQ(CodeOf([&] { model_.ValidateInternal(nullptr, visited); }), kAssertionFailed);
}
