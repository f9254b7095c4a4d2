/*
 * Pins down how a plain note behaves before any derived class changes it: the answers its
 * overridable hooks give, the hooks that leave it as it was, and the answers it derives by calling
 * other hooks. Small local subclasses override one hook and check that the derived answer follows.
 * The last test walks a little tree and then views the same notes through their base classes, so
 * that tree, link and attribute access are shown to reach one object.
 */
#include "model/notes/Node.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/content/Picture.h"
#include "support/NoteWorld.h"

namespace {

// The overloads bring answers of several types to one text form for the table below. Beware of
// passing a char pointer: its conversion to bool ranks above the one to std::string, so it would
// land here and read "true".
std::string Text(bool answer) {
  return answer ? "true" : "false";
}
std::string Text(double answer) {
  // std::to_string writes six decimals, so zero becomes "0.000000". The table calls this overload
  // for its expected value too.
  return std::to_string(answer);
}
std::string Text(const std::string& answer) {
  // The quotes set text apart from the other answers and make an empty one visible as a pair of
  // quotes.
  return '"' + answer + '"';
}

}  // namespace

TEST(NodeTest, HooksGiveTheirBaseAnswers) {
  NoteWorld world;
  Node& root = *world.Root();
  Node &note = world.MakePlain("note"), &other = world.MakePlain("other");
  NodeVector groups;
  std::vector<std::string> matchGroups;
  // The hook's name serves only to label a failure. The question is stored as a function and asked
  // in the loop at the end, and the lambdas hold references to the locals above, so those must
  // outlive the table.
  struct Case {
    const char* hook;
    std::function<std::string()> ask;
    std::string answer;
  };
  const Case cases[] = {
      {"IsDestinationOfWebLink of the root", [&] { return Text(root.IsDestinationOfWebLink()); },
       "true"},
      {"IsDestinationOfWebLink of a son", [&] { return Text(note.IsDestinationOfWebLink()); },
       "false"},
      {"CanLink", [&] { return Text(note.CanLink()); }, "true"},
      {"CanBeAliased", [&] { return Text(note.CanBeAliased()); }, "true"},
      {"AcceptsDrop(Node*)", [&] { return Text(note.AcceptsDrop(&other)); }, "true"},
      {"CanReceiveChildren", [&] { return Text(note.CanReceiveChildren()); }, "true"},
      {"CanExportChildren", [&] { return Text(note.CanExportChildren()); }, "true"},
      {"IsExportable", [&] { return Text(note.IsExportable()); }, "true"},
      {"CanBeExported", [&] { return Text(note.CanBeExported()); }, "true"},
      {"HasBeenDone", [&] { return Text(note.HasBeenDone()); }, "true"},
      {"AboutToMove", [&] { return Text(note.AboutToMove(&root, nullptr, 1.0, 2.0)); }, "true"},
      {"JustMoved", [&] { return Text(note.JustMoved(true)); }, "true"},
      {"AcceptsDrop of no notes", [&] { return Text(note.AcceptsDrop(NodeVector())); }, "true"},
      {"IsAdornment", [&] { return Text(note.IsAdornment()); }, "false"},
      {"IsAlias", [&] { return Text(note.IsAlias()); }, "false"},
      {"IsAliasFor", [&] { return Text(note.IsAliasFor(&other)); }, "false"},
      {"IsAgent", [&] { return Text(note.IsAgent()); }, "false"},
      {"CanForward", [&] { return Text(note.CanForward()); }, "false"},
      {"IsLocked", [&] { return Text(note.IsLocked()); }, "false"},
      {"IsSticky", [&] { return Text(note.IsSticky()); }, "false"},
      {"SortNow", [&] { return Text(note.SortNow() != Node::Sorted::kNot); }, "false"},
      {"Do", [&] { return Text(note.Do(groups, true)); }, "false"},
      {"Match", [&] { return Text(note.Match(&other, matchGroups)); }, "false"},
      {"CanBePrototype", [&] { return Text(note.CanBePrototype(&other)); }, "false"},
      {"GetPrototype", [&] { return Text(note.GetPrototype() == nullptr); }, "true"},
      {"InheritFromPrototype(Attribute)",
       [&] {
         // The cast selects the overload taking an attribute, as opposed to the one taking a name
         // in the next case. A null attribute yields a null value here.
         return Text(note.InheritFromPrototype(static_cast<const Attribute*>(nullptr)) == nullptr);
       },
       "true"},
      {"InheritFromPrototype(name)",
       [&] { return Text(note.InheritFromPrototype(std::string("Color")) == nullptr); }, "true"},
      {"GetPicture", [&] { return Text(note.GetPicture() == nullptr); }, "true"},
      {"GetLynx", [&] { return Text(note.GetLynx() == nullptr); }, "true"},
      {"GetAliasID", [&] { return std::to_string(note.GetAliasID()); }, "0"},
      {"GetNameAlignment", [&] { return std::to_string(note.GetNameAlignment()); }, "0"},
      {"LineSpacing", [&] { return Text(note.LineSpacing()); }, Text(0.0)},
      {"GetOriginal", [&] { return Text(note.GetOriginal() == &note); }, "true"},
      {"GetOriginal const",
       [&] { return Text(static_cast<const Node&>(note).GetOriginal() == &note); }, "true"},
      {"Aliases", [&] { return Text(note.Aliases().empty()); }, "true"},
      {"XMLKind", [&] { return Text(note.XMLKind()); }, "\"item\""},
      {"ToXML", [&] { return Text(note.ToXML()); }, "\"\""},
      {"OpenParagraphMarkup", [&] { return Text(note.OpenParagraphMarkup(3, 'h')); }, "\"<p>\""},
      {"CloseParagraphMarkup", [&] { return Text(note.CloseParagraphMarkup(0, 0)); }, "\"</p>\""},
      {"ExportFileName", [&] { return Text(note.ExportFileName()); }, "\"note\""},
  };
  // EXPECT lets the loop go on, so one run reports each hook whose answer has changed.
  for (const Case& c : cases) EXPECT_EQ(c.ask(), c.answer) << c.hook;
}

TEST(NodeTest, HooksThatDoNothingLeaveTheNoteAlone) {
  NoteWorld world;
  Node& root = *world.Root();
  Node& note = world.MakePlain("note");
  // Made as a son of note, so that the checks at the end would notice if one of the calls moved
  // either of them.
  Node& other = world.MakePlain("other", &note);
  // Making the notes may have sent notices. Clearing them ties the check below to the hooks alone.
  world.view.notices.clear();

  note.ChangedQuery();
  note.RunRule();
  note.SetPrototype(&other, true);
  note.OnAddAction(&root);
  note.AdornmentActions();
  note.PutOnAdornment(&other);
  note.MoveOffAdornment(&other, 2);
  note.AddAlias(&other);
  note.RemoveAlias(&other);
  note.HidingAlias(&other, true);
  note.DeletingAlias(&other);
  // This overload takes a value, yet the question CanForward() still answers false afterwards.
  note.CanForward(true);
  note.Initialize();
  note.Cleanup();
  note.SetPrototypeCache(nullptr);
  note.ClearPrototypeCache();
  note.UpdateFromNetwork(true);
  note.Index();
  note.SuspendIndexing();
  note.ResumeIndexing();

  EXPECT_TRUE(world.view.notices.empty());
  EXPECT_FALSE(note.CanForward());
  // AddAlias and SetPrototype were both called with a real note above, but a plain note records
  // neither an alias nor a prototype.
  EXPECT_TRUE(note.Aliases().empty());
  EXPECT_EQ(note.GetPrototype(), nullptr);
  EXPECT_EQ(note.Father(), &root);
  EXPECT_EQ(note.Son(), &other);
  EXPECT_EQ(other.Father(), &note);
}

TEST(NodeTest, DroppingSeveralNotesAsksForEachUntilOneIsRefused) {
  // Refuses one chosen note and logs each note it is asked about, which shows how the list form of
  // AcceptsDrop uses the form for one note.
  class Picky : public Node {
   public:
    using Node::Node;
    const Node* refused = nullptr;
    // Mutable because the const hook below writes to it.
    mutable std::vector<const Node*> asked;
    // Declaring this override hides the base's other overloads of the name, so the using
    // declaration after it is needed for the calls with a list to compile.
    bool AcceptsDrop(Node* dropped) const override {
      asked.push_back(dropped);
      return dropped != refused;
    }
    using Node::AcceptsDrop;
  };
  NoteWorld world;
  Node& root = *world.Root();
  Picky& picky = *new Picky("picky", &root, nullptr, 0, 0);
  Node &a = world.MakePlain("a"), &b = world.MakePlain("b"), &c = world.MakePlain("c");
  picky.refused = &b;
  NodeVector dropped;
  dropped.push_back(&a);
  dropped.push_back(&b);
  dropped.push_back(&c);

  EXPECT_FALSE(picky.AcceptsDrop(dropped));
  // The refusal of b settles the answer, so c is never asked. Overrides cannot count on seeing all
  // the dropped notes.
  EXPECT_EQ(picky.asked, (std::vector<const Node*>{&a, &b}));

  picky.asked.clear();
  // No dropped note equals null, so nothing is refused and all three are asked.
  picky.refused = nullptr;
  EXPECT_TRUE(picky.AcceptsDrop(dropped));
  EXPECT_EQ(picky.asked.size(), 3u);
}

TEST(NodeTest, DerivedAnswersFollowTheirHooks) {
  class Unexportable : public Node {
   public:
    using Node::Node;
    bool IsExportable() const override { return false; }
  };
  NoteWorld world;
  Unexportable& note = *new Unexportable("note", world.Root(), nullptr, 0, 0);
  // Only IsExportable is overridden. CanBeExported is true for a plain note, so the change shows
  // that it consults that hook.
  EXPECT_FALSE(note.CanBeExported());
}

TEST(NodeTest, TreeAndLinkEndAreTheSameNote) {
  NoteWorld world;
  Node& root = *world.Root();
  Node &first = world.MakePlain("first"), &second = world.MakePlain("second");
  Node& grandson = world.MakePlain("grandson", &first);

  Node* father = grandson.Father();
  EXPECT_EQ(father, &first);
  EXPECT_EQ(root.Son(), &first);
  EXPECT_EQ(first.Brother(), &second);
  EXPECT_EQ(second.ElderBrother(), &first);
  EXPECT_EQ(root.YoungestSon(), &second);
  // Next and Previous follow outline order across levels: with no son or younger brother, grandson
  // leads up and over to its father's brother, and Previous retraces that step.
  EXPECT_EQ(grandson.Next(), &second);
  EXPECT_EQ(second.Previous(), &grandson);
  EXPECT_EQ(father->Name(), "first");

  Linked& end = second;
  // The cast compares the pointers as the same base type. With several base classes, a base part
  // may lie at another address than the whole note, and the conversion allows for that.
  EXPECT_EQ(end.GetOriginal(), static_cast<Linked*>(&second));
  EXPECT_TRUE(end.CanLink());
  EXPECT_FALSE(end.IsDestinationOfWebLink());
  EXPECT_TRUE(static_cast<Linked&>(root).IsDestinationOfWebLink());

  AttributeSource& source = second;
  // The name can also be read as an attribute, through the base that knows nothing of the tree.
  EXPECT_EQ(source.GetString("Name"), "second");
}
