#include "model/notes/CNode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/agents/Action.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/links/LinkRecord.h"
#include "model/values/AAValue.h"
#include "model/values/Value.h"
#include "support/FakeDocumentServices.h"
#include "support/NoteDocument.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

using note_test::NoteDocument;
using Deliveries = std::vector<std::string>;

namespace {

// An alias that tells its original as it hides and shows.
struct Alias : TestCNode {
  Alias(Hypertext* document, const std::string& name) : TestCNode(document, name) { alias = true; }
  void Hide(bool hide) override {
    TestCNode::Hide(hide);
    of->HidingAlias(this, hide);
  }
  Node* of = nullptr;
};

// An action language that answers each query by note, fails for the notes
// listed, and records every action applied with the adornment current then.
class NoteLanguage : public ActionLanguage {
 public:
  explicit NoteLanguage(Hypertext& document) : document_(document) {}

  // "query|note name" to the query's answer; "false" for any other.
  std::map<std::string, std::string> answers;
  // Notes whose queries throw.
  std::set<std::string> failing;
  // "text -> note", with " on adornment" while one is current.
  std::vector<std::string> applied;
  // Every text compiled, in order.
  std::vector<std::string> compiled;

  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override {
    compiled.push_back(text);
    return std::make_unique<Recording>(*this, text);
  }
  std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive,
                       bool throwOnFailure) override {
    if (failing.contains(note->Name())) throw Failure::Code(kAssertionFailed, "query failed");
    auto found = answers.find(expression + "|" + note->Name());
    return found != answers.end() ? found->second : "false";
  }
  std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) override {
    return nullptr;
  }

 private:
  class Recording : public Action {
   public:
    Recording(NoteLanguage& language, std::string text)
        : language_(language), text_(std::move(text)) {}
    void Apply(Node* note, const std::vector<std::string>& groups) override {
      const Node* current = language_.document_.CurrentAdornment();
      language_.applied.push_back(text_ + " -> " + note->Name() +
                                  (current != nullptr ? " on " + current->Name() : ""));
    }

   private:
    NoteLanguage& language_;
    std::string text_;
  };

  Hypertext& document_;
};

class CNodeTest : public testing::Test {
 protected:
  std::string Flavor(const Node& note) { return note.GetString("Flavor"); }
  std::vector<std::string> ChildNames(const Node& note) {
    std::vector<std::string> names;
    for (Node* child = note.Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }
  std::string Place(const Node& note) {
    double x = 0, y = 0;
    note.GetPosition(x, y);
    std::ostringstream text;
    text << x << " " << y;
    return text.str();
  }

  NoteDocument doc;
  ScopedInstall<NoteLanguage> language{std::make_unique<NoteLanguage>(doc.document)};
};

}  // namespace

TEST_F(CNodeTest, ValuesComeFromTheNearestPrototypeThatStoresOne) {
  TestCNode& grand = doc.Make("grand");
  TestCNode& proto = doc.Make("proto");
  TestCNode& note = doc.Make("note");
  proto.SetPrototype(&grand, false);
  note.SetPrototype(&proto, false);
  EXPECT_EQ(note.GetPrototype(), &proto);
  EXPECT_EQ(proto.GetPrototype(), &grand);

  grand.Set("Flavor", std::string("red"));
  EXPECT_EQ(Flavor(note), "red") << "passed on through a prototype without its own";
  proto.Set("Flavor", std::string("blue"));
  EXPECT_EQ(Flavor(note), "blue");
  note.Set("Flavor", std::string("green"));
  EXPECT_EQ(Flavor(note), "green");
  EXPECT_EQ(note.InheritFromPrototype(std::string("Flavor"))->AsString(), "blue");

  // An attribute that cannot inherit takes its default, whatever the chain holds.
  doc.Registry().GetAttribute("Lock")->CanInherit(false);
  grand.SetBoolean("Lock", true);
  EXPECT_FALSE(note.GetBoolean("Lock"));
  EXPECT_EQ(note.InheritFromPrototype(doc.Registry().GetAttribute("Lock")), nullptr);
  EXPECT_EQ(note.InheritFromPrototype(std::string("NoSuchName")), nullptr);
}

TEST_F(CNodeTest, ACircleOfPrototypesEndsTheReadWithTheDefault) {
  TestCNode& a = doc.Make("a");
  TestCNode& b = doc.Make("b");
  // As read from a file: each is the other's prototype.
  for (auto [source, dest] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    LinkRecord record;
    record.source = source;
    record.dest = dest;
    record.name = "prototype";
    doc.MakeLink(record);
  }
  EXPECT_EQ(a.GetPrototype(), &b);
  EXPECT_EQ(b.GetPrototype(), &a);
  const std::string fallback = doc.Registry().GetAttribute("Flavor")->GetDefaultValueAsString(&a);
  EXPECT_EQ(Flavor(a), fallback);
  EXPECT_EQ(Flavor(b), fallback);
  b.Set("Flavor", std::string("red"));
  EXPECT_EQ(Flavor(a), "red");
}

TEST_F(CNodeTest, SettingThePrototypeMakesOneLinkAndRaisesItsNotice) {
  TestCNode& proto = doc.Make("proto");
  TestCNode& other = doc.Make("other");
  TestCNode& note = doc.Make("note");
  doc.TakeDeliveries();
  note.SetPrototype(&proto, false);
  ASSERT_EQ(doc.links.size(), 1u);
  EXPECT_EQ(doc.links.Get(0)->SourceNode(), &proto);
  EXPECT_EQ(note.CachedPrototype(), doc.links.Get(0));
  // The link manager marks both ends of the new link first.
  EXPECT_EQ(doc.TakeDeliveries(), (Deliveries{"note:0x20 proto:0x20", "note:0x201"}));

  note.SetPrototype(&proto, false);
  EXPECT_TRUE(doc.TakeDeliveries().empty()) << "the same prototype changes nothing";
  note.SetPrototype(&note, false);
  EXPECT_EQ(note.GetPrototype(), &proto) << "not itself";

  note.SetPrototype(&other, false);
  ASSERT_EQ(doc.links.size(), 1u) << "the old link goes";
  EXPECT_EQ(note.GetPrototype(), &other);
  note.SetPrototype(nullptr, false);
  EXPECT_EQ(doc.links.size(), 0u);
  EXPECT_EQ(note.GetPrototype(), nullptr);
  EXPECT_EQ(note.CachedPrototype(), nullptr);
  EXPECT_EQ(doc.TakeDeliveries(), (Deliveries{"note:0x20 proto:0x20", "note:0x20 other:0x20",
                                              "note:0x201", "note:0x20 other:0x20", "note:0x201"}));
}

TEST_F(CNodeTest, ANoteFollowsItsPrototypeLinkToANewSource) {
  TestCNode& proto = doc.Make("proto");
  TestCNode& other = doc.Make("other");
  TestCNode& note = doc.Make("note");
  proto.Set("Flavor", std::string("red"));
  other.Set("Flavor", std::string("blue"));
  note.SetPrototype(&proto, false);
  ASSERT_EQ(doc.links.size(), 1u);
  EXPECT_EQ(Flavor(note), "red");

  doc.links.Get(0)->SetSource(&other);
  EXPECT_EQ(note.GetPrototype(), &other);
  EXPECT_EQ(Flavor(note), "blue");
  // Another link's move leaves the note's prototype alone.
  TestCNode& stranger = doc.Make("stranger");
  LinkRecord record;
  record.source = &proto;
  record.dest = &note;
  record.name = "supports";
  doc.MakeLink(record)->SetSource(&stranger);
  EXPECT_EQ(note.GetPrototype(), &other);

  other.Remove("Flavor");
  EXPECT_EQ(Flavor(note), doc.Registry().GetAttribute("Flavor")->GetDefaultValueAsString(&note));
  note.SetPrototype(nullptr, false);
  EXPECT_EQ(note.GetPrototype(), nullptr);
}

TEST_F(CNodeTest, APrototypeChainNeverClosesIntoACircle) {
  TestCNode& a = doc.Make("a");
  TestCNode& b = doc.Make("b");
  TestCNode& c = doc.Make("c");
  b.SetPrototype(&a, false);
  c.SetPrototype(&b, false);
  EXPECT_TRUE(a.CanBePrototype(nullptr));
  EXPECT_FALSE(a.CanBePrototype(&a));
  EXPECT_FALSE(a.CanBePrototype(&c)) << "c's chain leads back to a";
  a.SetPrototype(&c, false);
  EXPECT_EQ(a.GetPrototype(), nullptr);
  EXPECT_TRUE(c.CanBePrototype(&a));
}

TEST_F(CNodeTest, AHiddenPrototypeCountsAsNoneAndItsLinkMakesWayForANewOne) {
  TestCNode& proto = doc.Make("proto");
  TestCNode& next = doc.Make("next");
  TestCNode& note = doc.Make("note");
  note.SetPrototype(&proto, false);
  proto.Set("Flavor", std::string("red"));
  proto.Hide(true);
  EXPECT_EQ(note.GetPrototype(), nullptr);
  EXPECT_NE(Flavor(note), "red");
  note.SetPrototype(&next, false);
  ASSERT_EQ(doc.links.size(), 1u);
  EXPECT_EQ(doc.links.Get(0)->SourceNode(), &next);
}

TEST_F(CNodeTest, ANewPrototypeHandsDownItsTextToANoteStillShowingTheOldOnes) {
  struct Case {
    const char* what;
    bool oldPrototype;
    const char* text;
    const char* after;
  };
  const Case cases[] = {
      {"the old prototype's text", true, "old text", "new text"},
      {"edited text", true, "my own text", "my own text"},
      {"no prototype, no text", false, "", "new text"},
      {"no prototype, own text", false, "mine", "mine"},
  };
  for (const Case& test : cases) {
    NoteDocument fresh;
    TestCNode& oldProto = fresh.Make("old");
    TestCNode& newProto = fresh.Make("new");
    TestCNode& note = fresh.Make("note");
    oldProto.SetText("old text");
    newProto.SetText("new text");
    if (test.oldPrototype) note.SetPrototype(&oldProto, false);
    note.SetText(test.text);
    note.SetPrototype(&newProto, false);
    EXPECT_EQ(note.GetText(), test.after) << test.what;
  }
}

TEST_F(CNodeTest, APrototypeBequeathsCopiesOfItsChildren) {
  TestCNode& proto = doc.Make("proto");
  TestCNode& theirs = doc.Make("theirs");
  proto.SetBoolean("PrototypeBequeathsChildren", true);
  TestCNode& first = doc.Make("first", &proto, 1, 2);
  first.SetBoolean("IsPrototype", true);
  first.SetBoolean("RuleDisabled", true);
  first.SetBoolean("DisplayExpressionDisabled", true);
  first.Set("Flavor", std::string("red"));
  first.SetPrototype(&theirs, false);
  TestCNode& second = doc.Make("second", &proto, 5.3, 6.1);
  doc.Make("inner", &second, 7, 8);
  TestCNode& note = doc.Make("note");

  note.SetPrototype(&proto, true);

  EXPECT_EQ(ChildNames(note), (std::vector<std::string>{"first", "second"}));
  Node& copy = *note.Son();
  EXPECT_NE(&copy, &first);
  EXPECT_FALSE(copy.GetBoolean("IsPrototype"));
  EXPECT_FALSE(copy.GetBoolean("RuleDisabled"));
  EXPECT_FALSE(copy.GetBoolean("DisplayExpressionDisabled"));
  EXPECT_EQ(Flavor(copy), "red");
  EXPECT_EQ(copy.GetPrototype(), &theirs);
  EXPECT_EQ(Place(copy), "1 2");
  EXPECT_EQ(Place(*copy.Brother()), "5.3 6.1") << "the source's place, not snapped";
  EXPECT_EQ(ChildNames(*copy.Brother()), std::vector<std::string>{"inner"});
  EXPECT_EQ(ChildNames(proto), (std::vector<std::string>{"first", "second"}));
}

TEST_F(CNodeTest, ChildrenAreBequeathedOnlyWhereTheyBelong) {
  struct Case {
    const char* what;
    bool bequeaths, agent, hasChild, inside;
  };
  const Case cases[] = {
      {"the prototype keeps its children", false, false, false, false},
      {"an agent's children are its own", true, true, false, false},
      {"a note with children", true, false, true, false},
      {"a note inside the prototype", true, false, false, true},
  };
  for (const Case& test : cases) {
    NoteDocument fresh;
    TestCNode& proto = fresh.Make("proto");
    proto.SetBoolean("PrototypeBequeathsChildren", test.bequeaths);
    proto.agent = test.agent;
    fresh.Make("child", &proto);
    TestCNode& note = fresh.Make("note", test.inside ? &proto : nullptr);
    if (test.hasChild) fresh.Make("mine", &note);
    note.SetPrototype(&proto, true);
    EXPECT_EQ(ChildNames(note),
              test.hasChild ? std::vector<std::string>{"mine"} : std::vector<std::string>{})
        << test.what;
  }
}

TEST_F(CNodeTest, CopyingALargePrototypeStopsPast250Notes) {
  TestCNode& proto = doc.Make("proto");
  for (int i = 0; i < 300; ++i) doc.Make("child", &proto);
  TestCNode& note = doc.Make("note");
  EXPECT_EQ(note.CloneDescendants(&proto, &note), 251);
  EXPECT_EQ(note.ChildCount(), 251);
  EXPECT_EQ(note.CloneDescendants(nullptr, &note), 0);
}

TEST_F(CNodeTest, RulesRunThroughTheActionLanguage) {
  TestCNode& note = doc.Make("note");
  note.RunRule();
  EXPECT_TRUE(language->applied.empty()) << "no rule";
  note.Set("Rule", std::string("$Color=\"red\""));
  note.RunRule();
  EXPECT_EQ(language->applied, std::vector<std::string>{"$Color=\"red\" -> note"});
  note.SetBoolean("RuleDisabled", true);
  note.RunRule();
  EXPECT_EQ(language->applied.size(), 1u);
  ActionLanguage::Install(nullptr);
  note.SetBoolean("RuleDisabled", false);
  note.Set("Rule", std::string("$Color=\"blue\""));
  note.RunRule();  // nothing compiles without a language
}

TEST_F(CNodeTest, RulesAndOnAddActionsCompileOncePerText) {
  TestCNode& note = doc.Make("note");
  note.Set("Rule", std::string("first"));
  for (int run = 0; run < 3; ++run) note.RunRule();
  note.Set("Rule", std::string("second"));
  note.RunRule();
  note.RunRule();
  EXPECT_EQ(language->compiled, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(language->applied.size(), 5u);

  language->compiled.clear();
  TestCNode& map = doc.Make("map");
  map.Set("OnAdd", std::string("welcome"));
  doc.Make("one").DoMoveToInternal(&map, nullptr, 1, 1);
  doc.Make("two").DoMoveToInternal(&map, nullptr, 1, 1);
  EXPECT_EQ(language->compiled, std::vector<std::string>{"welcome"});
  EXPECT_EQ(language->applied.back(), "welcome -> two");
}

TEST_F(CNodeTest, ANoteArrivingInAContainerTakesItsOnAddThenItsAdornments) {
  TestCNode& map = doc.Make("map");
  map.Set("OnAdd", std::string("$Badge=\"new\""));
  TestCNode& area = doc.Make("area", &map, 0, 0, 10, 10);
  area.adornment = true;
  area.Set("OnAdd", std::string("$Color=\"red\""));
  TestCNode& note = doc.Make("note");
  note.DoMoveToInternal(&map, nullptr, 1, 1);
  EXPECT_EQ(language->applied,
            (std::vector<std::string>{"$Badge=\"new\" -> note", "$Color=\"red\" -> note on area"}));
  EXPECT_EQ(doc.document.CurrentAdornment(), nullptr);
  language->applied.clear();
  note.DoMoveToInternal(&map, nullptr, 20, 20);
  EXPECT_TRUE(language->applied.empty()) << "the same container, off the adornment";
}

TEST_F(CNodeTest, SmartAdornmentsGatherTheChildrenTheirQueriesMatch) {
  TestCNode& map = doc.Make("map");
  TestCNode& area = doc.Make("area", &map, 0, 0, 4, 4);
  TestCNode& second = doc.Make("second", &map, 20, 0, 4, 4);
  for (TestCNode* adornment : {&area, &second}) {
    adornment->adornment = true;
    adornment->Set("AgentQuery", std::string("$Color==\"red\""));
    adornment->Set("OnAdd", std::string("arrived"));
  }
  TestCNode& match = doc.Make("match", &map, 9, 9);
  TestCNode& first = doc.Make("off first", &map, 1, 1);
  TestCNode& then = doc.Make("off then", &map, 2, 2);
  TestCNode& failing = doc.Make("failing", &map, 3, 3);
  TestCNode& locked = doc.Make("locked", &map, 1, 1);
  locked.SetBoolean("Lock", true);
  TestCNode& separator = doc.Make("separator", &map, 1, 1);
  separator.SetBoolean("Separator", true);
  language->answers["$Color==\"red\"|match"] = "true";
  language->failing.insert("failing");
  NodeVector changed;

  EXPECT_FALSE(map.Do(changed, false));

  EXPECT_EQ(Place(match), "0 0") << "on the first matching adornment only";
  EXPECT_EQ(language->applied, std::vector<std::string>{"arrived -> match on area"});
  // Moved off in one pass: each later one a tenth further on. Every adornment
  // that does not match counts, whether or not the note lay on it.
  EXPECT_EQ(Place(first), "4.5 0");
  EXPECT_EQ(Place(then), "4.7 0.2");
  EXPECT_EQ(Place(failing), "4.9 0.4") << "a failing query matches nothing";
  EXPECT_EQ(Place(locked), "1 1");
  EXPECT_EQ(Place(separator), "1 1");
  EXPECT_EQ(doc.document.CurrentAdornment(), nullptr);
}

TEST_F(CNodeTest, ANoteMovedOffAnAdornmentGoesOnPastTheOnesItThenLiesOn) {
  TestCNode& map = doc.Make("map");
  TestCNode& left = doc.Make("left", &map, 0, 0, 4, 4);
  TestCNode& right = doc.Make("right", &map, 4, 0, 4, 4);
  left.adornment = right.adornment = true;
  TestCNode& note = doc.Make("note", &map, 1, 1);
  note.MoveOffAdornment(&left, 0);
  EXPECT_EQ(Place(note), "8.5 0");
  note.MoveOffAdornment(&left, 0);
  EXPECT_EQ(Place(note), "8.5 0") << "not on it any more";
  note.PutOnAdornment(&right);
  EXPECT_EQ(Place(note), "4 0");
}

TEST_F(CNodeTest, AliasesAreListedOnceAndHiddenWithTheirOriginal) {
  TestCNode& original = doc.Make("original");
  Alias& first = doc.Make<Alias>("first");
  Alias& second = doc.Make<Alias>("second");
  first.of = second.of = &original;
  original.AddAlias(&second);
  original.AddAlias(&first);
  original.AddAlias(&second);
  ASSERT_EQ(original.Aliases().size(), 2u);

  original.Hide(true);
  EXPECT_TRUE(first.IsHidden());
  EXPECT_TRUE(second.IsHidden());
  EXPECT_TRUE(original.Aliases().empty());

  // Shown again: the hidden aliases that the document still holds.
  doc.document.AddNode(&first);
  original.Hide(false);
  EXPECT_FALSE(first.IsHidden());
  EXPECT_TRUE(second.IsHidden());
  EXPECT_EQ(original.Aliases().size(), 1u);

  original.DeletingAlias(&first);
  original.DeletingAlias(&second);
  EXPECT_TRUE(original.Aliases().empty());
  original.Hide(true);
  original.Hide(false);
  EXPECT_TRUE(second.IsHidden()) << "forgotten once deleted";
}

TEST_F(CNodeTest, DestroyingANoteHidesItsAliasesAndTakesItsLinks) {
  Alias& alias = doc.Make<Alias>("alias");
  TestCNode& derived = doc.Make("derived");
  auto* original = new TestCNode(&doc.document, "original");
  doc.root->AddSon(original);
  alias.of = original;
  original->AddAlias(&alias);
  derived.SetPrototype(original, false);
  LinkRecord record;
  record.source = &derived;
  record.dest = original;
  record.name = "agree";
  doc.MakeLink(record);
  ASSERT_EQ(doc.links.size(), 2u);

  delete original;
  EXPECT_TRUE(alias.IsHidden()) << "an alias goes with its original";
  EXPECT_EQ(doc.links.size(), 0u);
  EXPECT_EQ(derived.CachedPrototype(), nullptr);
  EXPECT_EQ(derived.GetPrototype(), nullptr);
}

TEST_F(CNodeTest, ValuesAreSetThroughTheirAttributes) {
  TestCNode& note = doc.Make("note");
  try {
    note.Set(static_cast<const Attribute*>(nullptr), Value::ForInt(5));
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  note.Set(std::string("Unheard"), Value::ForInt(5));
  EXPECT_FALSE(doc.Registry().GetAttribute("Unheard")->IsValid()) << "no attribute is made";
  note.Set("Unheard", std::string("5"));

  const int indexed = note.indexed;
  note.Set("Width", std::string("3.5"));
  EXPECT_EQ(note.GetDouble("Width"), 3.5);
  EXPECT_EQ(note.indexed, indexed);
  doc.Registry().CreateBasicAttribute("Summary", "User", true, Value::kText);
  doc.Registry().CreateBasicAttribute("Count", "User", true, Value::kNumber);
  note.Set("Summary", std::string("short"));
  note.Set("Count", std::string("2"));
  EXPECT_EQ(note.indexed, indexed + 1) << "a user text attribute re-indexes the note";
}

TEST_F(CNodeTest, AFileIsFoundInItsAttributesFolderOrBesideTheDocument) {
  TemporaryFolder folder;
  folder.Write("Pictures/cat.jpg", "cat");
  folder.Write("Notes/Sub/dog.jpg", "dog");
  folder.Write("Notes/Notes.lrd", "");
  doc.document.SetFile(std::make_unique<SFile>(SFile::At(folder / "Notes/Notes.lrd")));
  Attribute* withFolder =
      doc.Registry().CreateBasicAttribute("Picture", "System", true, Value::kFile);
  withFolder->SetDefault(Value::ForFile(SFile::At(folder / "Pictures")));
  doc.Registry().CreateBasicAttribute("Plain", "System", true, Value::kFile);
  TestCNode& note = doc.Make("note");
  struct Case {
    const char* attribute;
    const char* text;
    std::string path;
  };
  const Case cases[] = {
      {"Picture", "Disk:Users:cat.jpg", (folder / "Pictures/cat.jpg").string()},
      {"Picture", "Elsewhere:Sub:dog.jpg", (folder / "Notes/Sub/dog.jpg").string()},
      {"Picture", "Old:Place:gone.jpg", "Old:Place:gone.jpg"},
      {"Plain", "cat.jpg", "cat.jpg"},
  };
  for (const Case& test : cases) {
    note.Set(test.attribute, std::string(test.text));
    EXPECT_EQ(note.GetString(test.attribute), test.path) << test.text;
  }
}

TEST_F(CNodeTest, ANewNoteWritesItsIdentityAndIsRegisteredOnce) {
  CNode* note = CNode::Create(&doc.document).release();
  doc.root->AddSon(note);
  EXPECT_EQ(note->GetUnsignedLong("ID"), note->GetID().GetID());
  EXPECT_EQ(note->GetString("Creator"), "test");
  EXPECT_EQ(std::count(doc.document.notes.begin(), doc.document.notes.end(), note), 1);
  EXPECT_EQ(doc.document.calls.back(), "NewlyCreated");

  note->SetID(NodeID::NextFreeNumber() + 5, "ann");
  EXPECT_EQ(note->GetUnsignedLong("ID"), note->GetID().GetID());
  EXPECT_EQ(note->GetString("Creator"), "ann");
  EXPECT_EQ(std::count(doc.document.notes.begin(), doc.document.notes.end(), note), 1);
}

TEST_F(CNodeTest, FactoriesStartANoteInItsContainer) {
  TestCNode& map = doc.Make("map");
  map.Set("OnAdd", std::string("welcome"));
  TestCNode& area = doc.Make("area", &map, 0, 0, 10, 10);
  area.adornment = true;
  area.Set("OnAdd", std::string("mark"));

  doc.document.calls.clear();
  CNode* quiet = CNode::Create("quiet", &map, nullptr, 1, 1, false);
  EXPECT_EQ(quiet->Father(), &map);
  EXPECT_TRUE(language->applied.empty());
  EXPECT_TRUE(std::find(doc.document.calls.begin(), doc.document.calls.end(), "NewlyCreated") ==
              doc.document.calls.end());

  CNode* started = CNode::Create("started", &map, quiet, 1.1, 2.3, true);
  EXPECT_EQ(quiet->Brother(), started);
  EXPECT_EQ(Place(*started), "1.1 2.3") << "the place asked for";
  EXPECT_EQ(language->applied,
            (std::vector<std::string>{"welcome -> started", "mark -> started on area"}));

  // A copy has no container until it is placed.
  language->applied.clear();
  Node* copy = started->Clone(false).release();
  EXPECT_EQ(copy->Father(), nullptr);
  EXPECT_NE(copy->GetID().GetID(), started->GetID().GetID());
  EXPECT_EQ(copy->GetUnsignedLong("ID"), copy->GetID().GetID());
  EXPECT_TRUE(language->applied.empty());
  map.AddSon(copy);
}

TEST_F(CNodeTest, ACopyOfAConcreteNoteKeepsItsAliasesAndPrototype) {
  TestCNode& proto = doc.Make("proto");
  TestCNode& alias = doc.Make("alias");
  TestCNode& note = doc.Make("note");
  note.SetPrototype(&proto, false);
  note.AddAlias(&alias);
  CNode copy(static_cast<const CNode&>(note));
  EXPECT_EQ(copy.GetPrototype(), &proto);
  EXPECT_EQ(copy.Aliases().size(), 1u);
  EXPECT_EQ(copy.GetUnsignedLong("ID"), note.GetID().GetID()) << "not written again";
}

TEST_F(CNodeTest, ChildrenAreSortedByTheNotesSortAttributes) {
  TestCNode& map = doc.Make("map");
  struct Child {
    const char* name;
    const char* flavor;
    double width;
  };
  for (const Child& child : {Child{"a", "salt", 1}, Child{"b", "Pepper", 2}, Child{"c", "salt", 3},
                             Child{"d", "anise", 4}}) {
    doc.Make(child.name, &map, 0, 0, child.width).Set("Flavor", std::string(child.flavor));
  }
  EXPECT_FALSE(map.SortNow()) << "no sort attribute";
  map.Set("Sort", std::string("Flavor"));
  EXPECT_TRUE(map.SortNow());
  EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"b", "d", "a", "c"})) << "byte order";
  map.Set("SortTransform", std::string("case-insensitive"));
  map.Set("SortAlso", std::string("Width"));
  map.SetBoolean("SortBackwardAlso", true);
  EXPECT_TRUE(map.SortNow());
  EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"d", "b", "c", "a"}));
  map.SetBoolean("SortBackward", true);
  map.SortNow();
  EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"c", "a", "b", "d"}));

  TestCNode& single = doc.Make("single");
  single.Set("Sort", std::string("Flavor"));
  doc.Make("only", &single);
  EXPECT_FALSE(single.SortNow());
}

TEST_F(CNodeTest, ChangingThePrototypeBringsTheViewsInStep) {
  struct Views : FakeDocumentServices {
    explicit Views(NoteDocument& doc) : doc_(doc) {}
    using FakeDocumentServices::UpdateAfterInscribe;
    // The steps around the change, apart from the other requests.
    std::vector<std::string> steps;
    void InscribeAllViews() override { steps.push_back("inscribe"); }
    void UpdateAfterInscribe() override {
      steps.push_back("update after " + std::to_string(doc_.links.size()) + " link");
    }
    NoteDocument& doc_;
  } views(doc);
  doc.document.SetDocument(&views);
  TestCNode& proto = doc.Make("proto");
  TestCNode& note = doc.Make("note");
  note.SetPrototype(&proto, false);
  note.SetPrototype(&proto, false);
  EXPECT_EQ(views.steps, (std::vector<std::string>{"inscribe", "update after 1 link"}));
  doc.document.SetDocument(nullptr);
}
