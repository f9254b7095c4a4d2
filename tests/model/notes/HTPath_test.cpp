/*
 * Checks how a path written as text picks notes out of a document. The fixture builds one small
 * tree and gives each note in it a label, so that most tests are tables of a starting label, a
 * designator and the expected labels. A designator is split by parsing, then resolved from the
 * starting note to one note with Get or to a list with All and Choose, while Create makes the
 * notes a path lacks. Expressions go through a fake action language that a test must install
 * first, and edits are read back from the fake editing actions of the world.
 */
#include "model/notes/HTPath.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "model/adornments/Adornment.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "support/FakeActionLanguage.h"
#include "support/FakeEditingActions.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

// A small document:
//   Inbox
//   A: A1 (A1a), A2 (not exported), A3, Inbox
//   B: B1, NextSibling, AliasOfA (an alias of A)
//   Paren (x)
class HTPathTest : public testing::Test {
 protected:
  // The order of these calls is the order of the siblings, which the walks and lists below rely
  // on. Two notes are named Inbox, so the one under A is labelled A/Inbox to tell them apart in
  // the tables.
  HTPathTest() {
    root->SetName("root");
    labels[root] = "root";
    inbox = Place(nullptr, "Inbox", "Inbox");
    a = Place(nullptr, "A", "A");
    a1 = Place(a, "A1", "A1");
    a1a = Place(a1, "A1a", "A1a");
    a2 = Place(a, "A2", "A2");
    a3 = Place(a, "A3", "A3");
    aInbox = Place(a, "Inbox", "A/Inbox");
    b = Place(nullptr, "B", "B");
    b1 = Place(b, "B1", "B1");
    nextSiblingNamed = Place(b, "NextSibling", "B/NextSibling");
    // The youngest son of B is read here, so this must follow the notes placed under B for the
    // alias to come last. It goes by the name of its original, A, hence a label set by hand.
    aliasOfA = AliasNode::CreateFor(a, b, b->YoungestSon(), 0, 0, false);
    labels[aliasOfA] = "AliasOfA";
    paren = Place(nullptr, "Paren (x)", "Paren (x)");
    // Only walks made with the export flag heed this; the others still reach A2.
    a2->SetBoolean("HTMLDontExport", true);
  }

  // A null parent puts the note at the top level, directly under the root.
  Node* Place(Node* parent, const std::string& name, const std::string& label) {
    Node* note = &world.Make(name, parent);
    labels[note] = label;
    return note;
  }

  // Searches by value, so labels must stay unique: with two alike, the one whose note has the
  // lower address would win. An unknown label fails the test but does not stop it, and the null
  // then goes on to the caller.
  Node* Note(const std::string& label) {
    for (const auto& [note, name] : labels) {
      if (name == label) return const_cast<Node*>(note);
    }
    ADD_FAILURE() << "no note " << label;
    return nullptr;
  }

  // No note reads as "-", which lets a table expect a failed search. A note the fixture did not
  // label shows as its name in brackets, so a stray result is visible in the failure message.
  std::string Label(const Node* note) const {
    if (note == nullptr) return "-";
    auto found = labels.find(note);
    return found != labels.end() ? found->second : "(" + note->Name() + ")";
  }

  // Keeps order and duplicates, since both are part of what the set tests expect. An empty list
  // gives empty text, not "-".
  std::string Labels(const NodeVector& notes) const {
    std::string text;
    for (Node* note : notes) text += (text.empty() ? "" : " ") + Label(note);
    return text;
  }

  // Must stay ahead of root, whose initialiser calls it; members are initialised in the order they
  // are declared.
  NoteWorld world;
  Node* root = world.Root();
  Node *inbox, *a, *a1, *a1a, *a2, *a3, *aInbox, *b, *b1, *nextSiblingNamed, *aliasOfA, *paren;
  std::map<const Node*, std::string> labels;
};

// Both from and expected hold fixture labels, not names. For the set tests expected is a list of
// labels joined by single blanks.
struct Case {
  const char* from;
  const char* designator;
  const char* expected;
};

}  // namespace

// The argument runs to the last closing bracket, so a(b(c)) leaves b(c) to be parsed in its turn.
// Text that starts with a slash, a dollar or a quote keeps its brackets, as does a find
// expression, which also keeps its leading blank.
TEST_F(HTPathTest, ParseSplitsOffTheArgument) {
  struct ParseCase {
    const char* text;
    const char* designator;
    const char* argument;
  };
  const ParseCase cases[] = {
      {"nextSibling(parent)", "nextSibling", "parent"},
      {"  parent \t", "parent", ""},
      {"a(b(c))", "a", "b(c)"},
      {"a)b(", "a)b", ""},
      {"/A (x)/B", "/A (x)/B", ""},
      {"$Name(x)", "$Name(x)", ""},
      {"'quoted (x)'", "'quoted (x)'", ""},
      {" find(x)", " find(x)", ""},
      {"", "", ""},
  };
  for (const ParseCase& test : cases) {
    const HTPath path(test.text);
    EXPECT_EQ(path.GetDesignator(), test.designator) << test.text;
    EXPECT_EQ(path.GetArgument(), test.argument) << test.text;
  }
  // Parsing an expression into a used path replaces the designator alone: the argument /A of the
  // first text is still there afterwards.
  HTPath path("child(/A)");
  path.Parse("$Other");
  EXPECT_EQ(path.GetDesignator(), "$Other");
  EXPECT_EQ(path.GetArgument(), "/A");
}

// Blanks are allowed before find but not before a dollar, and a longer word that merely starts
// with find does not count.
TEST_F(HTPathTest, ExpressionsBeginWithADollarAQuoteOrFind) {
  const HTPath path("");
  EXPECT_TRUE(path.IsExpression("$Name"));
  EXPECT_TRUE(path.IsExpression("\"A\""));
  EXPECT_TRUE(path.IsExpression("'A'"));
  EXPECT_TRUE(path.IsExpression("  find(Name==x) "));
  EXPECT_FALSE(path.IsExpression(""));
  EXPECT_FALSE(path.IsExpression(" $Name"));
  EXPECT_FALSE(path.IsExpression("finder"));
}

// The root does not count as a parent or grandparent, so A has no parent, yet previous does step
// from Inbox to it. The walk of next is depth first: from A1a, which has no children or later
// siblings, it climbs and goes on to A2. A note without children is its own random child.
TEST_F(HTPathTest, SingleNoteDesignators) {
  const Case cases[] = {
      {"A1", "parent", "A"},
      {"A1", "..", "A"},
      {"A", "parent", "-"},
      {"root", "parent", "-"},
      {"A1a", "grandparent", "A"},
      {"A1", "grandparent", "-"},
      {"A", "child", "A1"},
      {"A1a", "child", "-"},
      {"A1", "nextSibling", "A2"},
      {"A1", "nextsibling", "A2"},
      {"A/Inbox", "nextSibling", "-"},
      {"A2", "prevSibling", "A1"},
      {"A2", "prevsibling", "A1"},
      {"A2", "previousSibling", "A1"},
      {"A2", "previoussibling", "A1"},
      {"A", "lastChild", "A/Inbox"},
      {"A", "lastchild", "A/Inbox"},
      {"A1a", "lastChild", "-"},
      {"A3", "firstSibling", "A1"},
      {"A1", "firstsibling", "A1"},
      {"A1", "lastSibling", "A/Inbox"},
      {"A2", "lastsibling", "A/Inbox"},
      {"root", "lastSibling", "-"},
      {"A1", "previous", "A"},
      {"A1a", "previous", "A1"},
      {"Inbox", "previous", "root"},
      {"A1a", "next", "A2"},
      {"Paren (x)", "next", "-"},
      {"A1", "this", "A1"},
      {"A1", ".", "A1"},
      {"B1", "cover", "Inbox"},
      {"AliasOfA", "original", "A"},
      {"A", "original", "A"},
      {"A1a", "randomChild", "A1a"},
      {"A1a", "randomchild", "A1a"},
      // Other capitalisations are note names.
      {"B", "NextSibling", "B/NextSibling"},
      {"A1", "PARENT", "-"},
      {"A1", "agent", "-"},
      {"A1", "adornment", "-"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Label(HTPath(test.designator).Get(Note(test.from))), test.expected)
        << test.designator << " from " << test.from;
  }
}

// A path is followed step by step from the root or the starting note. An empty step ends it, so
// /A//A1 stops at A, and a step above the top level gives no note. After a leading slash brackets
// belong to the name, which is how Paren (x) is reached.
TEST_F(HTPathTest, PathsAndNames) {
  const Case cases[] = {
      {"B1", "/", "root"},
      {"B1", "/A", "A"},
      {"B1", "/A/", "A"},
      {"B1", "/A//A1", "A"},
      {"B1", "/A/A1/A1a", "A1a"},
      {"B1", "/A/Nope", "-"},
      {"B1", "/Paren (x)", "Paren (x)"},
      {"A", "A1/A1a", "A1a"},
      {"A1", "../A2", "A2"},
      {"A1", "./A1a", "A1a"},
      {"A1", "../..", "-"},
      {"A", "/..", "-"},
      // A name is a child first, then the first note of the document so named.
      {"A", "Inbox", "A/Inbox"},
      {"B", "Inbox", "Inbox"},
      {"B1", "A3", "A3"},
      {"B1", "Nowhere", "-"},
      // A designator naming an alias (which goes by its original's name) gives
      // its original.
      {"B", "A", "A"},
      {"root", "AliasOfA", "-"},
      {"B1", "/B/A", "A"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Label(HTPath(test.designator).Get(Note(test.from))), test.expected)
        << test.designator << " from " << test.from;
  }
}

// The document's names hold only the notes of its tree: a hidden note's
// children are found by the walk alone.
TEST_F(HTPathTest, NamesBelowAHiddenNoteAreItsChildren) {
  Node& kept = world.Make("Kept");
  Node& inside = world.Make("Inside", &kept);
  world.Hide(kept);
  ASSERT_EQ(kept.Father(), nullptr);
  // From the hidden note the child is found directly. From B the search falls back on the names of
  // the document, which no longer hold it, while A3 is still found that way from the hidden note.
  EXPECT_EQ(HTPath("Inside").Get(&kept), &inside);
  EXPECT_EQ(HTPath("Inside").Get(b), nullptr);
  EXPECT_EQ(HTPath("A3").Get(&kept), a3);
  EXPECT_EQ(HTPath("Nowhere").Get(&kept), nullptr);
}

// Arguments are resolved from the inside out: nextSibling(nextSibling(/A/A1)) goes from A1 to A2
// and then to A3. When the argument names no note the walk begins at the original starting note,
// so nextSibling(/Nope) from A1 gives A2.
TEST_F(HTPathTest, ArgumentsGiveTheStartingNote) {
  const Case cases[] = {
      {"A1a", "nextSibling(/A)", "B"},
      {"A1", "nextSibling(/Nope)", "A2"},
      {"B1", "parent(/A/A1/A1a)", "A1"},
      {"B1", "lastChild(parent(/A/A1))", "A/Inbox"},
      {"B1", "nextSibling(nextSibling(/A/A1))", "A3"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Label(HTPath(test.designator).Get(Note(test.from))), test.expected)
        << test.designator << " from " << test.from;
  }
}

// The answer to an expression is itself taken as a designator: $Word yields parent, which from A1a
// leads to A1. An expression the fake has no answer for finds nothing.
TEST_F(HTPathTest, ExpressionsNameANoteOrAreEvaluated) {
  ScopedInstall<FakeActionLanguage> language;
  language->answers["$Target"] = "/B/B1";
  language->answers["find(Name==A3)"] = "A3";
  language->answers["$Word"] = "parent";
  const Case cases[] = {
      {"A1", "\"A\"", "A"},           {"A1", "'B1'", "B1"},   {"A1", "$Target", "B1"},
      {"A1", "find(Name==A3)", "A3"}, {"A1a", "$Word", "A1"}, {"A1", "$Unknown", "-"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Label(HTPath(test.designator).Get(Note(test.from))), test.expected)
        << test.designator << " from " << test.from;
  }
  // Evaluate takes off the quotes and evaluates what is inside. Without a note the result is
  // empty, although the fake has an answer for that text.
  EXPECT_EQ(HTPath("").Evaluate(a, "'$Target'"), "/B/B1");
  EXPECT_EQ(HTPath("").Evaluate(nullptr, "$Target"), "");
}

TEST_F(HTPathTest, AgentsAndAdornmentsOfTheMoment) {
  world.model.CurrentAgent(b1);
  EXPECT_EQ(HTPath("agent").Get(a1), b1);
  world.model.CurrentAgent(nullptr);
  // With no current agent the word is looked up as an ordinary name, so a child called agent is
  // found.
  Node* agentNamed = &world.Make("agent", a1);
  EXPECT_EQ(HTPath("agent").Get(a1), agentNamed);

  // An adornment under A1's parent that A1 lies on.
  EXPECT_EQ(HTPath("adornment").Get(a1), nullptr);
  Adornment* adornment = &world.MakeAdornment("Band", a);
  // The check below means something only if A1 really lies on the band, so the test stops here if
  // it does not.
  ASSERT_TRUE(a1->OnAdornment(adornment));
  EXPECT_EQ(HTPath("adornment").Get(a1), adornment);
  // A current adornment is preferred to the one the note lies on, and it is handed back as it is,
  // even when it is a plain note such as B1.
  world.model.CurrentAdornment(b1);
  EXPECT_EQ(HTPath("adornment").Get(a1), b1);
}

// A grandchild such as A1a would fail the set check. Were the four children equally likely, 200
// draws would all agree with a chance of 4 to the power of -199, so the last check does not fail
// by luck.
TEST_F(HTPathTest, RandomChildIsAChild) {
  const std::set<const Node*> children = {a1, a2, a3, aInbox};
  std::set<const Node*> seen;
  for (int i = 0; i < 200; ++i) {
    Node* child = HTPath("randomChild").Get(a);
    ASSERT_TRUE(children.count(child) == 1) << Label(child);
    seen.insert(child);
  }
  EXPECT_GT(seen.size(), 1u);
}

// Sibling walks go on past the barred A2 to the next note, but next from A1a gives nothing there
// instead of going on to A3.
TEST_F(HTPathTest, ExportOnlyWalksPassOverNotesThatMayNotBeExported) {
  EXPECT_EQ(HTPath("nextSibling", true).Get(a1), a3);
  EXPECT_EQ(HTPath("nextSibling").Get(a1), a2);
  EXPECT_EQ(HTPath("prevSibling", true).Get(a3), a1);
  EXPECT_EQ(HTPath("next", true).Get(a1a), nullptr);
  EXPECT_EQ(HTPath("next").Get(a1a), a2);
  // Barred only now, because the prevSibling check above has to reach A1. From A the walk then
  // goes through A1 to its child, while previous from A1a, which would land on A1, gives nothing.
  a1->SetBoolean("HTMLDontExport", true);
  EXPECT_EQ(HTPath("next", true).Get(a), a1a);
  EXPECT_EQ(HTPath("previous", true).Get(a1a), nullptr);
  // Arguments are resolved without the flag.
  EXPECT_EQ(HTPath("this(nextSibling(/A/A1))", true).Get(b), a2);
}

// Siblings include the note itself, ancestors run from the nearest up and leave out the root, and
// descendants list a note before its children. An alias is followed into the children of its
// original by children and descendants, but not by all. Lists split at semicolons drop empty items
// and blanks around names, and keep duplicates: A2;A2 gives A2 twice.
TEST_F(HTPathTest, SetDesignators) {
  const Case cases[] = {
      {"A", "children", "A1 A2 A3 A/Inbox"},
      {"A", "child", "A1 A2 A3 A/Inbox"},
      {"AliasOfA", "children", "A1 A2 A3 A/Inbox"},
      {"A", "descendants", "A1 A1a A2 A3 A/Inbox"},
      {"A", "descendents", "A1 A1a A2 A3 A/Inbox"},
      {"B", "descendant", "B1 B/NextSibling AliasOfA A1 A1a A2 A3 A/Inbox"},
      {"A1a", "ancestors", "A1 A"},
      {"A", "ancestor", ""},
      {"A2", "siblings", "A1 A2 A3 A/Inbox"},
      {"root", "sibling", ""},
      {"A1a", "all", "Inbox A A1 A1a A2 A3 A/Inbox B B1 B/NextSibling AliasOfA Paren (x)"},
      {"A1", "children;parent", "A1a A"},
      {"A1", "'children;parent'", "A1a A"},
      {"A1", "A3; /B ;;B1", "A3 B B1"},
      {"A1", "A2;A2", "A2 A2"},
      {"B1", "children(/A)", "A1 A2 A3 A/Inbox"},
      {"B1", "parent", "B"},
      {"B1", "'A3'", "A3"},
      {"B1", "children(/Nope)", ""},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Labels(HTPath(test.designator).All(Note(test.from))), test.expected)
        << test.designator << " from " << test.from;
  }
}

// The list starts with B1 to show the difference: parent adds A after it, whereas children throws
// both away and leaves A1a. A failed choice returns false and leaves the list as it was.
TEST_F(HTPathTest, ChooseReplacesForSetWordsAndAppendsOtherwise) {
  NodeVector result({b1});
  EXPECT_TRUE(HTPath("parent").Choose(a1, result));
  EXPECT_EQ(Labels(result), "B1 A");
  EXPECT_TRUE(HTPath("children").Choose(a1, result));
  EXPECT_EQ(Labels(result), "A1a");
  EXPECT_FALSE(HTPath("Nowhere").Choose(a1, result));
  EXPECT_EQ(Labels(result), "A1a");
  EXPECT_FALSE(HTPath("children").Choose(nullptr, result));
  EXPECT_TRUE(HTPath("").All(nullptr).empty());
}

// An answer may be a list of names or a set word, and is resolved from the same starting note.
// From A, A2 is a child and B1 is found among the names of the document.
TEST_F(HTPathTest, ChooseEvaluatesExpressionsIntoLists) {
  ScopedInstall<FakeActionLanguage> language;
  language->answers["$Friends"] = "A2;B1";
  language->answers["$Kin"] = "siblings";
  EXPECT_EQ(Labels(HTPath("$Friends").All(a)), "A2 B1");
  EXPECT_EQ(Labels(HTPath("$Kin").All(a2)), "A1 A2 A3 A/Inbox");
  EXPECT_EQ(Labels(HTPath("'B'").All(a)), "B");
}

TEST_F(HTPathTest, SetOperationsGiveNothingForNoNote) {
  const HTPath path("");
  EXPECT_TRUE(path.ChooseChildren(nullptr).empty());
  EXPECT_TRUE(path.ChooseDescendants(nullptr).empty());
  EXPECT_TRUE(path.ChooseAncestors(nullptr).empty());
  EXPECT_TRUE(path.ChooseSiblings(nullptr).empty());
  EXPECT_TRUE(path.ChooseAll(nullptr).empty());
  EXPECT_EQ(path.Get(static_cast<const Node*>(nullptr)), nullptr);
  EXPECT_EQ(path.Next(nullptr), nullptr);
  EXPECT_EQ(path.PrevSibling(nullptr), nullptr);
  EXPECT_EQ(path.FindChildNamed(nullptr, "A"), nullptr);
}

// The alias sits inside the very tree it stands for, so following it would never end. It is listed
// once and its children are left out, unlike those of AliasOfA, which lies outside A.
TEST_F(HTPathTest, DescendantsOfAnAliasOfItsOwnAncestorEndAtTheAlias) {
  Node* loop = AliasNode::CreateFor(a, a1a, nullptr, 0, 0, false);
  ASSERT_NE(loop, nullptr);
  // Without this label the alias would be printed as (A), after the name it shares with its
  // original.
  labels[loop] = "Loop";
  EXPECT_EQ(Labels(HTPath("descendants").All(a)), "A1 A1a Loop A2 A3 A/Inbox");
}

TEST_F(HTPathTest, DeepNestingEndsWithoutExhaustingTheStack) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "parent(";
  deep += "this" + std::string(5000, ')');
  const Node* found = HTPath(deep).Get(a1a);
  // Resolving may give up at some depth, so either no note or one of the fixture is accepted; what
  // matters is that the call returns.
  EXPECT_TRUE(found == nullptr || labels.count(found) == 1);
  std::string quoted = "A1";
  // Each round wraps the text in another pair of quotes and adds an item: A1 becomes 'A1;A2', then
  // ''A1;A2';A2'. Only the return is checked, not the list.
  for (int i = 0; i < 200; ++i) quoted = "'" + quoted + ";A2'";
  EXPECT_NO_FATAL_FAILURE(HTPath(quoted).All(a));
}

TEST_F(HTPathTest, CreateMakesTheMissingNotesOfAPathUndoably) {
  FakeEditingActions& editing = *world.editing;
  Node* made = HTPath("/Prototypes").Create(a1);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Prototypes");
  EXPECT_EQ(made->Father(), root);
  EXPECT_EQ(made->ElderBrother(), paren);
  // The new note goes after the last one at the top level, and the edit records its name, its
  // parent and the sibling before it.
  EXPECT_EQ(editing.edits,
            std::vector<std::string>{"CreateNode Prototypes under root after Paren (x)"});

  // The path now exists, so it is found from any start and no second edit is made.
  EXPECT_EQ(HTPath("/Prototypes").Create(b), made);
  EXPECT_EQ(editing.edits.size(), 1u);

  // Two notes are missing here, New and then Deeper under it. The last edit says "after none"
  // because New has no children yet.
  Node* deeper = HTPath("/A/New/Deeper").Create(b);
  ASSERT_NE(deeper, nullptr);
  EXPECT_EQ(deeper->Father()->Name(), "New");
  EXPECT_EQ(deeper->Father()->Father(), a);
  EXPECT_EQ(editing.edits.back(), "CreateNode Deeper under New after none");

  // Without a leading slash the new note goes under the starting note.
  EXPECT_EQ(HTPath("Fresh/").Create(b1)->Father(), b1);
}

// The fake gives the new note another name than the one asked for. Create then sets the name
// itself but goes no further down, so Made is returned, Below is not created and a single edit is
// recorded.
TEST_F(HTPathTest, CreateRenamesANoteMadeUnderAnotherNameAndStopsThere) {
  FakeEditingActions& editing = *world.editing;
  editing.madeName = "untitled";
  Node* made = HTPath("/A/Made/Below").Create(b);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Made");
  EXPECT_EQ(made->Father(), a);
  EXPECT_EQ(editing.edits.size(), 1u);
}

TEST_F(HTPathTest, CreateGivesNothingWhenNothingCanBeMade) {
  {
    // Takes the editing actions away for this block only, so that the refusal tested next comes
    // from the fake itself.
    ScopedInstall<EditingActions> none{nullptr};
    EXPECT_EQ(HTPath("/Prototypes").Create(a), nullptr);
  }
  FakeEditingActions& editing = *world.editing;
  editing.refuse = true;
  EXPECT_EQ(HTPath("/Prototypes").Create(a), nullptr);
  editing.refuse = false;
  // The step above the root finds no note to hold X. In the next path every step exists, so A1 is
  // returned with nothing to make.
  EXPECT_EQ(HTPath("/../X").Create(a), nullptr);
  EXPECT_EQ(HTPath("/A/./A1").Create(b), a1);
  EXPECT_EQ(HTPath("anything").Create(nullptr), nullptr);
  EXPECT_EQ(editing.edits.size(), 1u);
}
