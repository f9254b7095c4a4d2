#include "model/document/Tovra.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "model/agents/Agent.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/MacroList.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/TovraSelectionPolicy.h"
#include "model/links/CLink.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "model/profiles/Lynx.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/NoteWorld.h"
#include "support/QueryLanguage.h"

namespace {

using Strings = std::vector<std::string>;

class TovraTest : public ::testing::Test {
 protected:
  // The names of the parent's children in order.
  static Strings Children(const Node* parent) {
    // Starts at the first child and follows the sibling chain until it ends, so a childless parent
    // gives an empty list. The parent itself must not be null.
    Strings names;
    for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }

  // Has to be declared before the two members below: members are initialised in declaration order,
  // and both of them read from this one.
  NoteWorld document_;
  Tovra& model_ = document_.model;
  Node* root_ = document_.Root();
};

TEST_F(TovraTest, ANewModelHasAConcreteRootAndTheProgramsWays) {
  ASSERT_NE(root_, nullptr);
  EXPECT_NE(dynamic_cast<CNode*>(root_), nullptr);
  // The root counts as a cell, so a new model holds one and not zero.
  EXPECT_EQ(model_.CellCount(), 1u);
  EXPECT_TRUE(model_.HasNode(root_));
  EXPECT_TRUE(model_.IsTovra());
  EXPECT_FALSE(model_.IsQuennscape());
  EXPECT_TRUE(model_.UsingMarquee());
  EXPECT_NE(dynamic_cast<TovraSelectionPolicy*>(model_.Selection()), nullptr);
  // Building the model and its root neither reports anything to the view nor marks the document as
  // modified.
  EXPECT_TRUE(document_.view.deliveries.empty());
  EXPECT_FALSE(document_.services.modified);
  EXPECT_TRUE(model_.GetDefaultPathname().empty());
  EXPECT_EQ(model_.GetDefaultPrototype(), nullptr);
}

TEST_F(TovraTest, CopiedNotesTravelInTheDocumentsXMLFlavour) {
  EXPECT_EQ(model_.ScrapFlavor(), "Cxml");
  // Asked again through the base class, so that code holding only a Hypertext is shown to get the
  // same flavour.
  EXPECT_EQ(static_cast<Hypertext&>(model_).ScrapFlavor(), "Cxml");
}

TEST_F(TovraTest, ShowingOrHidingTheToolbarIsKeptInTheDocumentsPreferences) {
  // The call goes through the base class, and the preference ends up as the text "false" or "true"
  // rather than as a boolean.
  Hypertext& model = model_;
  model.ShowingToolbar(false);
  EXPECT_EQ(document_.services.prefs.values["ToolbarVisible"], "false");
  model.ShowingToolbar(true);
  EXPECT_EQ(document_.services.prefs.values["ToolbarVisible"], "true");
}

TEST_F(TovraTest, LinksAreTheProgramsAndTypedByTheDocumentsTable) {
  ASSERT_NE(model_.GetLinkTypes(), nullptr);
  CNode& from = document_.Make("from");
  CNode& to = document_.Make("to");
  LinkRecord record;
  record.source = &from;
  record.dest = &to;
  record.name = "supports";
  // Add returns the link it was handed, and the cast then shows which class CreateLink chose. The
  // count reads 1 only because the link was added to the model's links.
  EXPECT_NE(dynamic_cast<CLink*>(model_.Links()->Add(model_.CreateLink(record))), nullptr);
  EXPECT_EQ(model_.LinkCount(), 1u);
}

TEST_F(TovraTest, TheWordProfileIsKeptFromTheStart) {
  // Made empty with the model and kept in step from then on, never rebuilt.
  ASSERT_NE(model_.GetLynx(), nullptr);
  EXPECT_EQ(model_.GetLynx()->size(), 0u);
}

TEST_F(TovraTest, AModelForAFileWaitsForItsRootButHasItsCatalogue) {
  Tovra reading(SFile::At("/tmp/Plans.lrm"), &document_.services);
  // No root means no cells, so the count is 0 here against 1 for the fixture's model. Attributes
  // and the selection policy can't depend on a root, since both answer already.
  EXPECT_EQ(reading.Root(), nullptr);
  EXPECT_EQ(reading.CellCount(), 0u);
  EXPECT_TRUE(reading.HasAttribute("HTMLExportTemplate"));
  EXPECT_NE(dynamic_cast<TovraSelectionPolicy*>(reading.Selection()), nullptr);
}

TEST_F(TovraTest, TheModelMakesConcreteNotes) {
  // The last two arguments are the position: 4 comes back as x and 5 as y.
  Node* made = model_.MakeNode("made", root_, nullptr, 4, 5);
  EXPECT_NE(dynamic_cast<CNode*>(made), nullptr);
  EXPECT_EQ(made->Father(), root_);
  double x = 0, y = 0;
  made->GetPosition(x, y);
  EXPECT_EQ(x, 4);
  EXPECT_EQ(y, 5);
}

TEST_F(TovraTest, CheckGivesTheLaterOfTwoNotesSharingAnIdAFreshOne) {
  CNode& first = document_.Make("first");
  CNode& inner = document_.Make("inner", &first);
  CNode& second = document_.Make("second");
  CNode& rootTwin = document_.Make("root twin");
  const std::uint64_t rootId = root_->GetID().GetID();
  // `second` and `inner` clash on 77 although their creators differ, so the number alone decides.
  // `second` receives its number first but stands after `inner` in the tree, so `inner` keeps 77
  // and `second` is changed. In the same way the root keeps its number against `rootTwin`, while
  // `first` with 12 clashes with nobody and stays as it is.
  second.SetID(77, "ann");
  inner.SetID(77, "bob");
  rootTwin.SetID(rootId, "cy");
  first.SetID(12, "ann");

  model_.Check();
  EXPECT_EQ(root_->GetID().GetID(), rootId);
  EXPECT_EQ(inner.GetID().GetID(), 77u);
  EXPECT_EQ(first.GetID().GetID(), 12u);
  // A fresh number is larger than the one it replaces, and two notes repaired in one pass must not
  // be given the same one. The lookup by number has to follow the change as well, or the repaired
  // note could not be found.
  EXPECT_GT(second.GetID().GetID(), 77u);
  EXPECT_GT(rootTwin.GetID().GetID(), rootId);
  EXPECT_NE(second.GetID().GetID(), rootTwin.GetID().GetID());
  EXPECT_EQ(model_.FindNode(second.GetID().GetID()), &second);
}

TEST_F(TovraTest, CheckStopsPositionIdentityAndCreationInheriting) {
  const Strings names = {"Xpos", "Ypos", "ID", "Creator", "Created"};
  // Inheritance is switched on first so that Check has something to undo; otherwise the test could
  // pass without Check doing anything.
  for (const std::string& name : names) model_.GetAttribute(name)->CanInherit(true);
  // Color is the control: it is made inheritable in the same way and must still be so after Check.
  model_.GetAttribute("Color")->CanInherit(true);
  model_.Check();
  for (const std::string& name : names) EXPECT_FALSE(model_.GetAttribute(name)->CanInherit());
  EXPECT_TRUE(model_.GetAttribute("Color")->CanInherit());
  // An unknown name is passed over without failing, and the next call shows that a known one is
  // still handled.
  model_.CantInherit("NoSuchName");
  model_.CantInherit("Color");
  EXPECT_FALSE(model_.GetAttribute("Color")->CanInherit());
}

TEST_F(TovraTest, FixIdGivesAFreshIdentityOfThisDocument) {
  // Set before FixID runs, because the new identity takes its creator from this preference.
  document_.services.prefs.values["Creator"] = "dee";
  CNode& note = document_.Make("note");
  const std::uint64_t old = note.GetID().GetID();
  const std::uint64_t fresh = model_.FixID(&note);
  EXPECT_GT(fresh, old);
  EXPECT_EQ(note.GetID().GetID(), fresh);
  EXPECT_EQ(note.GetID().GetCreator(), "dee");
  // The note must be found by number and creator together, so the lookup has to know the new
  // identity and not just the note.
  EXPECT_EQ(model_.FindNode(fresh, "dee"), &note);
}

TEST_F(TovraTest, DefaultsAreTheRegistrysForTheRoot) {
  EXPECT_EQ(model_.GetDefaultValueOf("AgentPriority"), "1");
  EXPECT_EQ(model_.GetDefaultValueOf("CleanupAction"), "grid");
  // An unknown name gives empty text here and false in the boolean form below, so a caller can't
  // tell it from an attribute whose default is empty or false.
  EXPECT_EQ(model_.GetDefaultValueOf("NoSuchName"), "");
  // The preference is changed after the model was built and still shows up, so this default is
  // read when asked for and not fixed at construction.
  document_.services.prefs.values["Creator"] = "eve";
  EXPECT_EQ(model_.GetDefaultValueOf("Creator"), "eve");
  EXPECT_TRUE(model_.GetDefaultBooleanValueOf("AgentCaseSensitive"));
  EXPECT_TRUE(model_.GetDefaultBooleanValueOf("HTMLEntities"));
  EXPECT_FALSE(model_.GetDefaultBooleanValueOf("Checked"));
  EXPECT_FALSE(model_.GetDefaultBooleanValueOf("NoSuchName"));
}

TEST_F(TovraTest, TheDefaultPrototypeIsForgottenOnceItStopsBeingOne) {
  CNode& prototype = document_.Make("Task");
  prototype.SetBoolean("IsPrototype", true);
  model_.SetDefaultPrototype(&prototype);
  EXPECT_EQ(model_.GetDefaultPrototype(), &prototype);
  // Clearing the flag ends the note's role as default. Setting it again two lines down doesn't
  // bring the role back, so the choice is really dropped and not merely masked while the flag is
  // off.
  prototype.SetBoolean("IsPrototype", false);
  EXPECT_EQ(model_.GetDefaultPrototype(), nullptr);
  prototype.SetBoolean("IsPrototype", true);
  EXPECT_EQ(model_.GetDefaultPrototype(), nullptr);

  model_.SetDefaultPrototype(&prototype);
  // Hiding the note ends the role too, even though its IsPrototype flag is still true.
  prototype.Hide(true);
  EXPECT_EQ(model_.GetDefaultPrototype(), nullptr);
  root_->AddSon(&prototype);
  // Null is a valid argument and means that there is no default prototype.
  model_.SetDefaultPrototype(nullptr);
  EXPECT_EQ(model_.GetDefaultPrototype(), nullptr);
  model_.SetDefaultPathname("web");
  EXPECT_EQ(model_.GetDefaultPathname(), "web");
}

TEST_F(TovraTest, MacroNamesAreLookedUpLooselyAndStoredExactly) {
  EXPECT_TRUE(model_.SetMacro("bold", "<b>$1</b>"));
  // The leading blank is stored as part of the name. GetMacro strips blanks from what it is asked
  // for and then looks for "spaced", which doesn't exist, so this macro shows up in GetMacros but
  // GetMacro can't reach it.
  EXPECT_TRUE(model_.SetMacro(" spaced", "kept"));
  EXPECT_EQ(model_.GetMacro("  \"bold\" "), "<b>$1</b>");
  EXPECT_EQ(model_.GetMacro("'bold'"), "<b>$1</b>");
  // Quotes are taken off only as a matching pair: a double quote closed by a single one stays part
  // of the name, and no macro is called that.
  EXPECT_EQ(model_.GetMacro("\"bold'"), "");
  EXPECT_EQ(model_.GetMacros().count(" spaced"), 1u);
  EXPECT_EQ(model_.GetMacro(" spaced"), "");
  model_.SetMacro("bold", "<strong>$1</strong>");
  EXPECT_EQ(model_.GetMacro("bold"), "<strong>$1</strong>");
  // Deletion takes the name exactly as given, unlike lookup. " bold" matches nothing, so the macro
  // survives until it is named without the blank.
  model_.DeleteMacro(" bold");
  EXPECT_EQ(model_.GetMacro("bold"), "<strong>$1</strong>");
  model_.DeleteMacro("bold");
  EXPECT_EQ(model_.GetMacro("bold"), "");
}

TEST_F(TovraTest, KeywordsAreTheUsersAttributes) {
  // The model already has attributes such as Color, yet the count starts at 0. It then rises by
  // one for each attribute created under "User".
  EXPECT_EQ(model_.KeywordCount(), 0u);
  model_.Attributes()->CreateBasicAttribute("Mood", "User", true, 0);
  model_.Attributes()->CreateBasicAttribute("Cost", "User", true, 2);
  EXPECT_EQ(model_.KeywordCount(), 2u);
}

TEST_F(TovraTest, WikiWordsAreLettersWithAnInnerCapital) {
  for (const char* word : {"WikiWord", "wikiWord", "aB"}) EXPECT_TRUE(model_.IsWikiWord(word));
  // Inner capitals are not enough by themselves: "WIKI" has them and fails, while "aB" passes. A
  // digit, a space or a letter outside ASCII spoils the word even where the rest would qualify.
  for (const char* word : {"Wiki", "WIKI", "Wiki2Word", "", "Wiki Word", "WikiWörd", "wiki"}) {
    EXPECT_FALSE(model_.IsWikiWord(word)) << word;
  }
}

TEST_F(TovraTest, OutlineOrderNumbersNotesInTreeOrder) {
  CNode& a = document_.Make("a");
  CNode& inner = document_.Make("inner", &a);
  CNode& b = document_.Make("b");
  // Numbers run depth first from 0 at the root: `a` is 1, its child `inner` is 2, and only then
  // comes `b` with 3. The same number can be read as the OutlineOrder attribute.
  model_.UpdateOutlineOrder();
  EXPECT_EQ(root_->GetOutlineOrder(), 0u);
  EXPECT_EQ(a.GetOutlineOrder(), 1u);
  EXPECT_EQ(inner.GetOutlineOrder(), 2u);
  EXPECT_EQ(b.GetOutlineOrder(), 3u);
  EXPECT_EQ(b.GetLong("OutlineOrder"), 3);
}

TEST_F(TovraTest, SortOrdersEveryContainer) {
  CNode& box = document_.Make("box");
  // Made in the order c, a, b before the box has a sort key, so only sorting can lead to a, b, c.
  for (const char* name : {"c", "a", "b"}) document_.Make(name, &box);
  root_->Set("Sort", std::string("Name"));
  box.Set("Sort", std::string("Name"));
  // Comes after `box` in the root, so the root has to be reordered along with the nested box for
  // the last expectation to hold.
  document_.Make("alpha");
  model_.Sort();
  EXPECT_EQ(Children(&box), (Strings{"a", "b", "c"}));
  EXPECT_EQ(Children(root_), (Strings{"alpha", "box"}));
}

TEST_F(TovraTest, ADeliveryResortsTellsAgentsAndReportsTheNewOrder) {
  CNode& box = document_.Make("box");
  CNode& a = document_.Make("a", &box);
  document_.Make("b", &box);
  box.Set("Sort", std::string("Name"));
  // Both records are emptied after the setup, so whatever is found in them below comes from the
  // rename.
  document_.services.agentList.clear();
  document_.view.deliveries.clear();

  // The rename moves the note from before "b" to after it. That changes the box as well as the
  // note, which is why the box must appear in the report.
  a.SetName("z");
  EXPECT_EQ(Children(&box), (Strings{"b", "z"}));
  EXPECT_TRUE(document_.services.agentList.contains(&a));
  ASSERT_FALSE(document_.view.deliveries.empty());
  const Strings& told = document_.view.deliveries.back();
  // An entry is a note's name followed by its change bits in hex. Only the start is compared, so
  // the test holds whichever bits are set for the box.
  EXPECT_NE(std::find_if(told.begin(), told.end(),
                         [](const std::string& entry) { return entry.starts_with("box 0x"); }),
            told.end());
}

TEST_F(TovraTest, SelectionChangesAloneDoNotResort) {
  CNode& box = document_.Make("box");
  CNode& a = document_.Make("a", &box);
  document_.Make("b", &box);
  box.Set("Sort", std::string("Name"));
  // Adding `a` again puts it behind `b`, which leaves the box out of name order. Any sort set off
  // by the selection change would show as a, b.
  box.AddSon(&a);
  document_.view.deliveries.clear();
  model_.Selection()->SetSelection(&a, false);
  EXPECT_EQ(Children(&box), (Strings{"b", "a"}));
}

TEST_F(TovraTest, PrototypeLinksKeepTheirNotesPrototype) {
  CNode& prototype = document_.Make("Task");
  prototype.SetBoolean("IsPrototype", true);
  CNode& note = document_.Make("note");
  LinkRecord record;
  record.source = &prototype;
  record.dest = &note;
  record.name = "prototype";
  Link* link = model_.Links()->Add(model_.CreateLink(record));
  EXPECT_EQ(note.GetPrototype(), &prototype);
  // The record is reused for a second link between the same two notes. Only the name differs, and
  // that is enough to leave the note's prototype alone.
  record.name = "other";
  model_.Links()->Add(model_.CreateLink(record));
  EXPECT_EQ(note.GetPrototype(), &prototype);
  // The link called "other" still joins the two notes, so it is the loss of the "prototype" link
  // that clears the prototype.
  model_.Links()->Delete(link);
  EXPECT_EQ(note.GetPrototype(), nullptr);
}

TEST_F(TovraTest, AlignmentReachesEverySelectedNoteInOneDelivery) {
  CNode& a = document_.Make("a");
  CNode& b = document_.Make("b");
  CNode& other = document_.Make("other");
  model_.Selection()->SetSelection(&a, false);
  // Passing true adds to the selection instead of replacing it, so both `a` and `b` are selected
  // when the alignment is set.
  model_.Selection()->SetSelection(&b, true);
  document_.view.deliveries.clear();
  model_.AlignSelection("center");
  EXPECT_EQ(a.GetString("NameAlignment"), "center");
  EXPECT_EQ(b.GetString("NameAlignment"), "center");
  EXPECT_EQ(other.GetString("NameAlignment"), "left");
  // One delivery for both notes, not one for each. This has to be an ASSERT, because the next
  // statement reads element 0 and an empty list would have none.
  ASSERT_EQ(document_.view.deliveries.size(), 1u);
  // The notes of one delivery come in no particular order.
  Strings delivered = document_.view.deliveries[0];
  std::sort(delivered.begin(), delivered.end());
  EXPECT_EQ(delivered, (Strings{"a 0x200", "b 0x200"}));
}

// A closing document takes every note, alias, link, prototype and agent with it
// in one go: the sanitizers see nothing left and nothing touched after it went.
TEST(TovraClosingTest, EverythingGoesWithTheDocument) {
  // Declared first so that it outlives the query language, which is built on this clock. The world
  // is destroyed by hand at the end, while both are still there.
  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  auto world = std::make_unique<NoteWorld>();
  ScopedInstall<agent_test::QueryLanguage> query{
      std::make_unique<agent_test::QueryLanguage>(clock.Clock())};
  world->Define("Status", Value::kText);

  CNode& proto = world->Make("proto");
  proto.Set("Status", "open");
  CNode& a = world->Make("a");
  CNode& b = world->Make("b", &a);
  CNode& c = world->Make("c");
  CNode& gone = world->Make("gone", &c);
  // Each SetPrototype adds a link of its own, which gives the three prototype links counted below.
  // `gone` gets no prototype.
  for (CNode* note : {&a, &b, &c}) note->SetPrototype(&proto, false);
  // One alias of an ordinary note and one of a prototype, so teardown meets both kinds of
  // original.
  world->MakeAlias(b);
  world->MakeAlias(proto);
  LinkManager& links = *world->model.Links();
  // The links between `a` and `c` form a cycle, and one starts at the note that is hidden later.
  // No order of deleting the notes therefore avoids links whose other end has already gone.
  for (auto [from, to] : {std::pair<Node*, Node*>{&a, &c}, {&c, &a}, {&b, &c}, {&gone, &b}}) {
    LinkRecord record;
    record.source = from;
    record.dest = to;
    record.name = "see";
    links.Add(world->model.CreateLink(record));
  }
  Node* root = world->Root();
  Agent& agent = *Agent::Create("open", root, root->YoungestSon(), 0, 0, true);
  agent.Set("AgentQuery", "$Status==open");
  // What a scan would leave: aliases under the agent.
  for (Node* found : {&a, &c}) {
    AliasNode::CreateFor(found, &agent, agent.YoungestSon(), 0, 0, true);
  }
  // Confirms that the aliases really hang under the agent, in the order they were made, before the
  // teardown relies on them.
  ASSERT_EQ(agent.Son()->GetOriginal(), &a);
  // Hiding a note doesn't remove its links: the one from `gone` to `b` still counts among the
  // seven.
  world->Hide(gone);
  ASSERT_EQ(links.size(), 7u) << "four between notes, three to the prototype";

  // All the references and pointers taken above dangle from here on, so nothing may follow that
  // uses them.
  world.reset();
}

}  // namespace
