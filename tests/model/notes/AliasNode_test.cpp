/*
 * Tests aliases, notes that stand for another note while having a place of their own in the tree.
 * The fixture supplies an original, "Report", and an empty note, "Elsewhere", to put aliases
 * under. Tests make aliases with AliasNode::CreateFor, then change one side and read the other, or
 * hide, show and delete notes and look at the tree and at the original's Aliases list. Hiding
 * takes a note out of the tree, so several tests add it to a parent again before showing it.
 */
#include "model/notes/AliasNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/content/Content.h"
#include "support/DateHelpers.h"
#include "support/FailureCode.h"
#include "support/NoteWorld.h"

namespace {

// Keeps the first four characters of each number, so 5 prints as "5.00" and 5.5 as "5.50". That is
// two decimals for coordinates from 0 to below 10, the range used here.
std::string Place(const Node& note) {
  double x = 0, y = 0;
  note.GetPosition(x, y);
  return std::to_string(x).substr(0, 4) + " " + std::to_string(y).substr(0, 4);
}

bool Listed(const Node& original, const Node* alias) {
  // Both iterators must come from one and the same vector, so the list is held in a local.
  const NodeVector aliases = original.Aliases();
  return std::find(aliases.begin(), aliases.end(), alias) != aliases.end();
}

// The names of the note's children, in order.
std::vector<std::string> Children(const Node& parent) {
  std::vector<std::string> names;
  for (Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
    names.push_back(child->Name());
  }
  return names;
}

class AliasNodeTest : public testing::Test {
 protected:
  AliasNodeTest() {
    world.Define("Status", Value::kText);
    original = Note("Report", nullptr, "open");
    original->SetText("The quarterly report");
    // With x at 1, a width of 4 puts an alias made in place at 1 + 4 + 0.5 = 5.5, which a later
    // test expects.
    original->SetDouble("Width", 4);
    original->SetDouble("Height", 2);
    original->SetPosition(1, 1);
    elsewhere = Note("Elsewhere");
  }

  // A note last under the parent (the root when null), with the status given.
  CNode* Note(const std::string& name, Node* parent = nullptr, const std::string& status = {}) {
    CNode* note = &world.Make(name, parent);
    if (!status.empty()) note->Set("Status", status);
    return note;
  }

  NoteWorld world;
  CNode* original;
  CNode* elsewhere;
};

TEST_F(AliasNodeTest, AnAliasShowsItsOriginalAndWritesInheritableValuesThrough) {
  const double builtWidth = original->GetWidth();
  // The arguments after the original are the new parent, the sibling to stand after (none here)
  // and the alias's own x and y.
  AliasNode* alias = AliasNode::CreateFor(original, elsewhere, nullptr, 5, 6, true);
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(alias->Name(), "Report");
  EXPECT_FALSE(alias->HasImmediate("Name")) << "an alias has no name of its own";
  EXPECT_EQ(alias->GetText(), "The quarterly report");
  // The addresses are compared: the alias hands out the original's content itself, not an equal
  // copy.
  EXPECT_EQ(&alias->GetContent(), &original->GetContent());
  EXPECT_EQ(alias->GetString("Status"), "open");
  EXPECT_EQ(alias->GetDouble("Width"), builtWidth) << "the original's width, kept by the alias";
  EXPECT_EQ(Place(*alias), "5.00 6.00");

  alias->Set("Color", "#00ff00");
  EXPECT_EQ(original->GetString("Color"), "#00ff00") << "Color can inherit: the original's";
  alias->SetPosition(8, 9);
  EXPECT_EQ(Place(*original), "1.00 1.00") << "the place is the alias's own";
  alias->SetDouble("Width", 7);
  EXPECT_EQ(original->GetDouble("Width"), builtWidth)
      << "the size cannot inherit: not written through";
  EXPECT_EQ(alias->GetDouble("Width"), 7) << "the alias's own";

  alias->SetText("Edited through the alias");
  EXPECT_EQ(original->GetText(), "Edited through the alias");
  alias->Remove("Status");
  EXPECT_FALSE(original->HasImmediate("Status")) << "removing goes to the original";
  original->SetName("Annual report");
  EXPECT_EQ(alias->Name(), "Annual report");
}

TEST_F(AliasNodeTest, CreatedAndModifiedAreAlwaysTheOriginals) {
  AliasNode* alias = AliasNode::CreateFor(original, elsewhere, nullptr, 0, 0, true);
  ASSERT_TRUE(alias->HasImmediate("Modified")) << "the alias stores a copy";
  // The dates are set on the original after the alias has taken its copy, so an alias answering
  // from that copy would give a different date.
  original->Set("Modified", STime(MakeTime(2030, 1, 2)));
  original->Set("Created", STime(MakeTime(2020, 5, 6)));
  EXPECT_EQ(alias->GetDate("Modified"), MakeTime(2030, 1, 2));
  EXPECT_EQ(alias->GetDate("Created"), MakeTime(2020, 5, 6));
}

TEST_F(AliasNodeTest, AnAliasOfAnAliasStandsForTheOriginal) {
  AliasNode* first = AliasNode::CreateFor(original, elsewhere, nullptr, 0, 0, true);
  AliasNode* second = AliasNode::CreateFor(first, elsewhere, first, 3, 0, true);
  ASSERT_NE(second, nullptr);
  // Chains are flattened when the alias is made: the second alias refers to the original and not
  // to the first, so both end up in the original's list.
  EXPECT_EQ(second->GetOriginal(), original);
  EXPECT_TRUE(first->IsAliasFor(original));
  EXPECT_TRUE(second->IsAliasFor(original));
  EXPECT_FALSE(second->IsAliasFor(first));
  EXPECT_EQ(second->GetAliasID(), original->GetQuennscapeID());
  EXPECT_EQ(second->GetUnsignedLong("Alias"), original->GetQuennscapeID());
  EXPECT_EQ(second->GetUnsignedLong("ID"), second->GetID().GetID()) << "its own identity";
  EXPECT_NE(second->GetID().GetID(), original->GetID().GetID());
  EXPECT_EQ(original->Aliases().size(), 2u);
}

TEST_F(AliasNodeTest, NotesThatCannotBeAliasedGiveNoAlias) {
  EXPECT_EQ(CodeOf([] { AliasNode::CreateFor(nullptr, nullptr, nullptr, 0, 0, true); }),
            kAssertionFailed);
  EXPECT_EQ(CodeOf([] { AliasNode::CreateFor(nullptr); }), kAssertionFailed);
  Adornment& unaliasable = world.MakeAdornment("Adornment");
  CNode* hidden = Note("Hidden");
  hidden->Hide(true);
  for (Node* refused :
       {static_cast<Node*>(&unaliasable), static_cast<Node*>(hidden), world.Root()}) {
    // Unlike a null note, which is a failed assertion, these notes are refused quietly with a null
    // result, by both forms of CreateFor.
    EXPECT_EQ(AliasNode::CreateFor(refused, elsewhere, nullptr, 0, 0, true), nullptr);
    EXPECT_EQ(AliasNode::CreateFor(refused), nullptr);
  }
  EXPECT_EQ(elsewhere->Son(), nullptr);
  world.Root()->AddSon(hidden);
  hidden->Hide(false);

  // A plain note could not take its aliases with it.
  Node* plain = &world.MakePlain("Plain");
  EXPECT_EQ(AliasNode::CreateFor(plain, elsewhere, nullptr, 0, 0, true), nullptr);
  // Calling the constructor directly goes round CreateFor and its null result, so the same plain
  // note ends in a failed assertion.
  EXPECT_EQ(CodeOf([&] { AliasNode alias(plain, elsewhere, nullptr, 0, 0); }), kAssertionFailed);
}

TEST_F(AliasNodeTest, AnAliasMadeInPlaceStandsBesideItsNoteAndIsListedOnceShownAgain) {
  AliasNode* alias = AliasNode::CreateFor(original);
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(original->Brother(), alias);
  EXPECT_EQ(Place(*alias), "5.50 1.00") << "x + width + 0.5";
  // An alias made by the one-argument form is in the tree but not yet in its original's list;
  // being hidden and shown again puts it there.
  EXPECT_FALSE(Listed(*original, alias));
  alias->Hide(true);
  EXPECT_EQ(alias->Father(), nullptr);
  alias->Hide(false);
  EXPECT_TRUE(Listed(*original, alias));
  EXPECT_EQ(original->Brother(), alias) << "back in its place";
}

TEST_F(AliasNodeTest, HidingAndShowingPutsTheAliasBackWhereItWas) {
  Agent& agent = world.MakeAgent("Agent");
  AliasNode* inAgent = AliasNode::CreateFor(original, &agent, nullptr, 2, 3, true);
  CNode* first = Note("First", elsewhere);
  AliasNode* inContainer = AliasNode::CreateFor(original, elsewhere, first, 4, 5, true);
  // A sibling behind the alias makes the check meaningful: coming back last under the parent would
  // differ from coming back after First.
  Note("Last", elsewhere);

  for (AliasNode* alias : {inAgent, inContainer}) alias->Hide(true);
  EXPECT_FALSE(Listed(*original, inAgent));
  EXPECT_EQ(agent.Son(), nullptr);
  // Moving the alias while it is hidden must not last: showing it restores the 2, 3 it had when it
  // was hidden.
  inAgent->SetPosition(0, 0);
  for (AliasNode* alias : {inAgent, inContainer}) alias->Hide(false);
  EXPECT_EQ(inAgent->Father(), &agent);
  EXPECT_EQ(Place(*inAgent), "2.00 3.00");
  EXPECT_EQ(first->Brother(), inContainer) << "after its old elder sibling";
  EXPECT_EQ(Place(*inContainer), "4.00 5.00");
  EXPECT_TRUE(Listed(*original, inAgent));
  EXPECT_TRUE(Listed(*original, inContainer));
}

TEST_F(AliasNodeTest, ACloneIsAnotherAliasJustBeforeIt) {
  CNode* first = Note("First", elsewhere);
  AliasNode* alias = AliasNode::CreateFor(original, elsewhere, first, 2, 0, true);
  // The clone is already linked between its siblings, so the unique pointer has to let go of it.
  // Otherwise it would destroy a note that the tree still refers to.
  Node* copy = alias->Clone(true).release();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->IsAliasFor(original));
  EXPECT_EQ(first->Brother(), copy);
  EXPECT_EQ(copy->Brother(), alias);
  EXPECT_EQ(Place(*copy), "2.50 0.00");
}

TEST_F(AliasNodeTest, AnAliasAddsNoWordsAndAcceptsNothing) {
  AliasNode* alias = AliasNode::CreateFor(original, elsewhere, nullptr, 0, 0, true);
  EXPECT_EQ(alias->RecursiveWordCount(), 0);
  // The original's words are counted where the original stands, so a note holding just an alias
  // adds none.
  EXPECT_EQ(elsewhere->RecursiveWordCount(), 0);
  EXPECT_GT(original->RecursiveWordCount(), 0);
  EXPECT_FALSE(alias->CanReceiveChildren());
  EXPECT_FALSE(alias->AcceptsDrop(elsewhere));
  NodeVector changed;
  EXPECT_FALSE(alias->Do(changed, true));
  EXPECT_TRUE(alias->IsAlias());
  EXPECT_TRUE(alias->CanBeAliased());
}

TEST_F(AliasNodeTest, DestroyingAnOriginalTakesItsAliasesWithIt) {
  CNode* going = Note("Going", nullptr, "open");
  AliasNode::CreateFor(going, elsewhere, nullptr, 0, 0, true);
  AliasNode::CreateFor(going);
  AliasNode* hiddenWithIt = AliasNode::CreateFor(going, elsewhere, nullptr, 3, 0, true);
  CNode* container = Note("Container");
  AliasNode::CreateFor(going, container, nullptr, 0, 0, true);
  container->Hide(true);

  going->Hide(true);
  EXPECT_TRUE(hiddenWithIt->IsHidden());
  EXPECT_EQ(elsewhere->Son(), nullptr) << "its listed aliases hid with it";
  EXPECT_EQ(going->Brother(), nullptr) << "hidden notes leave the tree";
  // This has to reach aliases in different states: hidden along with the original, made in place,
  // and inside a container that is itself out of the tree. They are destroyed too, so hiddenWithIt
  // is not used again.
  delete going;
  world.Root()->AddSon(container);
  container->Hide(false);
  EXPECT_EQ(container->Son(), nullptr) << "also an alias inside a hidden container";
  EXPECT_EQ(Children(*world.Root()), (std::vector<std::string>{"Report", "Elsewhere", "Container"}))
      << "the alias made in place went too";
}

TEST_F(AliasNodeTest, AHiddenAliasThatAnEditKeepsIsCutLooseWhenItsOriginalGoes) {
  CNode* going = Note("Going", nullptr, "open");
  AliasNode* kept = AliasNode::CreateFor(going, elsewhere, nullptr, 2, 0, true);
  // Hiding the alias by itself, before the original goes, is what lets it survive; in the test
  // above the aliases hid together with their original and were destroyed.
  kept->Hide(true);
  delete going;
  EXPECT_FALSE(kept->IsAliasFor(going));
  // An alias cut loose gives itself as its original, so code following GetOriginal still gets a
  // note and not null.
  EXPECT_EQ(kept->GetOriginal(), kept);
  EXPECT_EQ(kept->GetString("Status"), "") << "it answers from its own values";
  EXPECT_EQ(kept->GetText(), "");
  elsewhere->AddSon(kept);
  kept->Hide(false);
  EXPECT_EQ(AliasNode::CreateFor(kept), nullptr) << "it stands for nothing";
}

TEST_F(AliasNodeTest, AnAliasThatGoesLeavesItsOriginalsLists) {
  AliasNode* alias = AliasNode::CreateFor(original, elsewhere, nullptr, 0, 0, true);
  alias->Unhook();
  delete alias;
  EXPECT_TRUE(original->Aliases().empty());
  // Hiding and showing the original also hides and shows its listed aliases, so an entry left
  // behind for the deleted alias would be used here.
  original->Hide(true);
  world.Root()->AddSon(original);
  original->Hide(false);
  EXPECT_EQ(elsewhere->Son(), nullptr);
}

}  // namespace
