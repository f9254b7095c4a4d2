#include "model/document/Hypertext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
#include "model/links/LinkRecord.h"
#include "model/notes/HTPath.h"
#include "model/notes/History.h"
#include "model/records/QnsCellStruct.h"
#include "model/records/QuennscapeColor.h"
#include "model/records/QuennscapeSelectionPolicy.h"
#include "model/values/Value.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeEditingActions.h"
#include "support/FakeHypertext.h"
#include "support/ScopedInstall.h"
#include "support/ModelNote.h"
#include "support/NoticeView.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedQuestions.h"
#include "support/TestNode.h"

namespace {

using Deliveries = std::vector<std::vector<std::string>>;

class HypertextTest : public ::testing::Test {
 protected:
  void SetUp() override { document_.views = {&view_}; }

  // A note of the model, last under the parent (or right after `after`).
  ModelNote* Add(Node* parent, const std::string& name, Node* after = nullptr) {
    return new ModelNote(parent, name, after);
  }
  Node* Root() { return model_.Root(); }

  ScopedInstall<TestNoteFactory> factory_;
  FakeDocumentServices document_;
  NoticeView view_;
  Hypertext model_{&document_};
};

TEST(HypertextFakeTest, FirstNodeIsTheRootsEldestSon) {
  FakeHypertext document;
  EXPECT_EQ(document.FirstNode(), nullptr);
  TestNode root("root");
  document.root = &root;
  EXPECT_EQ(document.FirstNode(), nullptr);
  TestNode first("first"), second("second");
  root.AddSon(&first);
  root.AddSon(&second);
  EXPECT_EQ(document.FirstNode(), &first);
  EXPECT_EQ(document.FindNodeNamed("second"), &second);
}

TEST_F(HypertextTest, ANewModelHasOnlyItsRootAndNothingToDeliver) {
  ASSERT_NE(Root(), nullptr);
  EXPECT_EQ(model_.CellCount(), 1u);
  EXPECT_TRUE(model_.HasNode(Root()));
  EXPECT_EQ(model_.FirstNode(), nullptr);
  EXPECT_TRUE(model_.Changes()->empty());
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
  Hypertext reading(SFile::At("/tmp/Plans.lrm"), &document_);
  EXPECT_EQ(reading.Root(), nullptr);
  EXPECT_EQ(reading.FirstNode(), nullptr);
  EXPECT_EQ(reading.CellCount(), 0u);
  reading.AccumulateChanges(true);
  EXPECT_FALSE(reading.AccumulatingChanges());
  reading.AddChange(nullptr, kChangeDisplay);
  reading.AccumulateChanges(false);
  EXPECT_TRUE(view_.deliveries.empty());
  EXPECT_EQ(reading.GetFile().UnicodeName(), "Plans.lrm");
}

TEST_F(HypertextTest, NotesAreFoundByNumberAndCreator) {
  ModelNote* ann = Add(Root(), "from Ann");
  ModelNote* bob = Add(Root(), "from Bob");
  ann->SetID(5, "ann");
  bob->SetID(5, "bob");
  Node* either = model_.FindNode(5);
  EXPECT_TRUE(either == ann || either == bob);
  EXPECT_EQ(model_.FindNode(5, "ann"), ann);
  EXPECT_EQ(model_.FindNode(5, "bob"), bob);
  EXPECT_EQ(model_.FindNode(5, "cy"), nullptr);
  EXPECT_EQ(model_.FindNode(6), nullptr);
  model_.RemoveNode(ann);
  EXPECT_EQ(model_.FindNode(5), bob);
  EXPECT_EQ(model_.FindNode(5, "ann"), nullptr);
}

TEST_F(HypertextTest, ANameFindsTheFirstNoteInOutlineOrder) {
  ModelNote* a = Add(Root(), "A");
  ModelNote* later = Add(Root(), "dup");
  ModelNote* inside = Add(a, "dup");
  EXPECT_EQ(model_.FindNodeNamed("dup"), inside);
  EXPECT_EQ(model_.FindNodeNamed("A"), a);
  EXPECT_EQ(model_.FindNodeNamed("missing"), nullptr);
  // An unnamed note has no name to be found by.
  Add(Root(), "");
  EXPECT_EQ(model_.FindNodeNamed(""), nullptr);

  inside->SetName("other");
  EXPECT_EQ(model_.FindNodeNamed("dup"), later);
  EXPECT_EQ(model_.FindNodeNamed("other"), inside);
}

TEST_F(HypertextTest, NamesAreReadAgainOnlyAfterAChange) {
  ModelNote* note = Add(Root(), "before");
  EXPECT_EQ(model_.FindNodeNamed("before"), note);
  note->TestNode::SetName("after");
  EXPECT_EQ(model_.FindNodeNamed("before"), note);
  EXPECT_EQ(model_.FindNodeNamed("after"), nullptr);
  model_.Renamed(note);
  EXPECT_EQ(model_.FindNodeNamed("after"), note);
  EXPECT_EQ(model_.FindNodeNamed("before"), nullptr);
  ModelNote* added = Add(Root(), "added");
  EXPECT_EQ(model_.FindNodeNamed("added"), added);
}

TEST_F(HypertextTest, AnAliasIsNeverFoundByNameButTheRootsNameIsNot) {
  ModelNote* alias = Add(Root(), "target");
  ModelNote* original = Add(Root(), "target");
  alias->original = original;
  model_.Renamed(alias);
  EXPECT_EQ(model_.FindNodeNamed("target"), original);

  Root()->SetName("Plans");
  EXPECT_EQ(model_.FindNodeNamed("Plans"), nullptr);
  ModelNote* plans = Add(original, "Plans");
  EXPECT_EQ(model_.FindNodeNamed("Plans"), plans);
}

TEST_F(HypertextTest, AHiddenNoteLeavesTheRegistryButIsStillFoundByName) {
  ModelNote* note = Add(Root(), "gone");
  note->Hide(true);
  EXPECT_FALSE(model_.HasNode(note));
  EXPECT_EQ(model_.FindNode(note->GetQuennscapeID()), nullptr);
  EXPECT_EQ(model_.FindNodeNamed("gone"), note);
  EXPECT_EQ(document_.calls.front(), "Deleting gone");
  note->Hide(false);
  EXPECT_TRUE(model_.HasNode(note));
}

TEST_F(HypertextTest, PathsAreResolvedFromTheRoot) {
  ModelNote* projects = Add(Root(), "Projects");
  ModelNote* plan = Add(projects, "Plan");
  Add(Root(), "Plan");
  EXPECT_EQ(HTPath("/Projects/Plan").Get(Root()), plan);
  EXPECT_FALSE(model_.TemplateNoteExists("/Projects/Plan"));
  plan->values["IsTemplate"] = "true";
  EXPECT_TRUE(model_.TemplateNoteExists("/Projects/Plan"));
  EXPECT_FALSE(model_.TemplateNoteExists("/Projects/Missing"));
}

TEST_F(HypertextTest, RemovingANoteForgetsItEverywhere) {
  ModelNote* keep = Add(Root(), "keep");
  ModelNote* note = Add(Root(), "leaving");
  model_.GetHistory().Remember(note);
  model_.GetHistory().Remember(keep);
  const std::size_t before = model_.CellCount();
  EXPECT_EQ(model_.GetQuennscapeHeader().CellCount(), before);
  {
    StChanges batch(&model_);
    model_.Changed(note, kChangeText);
    model_.Changed(keep, kChangeDisplay);
    model_.RemoveNode(note);
  }
  EXPECT_FALSE(model_.HasNode(note));
  EXPECT_EQ(model_.FindNode(note->GetQuennscapeID()), nullptr);
  EXPECT_FALSE(model_.GetHistory().HasRead(note));
  EXPECT_TRUE(model_.GetHistory().HasRead(keep));
  EXPECT_EQ(model_.CellCount(), before - 1);
  EXPECT_EQ(model_.GetQuennscapeHeader().CellCount(), before - 1);
  EXPECT_EQ(view_.deliveries, (Deliveries{{"keep 0x1"}}));
  EXPECT_EQ(document_.calls, std::vector<std::string>{"RemoveFromRules leaving"});
  EXPECT_THROW(model_.RemoveNode(nullptr), Failure);
}

TEST_F(HypertextTest, HiddenNotesAreCountedAmongTheRegistered) {
  ModelNote* a = Add(Root(), "a");
  Add(Root(), "b");
  a->hidden = true;
  EXPECT_EQ(model_.CellCount(), 3u);
  EXPECT_EQ(model_.HiddenCellCount(), 1u);
  EXPECT_EQ(model_.GetAllNodes().size(), 3u);
  EXPECT_EQ(&model_.GetAllNodesFast(), &model_.GetAllNodes());
}

TEST_F(HypertextTest, ANoteIsRegisteredOnceAndLeavesFromAnyPlace) {
  ModelNote* a = Add(Root(), "a");
  ModelNote* b = Add(Root(), "b");
  ModelNote* c = Add(Root(), "c");
  model_.AddNode(b);
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({Root(), a, b, c}));
  model_.RemoveNode(b);
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({Root(), a, c}));
  EXPECT_FALSE(model_.HasNode(b));
  model_.RemoveNode(b);
  model_.AddNode(b);
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({Root(), a, c, b}));
}

TEST_F(HypertextTest, NotesAreMadeThroughTheFactory) {
  ModelNote* first = Add(Root(), "first");
  Node* made = model_.MakeNode("second", Root(), first, 10.5, 3.25);
  EXPECT_EQ(made->Name(), "second");
  EXPECT_EQ(first->Brother(), made);
  EXPECT_TRUE(model_.HasNode(made));
  std::unique_ptr<Node> loose = model_.MakeNode();
  Node* gone = loose.get();
  EXPECT_TRUE(model_.HasNode(gone));
  EXPECT_EQ(loose->Father(), nullptr);
  loose.reset();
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
  ModelNote* child = Add(oldRoot, "child");
  std::unique_ptr<Node> made = model_.MakeNode();
  Node* newRoot = made.get();
  model_.SetRoot(std::move(made));
  EXPECT_EQ(Root(), newRoot);
  EXPECT_FALSE(model_.HasNode(oldRoot));
  EXPECT_FALSE(model_.HasNode(child));
  EXPECT_EQ(model_.GetAllNodes(), NodeVector({newRoot}));
}

TEST_F(HypertextTest, TextSearchSkipsTheRootAndHonoursKeywordAndCase) {
  model_.Attributes()->CreateBasicAttribute("Flag", "User", true, Value::kBoolean);
  Root()->SetText("Apples in the root");
  ModelNote* a = Add(Root(), "a");
  ModelNote* b = Add(Root(), "b");
  ModelNote* c = Add(Root(), "c");
  a->SetText("Red apples");
  b->SetText("green APPLES");
  b->values["Flag"] = "true";

  NodeVector all;
  EXPECT_EQ(model_.Find("", nullptr, false, all), 3u);
  EXPECT_EQ(all, NodeVector({a, b, c}));

  NodeVector exact;
  EXPECT_EQ(model_.Find("apples", nullptr, true, exact), 1u);
  EXPECT_EQ(exact, NodeVector({a}));

  NodeVector flagged;
  EXPECT_EQ(model_.Find("apples", model_.GetAttribute("Flag"), false, flagged), 1u);
  EXPECT_EQ(flagged, NodeVector({b}));
}

TEST_F(HypertextTest, TemplatesAndPrototypesAreFoundInTheTree) {
  EXPECT_FALSE(model_.UsingPrototypes());
  ModelNote* plain = Add(Root(), "plain");
  ModelNote* used = Add(Root(), "template");
  ModelNote* prototype = Add(Root(), "prototype template");
  ModelNote* alias = Add(Root(), "alias");
  ModelNote* hidden = Add(plain, "hidden template");
  for (ModelNote* note : {used, prototype, alias, hidden}) note->values["IsTemplate"] = "true";
  prototype->values["IsPrototype"] = "true";
  alias->original = used;
  hidden->hidden = true;
  EXPECT_EQ(model_.GetTemplateNodes(), NodeVector({used}));
  EXPECT_TRUE(model_.UsingPrototypes());

  prototype->values.erase("IsPrototype");
  EXPECT_FALSE(model_.UsingPrototypes());
  plain->prototype = prototype;
  EXPECT_TRUE(model_.UsingPrototypes());
}

TEST_F(HypertextTest, NoticesForANoteMergeIntoOneDeliveryPerOutermostBatch) {
  ModelNote* note = Add(Root(), "note");
  ModelNote* other = Add(Root(), "other");
  {
    StChanges outer(&model_);
    model_.Changed(note, kChangeDisplay);
    {
      StChanges inner(&model_);
      model_.Changed(note, kChangeText);
      model_.Changed(other, kChangeDisplay);
    }
    EXPECT_TRUE(view_.deliveries.empty());
    model_.Changed(note, kChangeDisplay);
  }
  ASSERT_EQ(view_.deliveries.size(), 1u);
  std::vector<std::string> told = view_.deliveries.front();
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, (std::vector<std::string>{"note 0x5", "other 0x1"}));
  EXPECT_TRUE(document_.modified);
  EXPECT_TRUE(model_.Changes()->empty());

  model_.Changed(note, kChangeText);
  EXPECT_EQ(view_.deliveries.size(), 2u);
  EXPECT_EQ(view_.deliveries.back(), std::vector<std::string>{"note 0x4"});
}

TEST_F(HypertextTest, HeldNoticesWaitAndIgnoredOnesAreLost) {
  ModelNote* note = Add(Root(), "note");
  {
    StHoldChanges hold(&model_);
    model_.Changed(note, kChangeDisplay);
  }
  EXPECT_TRUE(view_.deliveries.empty());
  {
    StIgnoreChanges ignore(&model_);
    model_.Changed(note, kChangeText);
  }
  EXPECT_TRUE(view_.deliveries.empty());
  model_.Changed(note, kChangeSound);
  EXPECT_EQ(view_.deliveries, (Deliveries{{"note 0x81"}}));
}

TEST_F(HypertextTest, AViewRaisingANoticeWhileToldCausesNoSecondDelivery) {
  ModelNote* note = Add(Root(), "note");
  view_.whenTold = [&] { model_.Changed(note, kChangeDisplay); };
  model_.Changed(note, kChangeText);
  EXPECT_EQ(view_.deliveries, (Deliveries{{"note 0x4"}}));
  EXPECT_TRUE(model_.Changes()->empty());
}

TEST_F(HypertextTest, ASelectionAloneDoesNotModifyTheDocument) {
  ModelNote* note = Add(Root(), "note");
  model_.Changed(note, kChangeSelection);
  EXPECT_FALSE(document_.modified);
  model_.Changed(note, kChangeSelection | kChangeDisplay);
  EXPECT_TRUE(document_.modified);
  EXPECT_TRUE(model_.IsModified());
}

TEST_F(HypertextTest, AClosingDocumentDeliversWhatIsPendingAndNothingMore) {
  ModelNote* note = Add(Root(), "note");
  model_.HoldChanges(true);
  model_.Changed(note, kChangeDisplay);
  model_.HoldChanges(false);
  model_.DoClose();
  EXPECT_EQ(view_.deliveries, (Deliveries{{"note 0x1"}}));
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
      StInhibitScripts again(&model_);
      EXPECT_FALSE(model_.AllowScripts());
    }
    EXPECT_FALSE(model_.AllowScripts());
  }
  EXPECT_TRUE(model_.AllowScripts());
  EXPECT_TRUE(model_.AllowBrowser());
  StInhibitScripts noScripts(nullptr);
  StInhibitBrowser noBrowser(nullptr);
}

TEST_F(HypertextTest, OnlyTheOutermostLayoutGuardLaysOutWhatWasPutOff) {
  {
    StLayoutEnabled outer(&model_);
    {
      StLayoutEnabled inner(&model_);
      EXPECT_FALSE(model_.GetLayoutIsEnabled());
    }
    EXPECT_FALSE(model_.GetLayoutIsEnabled());
    EXPECT_TRUE(document_.calls.empty());
  }
  EXPECT_TRUE(model_.GetLayoutIsEnabled());
  EXPECT_EQ(document_.calls, std::vector<std::string>{"DoDeferredLayouts"});
  EXPECT_THROW(StLayoutEnabled(nullptr), Failure);
}

// The deferred layouts run in the guard's destructor: a failure there is
// reported, and the flag is back on.
TEST_F(HypertextTest, AFailingDeferredLayoutIsReportedAndNeverLeavesTheGuard) {
  struct FailingLayouts : Hypertext {
    using Hypertext::Hypertext;
    void DoDeferredLayouts() override { throw Failure::Code(kNilPointer, "layout failed"); }
  };
  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  FailingLayouts model(&document_);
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
  for (const Case& c : {Case{"/tmp/Plans.v2.lrm", "Plans.v2"}, Case{"/tmp/Journal", "Journal"},
                        Case{"/tmp/.hidden", "Journal"}}) {
    model_.SetSpecifier(c.file);
    EXPECT_EQ(Root()->Name(), c.root) << c.file;
    EXPECT_EQ(model_.GetSpecifier(), std::filesystem::path(c.file));
  }
  model_.SetFile(std::make_unique<SFile>(SFile::At("/tmp/Other.lrm")));
  EXPECT_EQ(Root()->Name(), "Journal");
  EXPECT_EQ(model_.GetFile().UnicodeName(), "Other.lrm");
}

TEST_F(HypertextTest, AnUntitledDocumentRenamesFileAndRoot) {
  model_.SetSpecifier("/tmp/Plans.lrm");
  model_.BeUntitled();
  EXPECT_EQ(model_.GetSpecifier(), std::filesystem::path("/tmp/untitled.lrm"));
  EXPECT_EQ(Root()->Name(), "untitled");
  FakeHypertext withoutDocument;
  EXPECT_THROW(withoutDocument.BeUntitled(), Failure);
}

TEST_F(HypertextTest, PreferencesAreTheDocumentsOrTheApplications) {
  document_.prefs.values["AutomaticBackup"] = "true";
  EXPECT_EQ(&model_.GetPreferences(), &document_.prefs);
  EXPECT_TRUE(model_.HasAutomaticBackup());

  Hypertext alone(nullptr);
  EXPECT_THROW(alone.GetPreferences(), Failure);
  FakeDocumentPrefs application;
  const DocumentPrefs* previous = DocumentPrefs::InstallGlobal(&application);
  EXPECT_EQ(&alone.GetPreferences(), &application);
  EXPECT_FALSE(alone.HasAutomaticBackup());
  DocumentPrefs::InstallGlobal(previous);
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
  ModelNote* note = Add(Root(), "note");
  model_.IsBeingHidden(note);
  EXPECT_EQ(document_.calls,
            (std::vector<std::string>{"RedrawAllViews", "ValidateMe", "UpdateAfterInscribe",
                                      "KeyPressed", "UpdateAgents all", "Deleting note"}));
  EXPECT_TRUE(model_.HasView(&view_));
}

TEST_F(HypertextTest, AModelWithoutADocumentAnswersWhatItCan) {
  Hypertext alone(nullptr);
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
  ModelNote* note = Add(Root(), "note");
  model_.Selection()->SetSelection(note, false);
  EXPECT_EQ(model_.Selection()->GetSelectedCell(), note);

  auto made = std::make_unique<QuennscapeSelectionPolicy>(&model_);
  QuennscapeSelectionPolicy* single = made.get();
  model_.SetSelectionPolicy(std::move(made));
  EXPECT_EQ(model_.Selection(), single);
  EXPECT_EQ(single->GetSelectedCell(), nullptr);
  EXPECT_EQ(single->GetDocument(), &document_);
}

TEST_F(HypertextTest, TheHeaderStartsWithTheEarlierProductsValues) {
  Add(Root(), "note");
  const QnsHeader& header = model_.GetQuennscapeHeader();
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
  EXPECT_EQ(crowded.CellCount(), 65535);
}

TEST_F(HypertextTest, LinksAreCountedAndTheHeaderKeepsTheirNumber) {
  ModelNote* from = Add(Root(), "from");
  ModelNote* to = Add(Root(), "to");
  ModelNote* gone = Add(Root(), "gone");
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.name = "next";
  Link* link = model_.CreateLink(record);
  record.dest = gone;
  model_.CreateLink(record);
  gone->hidden = true;
  EXPECT_EQ(model_.LinkCount(), 2u);
  EXPECT_EQ(model_.HiddenLinkCount(), 1u);
  EXPECT_TRUE(model_.HasLink(link));
  EXPECT_FALSE(model_.HasLink(nullptr));
  EXPECT_EQ(model_.GetQuennscapeHeader().LinkCount(), 2);
  delete link;
  EXPECT_EQ(model_.LinkCount(), 1u);
  QnsHeader header;
  model_.UpdateHeader(header);
  EXPECT_EQ(header.LinkCount(), 1);
  EXPECT_EQ(header.CellCount(), 4);
}

TEST_F(HypertextTest, NamesAreAskedThroughTheQuestions) {
  ScopedInstall<ScriptedQuestions> questions;
  questions->AnswerName("Plans");
  questions->AnswerName(std::nullopt);
  std::string name = "untitled";
  EXPECT_TRUE(model_.AskForName(name));
  EXPECT_EQ(name, "Plans");
  EXPECT_FALSE(model_.AskForName(name));
  EXPECT_EQ(name, "Plans");
  EXPECT_EQ(questions->AskedQuestions().back(), (ScriptedQuestions::Asked{"AskForName", "Plans"}));
}

class DeletionTest : public HypertextTest {
 protected:
  void SetUp() override {
    HypertextTest::SetUp();
    document_.prefs.values["AskToDelete"] = "2";
    container_ = Add(Root(), "container");
    Add(container_, "inside");
    leaf_ = Add(Root(), "leaf");
  }

  ScopedInstall<ScriptedQuestions> questions_;
  ScopedInstall<FakeEditingActions> editing_;
  ModelNote* container_ = nullptr;
  ModelNote* leaf_ = nullptr;
};

TEST_F(DeletionTest, NotesWithChildrenAreDeletedOnlyWhenTheUserAgrees) {
  model_.AttemptToDelete(leaf_);
  EXPECT_TRUE(questions_->AskedQuestions().empty());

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
  model_.AttemptToDelete(container_);
  EXPECT_EQ(questions_->AskedQuestions().size(), 1u);
  EXPECT_EQ(editing_->edits.size(), 2u);
}

TEST_F(DeletionTest, TheRootAndReadOnlyDocumentsAreNeverDeletedFrom) {
  document_.prefs.values["AskToDelete"] = "3";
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
  model_.AttemptToDelete(leaf_);
  EXPECT_EQ(editing_->edits, std::vector<std::string>{"DeleteNode leaf"});
}

TEST_F(DeletionTest, TheSelectedNoteIsTheOneDeletedWithoutANote) {
  model_.AttemptToDelete();
  model_.Selection()->SetSelection(leaf_, false);
  model_.AttemptToDelete();
  EXPECT_EQ(editing_->edits, std::vector<std::string>{"DeleteNode leaf"});
}

TEST_F(DeletionTest, ACopyGoesRightAfterTheNoteOrTheSelectedNote) {
  model_.Duplicate(container_->Son());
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
    heard.push_back(std::to_string(message) + " " + *static_cast<const std::string*>(data));
  }
};

TEST_F(HypertextTest, TheRunningAgentIsAnnounced) {
  AgentListener listener;
  model_.AddListener(&listener);
  ModelNote* agent = Add(Root(), "Tasks");
  model_.CurrentAgent(agent);
  EXPECT_EQ(model_.CurrentAgent(), agent);
  model_.CurrentAgent(nullptr);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"4030 Tasks", "4030 "}));
  model_.CurrentAdornment(agent);
  EXPECT_EQ(model_.CurrentAdornment(), agent);
}

TEST_F(HypertextTest, TheBaseModelKeepsItsMacrosAsTheyAre) {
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
    if (a->IsValid()) topLevel.push_back(a->Name());
  }
  EXPECT_EQ(topLevel, (std::vector<std::string>{"Quennscape", "System", "User"}));
  std::vector<std::string> system;
  for (Attribute* a = model_.GetAttribute("System")->Son(); a != nullptr; a = a->Brother()) {
    system.push_back(a->Name());
    EXPECT_EQ(a->IsEditable(), a->GetType() == Value::kColor) << a->Name();
  }
  EXPECT_EQ(system.size(), 11u);
  EXPECT_TRUE(model_.HasAttribute("Name"));
  EXPECT_FALSE(model_.HasAttribute("System"));
  EXPECT_FALSE(model_.HasAttribute("Missing"));
  EXPECT_EQ(model_.GetNameAttribute(), model_.GetAttribute("Name"));
  EXPECT_EQ(model_.GetAttribute(Node::kEntryScript)->Father()->Name(), "System");

  AttributeBundle colors;
  EXPECT_EQ(model_.GetQuennscapeAttributes(colors), 7u);
  EXPECT_EQ(model_.KeywordCount(), 7u);
  EXPECT_EQ(model_.FindQuennscapeColorAttribute(PColor(QuennscapeColor::green)),
            model_.GetAttribute("green"));
  EXPECT_EQ(model_.FindQuennscapeColorAttribute(PColor(1, 2, 3)), nullptr);
}

TEST_F(HypertextTest, ANoteReadsAnEmptyNameAndTheTitleColoursFromThePreferences) {
  document_.prefs.values["TitleForegroundColor"] = "#102030";
  ModelNote* note = Add(Root(), "note");
  EXPECT_EQ(model_.GetAttribute("Name")->ValueFor(note)->AsString(), "");
  EXPECT_EQ(model_.GetAttribute("TitleForegroundColor")->ValueFor(note)->AsColor(),
            PColor("#102030"));
}

TEST_F(HypertextTest, TheEarlierProductsColoursExcludeEachOther) {
  ModelNote* note = Add(Root(), "note");
  const Attribute* red = model_.GetAttribute("red");
  const Attribute* green = model_.GetAttribute("green");
  const Attribute* color = model_.GetAttribute("Color");
  red->Set(note, Value::ForBoolean(true));
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor(QuennscapeColor::red));
  green->Set(note, Value::ForBoolean(true));
  EXPECT_EQ(red->ImmediateValue(note), nullptr);
  EXPECT_TRUE(green->ValueFor(note)->AsBoolean());
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor(QuennscapeColor::green));

  red->Set(note, Value::ForBoolean(false));
  EXPECT_TRUE(green->ValueFor(note)->AsBoolean());
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor(QuennscapeColor::green));

  green->Remove(note);
  EXPECT_EQ(green->ImmediateValue(note), nullptr);
  EXPECT_EQ(color->ValueFor(note)->AsColor(), PColor::Black());
}

}  // namespace

TEST(HypertextNotesTest, WithoutAnotherFactoryAModelsNotesAreTheProgramsOwn) {
  FakeDocumentServices document;
  Hypertext model(&document);
  Node* root = model.Root();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(typeid(*root), typeid(Node));
  EXPECT_TRUE(model.HasNode(root));
  Node* note = model.MakeNode("Plans", root, nullptr, 1, 2);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(typeid(*note), typeid(Node));
  EXPECT_EQ(note->Father(), root);
  EXPECT_EQ(note->Name(), "Plans");
  EXPECT_EQ(model.FindNodeNamed("Plans"), note);
}
