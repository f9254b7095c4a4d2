/*
 * Puts a concrete note through its life in a small document: inheriting values, changing
 * prototypes, copying, arriving in containers and on adornments, sorting, hiding and being
 * destroyed. Each test builds notes in a NoteWorld, changes them through their own calls and reads
 * back values, child order, places, links and delivered notices. Rules, queries and arrival
 * actions go to a fake action language that records what was compiled and applied. Those records
 * and the notices pile up during a test, so they are emptied before a step that is to be measured.
 * Table tests that need an untouched document build a new world for each case.
 */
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
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/values/AAValue.h"
#include "model/values/Value.h"
#include "support/FakeDocumentServices.h"
#include "support/FakeWordProfiles.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

using Deliveries = std::vector<std::string>;

namespace {

// An action language that answers each query by note, fails for the notes
// listed, and records every action applied with the adornment current then.
class NoteLanguage : public ActionLanguage {
 public:
  // Keeps a reference only, so the document has to outlive the language.
  explicit NoteLanguage(Hypertext& document) : document_(document) {}

  // "query|note name" to the query's answer; "false" for any other.
  std::map<std::string, std::string> answers;
  // Notes whose queries throw.
  std::set<std::string> failing;
  // "text -> note", with " on adornment" while one is current.
  std::vector<std::string> applied;
  // Every text compiled, in order.
  std::vector<std::string> compiled;

  // Recording here and not in Apply separates the two counts: a note that reuses its compiled
  // action adds to applied but not to compiled.
  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override {
    compiled.push_back(text);
    return std::make_unique<Recording>(*this, text);
  }
  std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive,
                       bool throwOnFailure) override {
    // Throws whatever throwOnFailure says, so the caller has to cope with a failing query by
    // itself.
    if (failing.contains(note->Name())) throw Failure::Code(kAssertionFailed, "query failed");
    // The key joins query and note name, as in "$Color==\"red\"|match". A note without an entry
    // simply does not match.
    auto found = answers.find(expression + "|" + note->Name());
    return found != answers.end() ? found->second : "false";
  }
  // The tests here work with actions and query answers only, so there is no parsed expression to
  // return.
  std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) override {
    return nullptr;
  }

 private:
  // Refers back to the language that made it, so a compiled action may be applied only while that
  // language exists.
  class Recording : public Action {
   public:
    Recording(NoteLanguage& language, std::string text)
        : language_(language), text_(std::move(text)) {}
    void Apply(Node* note, const std::vector<std::string>& groups) override {
      // Read at the moment of applying, which shows whether the caller had set the current
      // adornment before running the action and cleared it in between.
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

// A user attribute whose default date a new note takes as its own.
Attribute* DefineDateStamp(NoteWorld& world) {
  Attribute* stamp = world.Define("Stamped", Value::kDate);
  // A note therefore has a value of its own here only after it was started as a new note, and the
  // tests use HasImmediate on this attribute to tell whether that happened.
  stamp->SetDefault(Value::ForDate(1700000000));
  return stamp;
}

class CNodeTest : public testing::Test {
 protected:
  // Stands for an ordinary text attribute of the user, with no special behaviour that could
  // disturb the inheritance tests.
  CNodeTest() { world.Define("Flavor", Value::kText); }

  std::string Flavor(const Node& note) { return note.GetString("Flavor"); }
  // Walks one level, from the first child along its brothers, so the names come in outline order
  // and grandchildren are left out.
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
    // A stream prints six significant digits without trailing zeros, so 0.5 reads "0.5" and the
    // tiny rounding errors of added tenths disappear.
    std::ostringstream text;
    text << x << " " << y;
    return text.str();
  }
  // A note 2 by 1 unless given a size: the size the cases were worked out for.
  CNode& Make(const std::string& name, Node* parent = nullptr, double x = 0, double y = 0,
              double width = 2, double height = 1) {
    return world.Make(name, parent, x, y, width, height);
  }
  Adornment& MakeAdornment(const std::string& name, Node* parent, double x, double y, double width,
                           double height) {
    return NoteWorld::Placed(world.MakeAdornment(name, parent), x, y, width, height);
  }
  // Adds the link straight to the manager and so goes around the checks of SetPrototype. That is
  // how a test gets a state, such as a circle, that SetPrototype would refuse.
  Link* MakeLink(const LinkRecord& record) {
    return world.model.Links()->Add(world.model.CreateLink(record));
  }
  LinkManager& Links() { return *world.model.Links(); }
  Props& Registry() { return *world.model.Attributes(); }

  NoteWorld world;
  // Declared after the world because it is built from the world's model.
  ScopedInstall<NoteLanguage> language{std::make_unique<NoteLanguage>(world.model)};
};

}  // namespace

TEST_F(CNodeTest, ValuesComeFromTheNearestPrototypeThatStoresOne) {
  CNode& grand = Make("grand");
  CNode& proto = Make("proto");
  CNode& note = Make("note");
  // Builds the chain note, proto, grand. The values below are then set from the far end towards
  // the note, so each one hides the one before.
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
  // Starts at the prototype, so the note's own "green" is passed over and "blue" is found.
  EXPECT_EQ(note.InheritFromPrototype(std::string("Flavor"))->AsString(), "blue");

  // An attribute that cannot inherit takes its default, whatever the chain holds.
  Registry().GetAttribute("Lock")->CanInherit(false);
  // The chain does hold true, but the note still reads the default. InheritFromPrototype gives
  // null in this case, and also for a name that no attribute has.
  grand.SetBoolean("Lock", true);
  EXPECT_FALSE(note.GetBoolean("Lock"));
  EXPECT_EQ(note.InheritFromPrototype(Registry().GetAttribute("Lock")), nullptr);
  EXPECT_EQ(note.InheritFromPrototype(std::string("NoSuchName")), nullptr);
}

TEST_F(CNodeTest, ACircleOfPrototypesEndsTheReadWithTheDefault) {
  CNode& a = Make("a");
  CNode& b = Make("b");
  // As read from a file: each is the other's prototype.
  for (auto [source, dest] : {std::pair{&a, &b}, std::pair{&b, &a}}) {
    // A prototype link runs from the prototype to the note that derives from it. The first pass
    // makes a the prototype of b, the second b the prototype of a.
    LinkRecord record;
    record.source = source;
    record.dest = dest;
    record.name = "prototype";
    MakeLink(record);
  }
  EXPECT_EQ(a.GetPrototype(), &b);
  EXPECT_EQ(b.GetPrototype(), &a);
  // Asked of the attribute and not written out, so the test holds whatever the default is. Reading
  // from a visits b and comes back to a, where the search has to end.
  const std::string fallback = Registry().GetAttribute("Flavor")->GetDefaultValueAsString(&a);
  EXPECT_EQ(Flavor(a), fallback);
  EXPECT_EQ(Flavor(b), fallback);
  // A circle does not stop the search early: a value stored on the way round is still found.
  b.Set("Flavor", std::string("red"));
  EXPECT_EQ(Flavor(a), "red");
}

TEST_F(CNodeTest, SettingThePrototypeMakesOneLinkAndRaisesItsNotice) {
  CNode& proto = Make("proto");
  CNode& other = Make("other");
  CNode& note = Make("note");
  // Making the notes queued notices of its own; they are dropped so that the comparison shows
  // those of SetPrototype alone.
  world.TakeDeliveries();
  note.SetPrototype(&proto, false);
  ASSERT_EQ(Links().size(), 1u);
  EXPECT_EQ(Links().Get(0)->SourceNode(), &proto);
  EXPECT_EQ(note.CachedPrototype(), Links().Get(0));
  // The link manager marks both ends of the new link first.
  EXPECT_EQ(world.TakeDeliveries(), (Deliveries{"note:0x20 proto:0x20", "note:0x201"}));

  note.SetPrototype(&proto, false);
  EXPECT_TRUE(world.TakeDeliveries().empty()) << "the same prototype changes nothing";
  // Refused without a failure: the present prototype stays and no notice is raised, as the full
  // list at the end confirms.
  note.SetPrototype(&note, false);
  EXPECT_EQ(note.GetPrototype(), &proto) << "not itself";

  note.SetPrototype(&other, false);
  ASSERT_EQ(Links().size(), 1u) << "the old link goes";
  EXPECT_EQ(note.GetPrototype(), &other);
  note.SetPrototype(nullptr, false);
  EXPECT_EQ(Links().size(), 0u);
  EXPECT_EQ(note.GetPrototype(), nullptr);
  EXPECT_EQ(note.CachedPrototype(), nullptr);
  // Everything since the second call. Replacing marks the ends of the old link, then those of the
  // new one, then the note itself. Clearing marks the ends of the link that goes, then the note.
  // The calls that changed nothing added no entry.
  EXPECT_EQ(world.TakeDeliveries(),
            (Deliveries{"note:0x20 proto:0x20", "note:0x20 other:0x20", "note:0x201",
                        "note:0x20 other:0x20", "note:0x201"}));
}

TEST_F(CNodeTest, ANoteFollowsItsPrototypeLinkToANewSource) {
  CNode& proto = Make("proto");
  CNode& other = Make("other");
  CNode& note = Make("note");
  proto.Set("Flavor", std::string("red"));
  other.Set("Flavor", std::string("blue"));
  note.SetPrototype(&proto, false);
  ASSERT_EQ(Links().size(), 1u);
  Link* prototypeLink = Links().Get(0);
  EXPECT_EQ(Flavor(note), "red");

  // The link is moved by itself, without SetPrototype, as another part of the program might do.
  // The note must notice, or it would go on reading from proto.
  prototypeLink->SetSource(&other);
  EXPECT_EQ(note.GetPrototype(), &other);
  EXPECT_EQ(Flavor(note), "blue");
  // Another link's move leaves the note's prototype alone.
  CNode& stranger = Make("stranger");
  // This link also ends at the note, but under another name, so moving its source must not be
  // mistaken for a change of prototype.
  LinkRecord record;
  record.source = &proto;
  record.dest = &note;
  record.name = "supports";
  MakeLink(record)->SetSource(&stranger);
  EXPECT_EQ(note.GetPrototype(), &other);

  // The value disappears from the note too, since it was read from the prototype all along and
  // never copied into the note.
  other.Remove("Flavor");
  EXPECT_EQ(Flavor(note), Registry().GetAttribute("Flavor")->GetDefaultValueAsString(&note));
  note.SetPrototype(nullptr, false);
  EXPECT_EQ(note.GetPrototype(), nullptr);
}

TEST_F(CNodeTest, APrototypeChainNeverClosesIntoACircle) {
  CNode& a = Make("a");
  CNode& b = Make("b");
  CNode& c = Make("c");
  b.SetPrototype(&a, false);
  c.SetPrototype(&b, false);
  // No prototype at all is an allowed choice, which is how one is taken away.
  EXPECT_TRUE(a.CanBePrototype(nullptr));
  EXPECT_FALSE(a.CanBePrototype(&a));
  EXPECT_FALSE(a.CanBePrototype(&c)) << "c's chain leads back to a";
  // Would close the circle a, c, b, a. The call has no effect and does not fail, so a keeps having
  // no prototype.
  a.SetPrototype(&c, false);
  EXPECT_EQ(a.GetPrototype(), nullptr);
  // The other direction is fine: a is already at the end of c's chain, and linking to it directly
  // only shortens the way.
  EXPECT_TRUE(c.CanBePrototype(&a));
}

TEST_F(CNodeTest, AHiddenPrototypeCountsAsNoneAndItsLinkMakesWayForANewOne) {
  CNode& proto = Make("proto");
  CNode& next = Make("next");
  CNode& note = Make("note");
  note.SetPrototype(&proto, false);
  proto.Set("Flavor", std::string("red"));
  // The link stays in the document while its prototype is hidden, so GetPrototype alone does not
  // tell whether a link exists.
  world.Hide(proto);
  EXPECT_EQ(note.GetPrototype(), nullptr);
  EXPECT_NE(Flavor(note), "red");
  note.SetPrototype(&next, false);
  // One link and not two: the link to the hidden prototype has to be found and removed although
  // GetPrototype answers null. Otherwise the hidden one could come back as a second prototype.
  ASSERT_EQ(Links().size(), 1u);
  EXPECT_EQ(Links().Get(0)->SourceNode(), &next);
}

TEST_F(CNodeTest, ANewPrototypeHandsDownItsTextToANoteStillShowingTheOldOnes) {
  struct Case {
    const char* what;
    bool oldPrototype;
    const char* text;
    const char* after;
  };
  // The new text is taken only if the note's text equals the old prototype's, or is empty when
  // there was none. Anything else counts as the user's own words and is kept.
  const Case cases[] = {
      {"the old prototype's text", true, "old text", "new text"},
      {"edited text", true, "my own text", "my own text"},
      {"no prototype, no text", false, "", "new text"},
      {"no prototype, own text", false, "mine", "mine"},
  };
  for (const Case& test : cases) {
    // A world of its own for each case, so that no link or text of an earlier case plays a part.
    NoteWorld fresh;
    CNode& oldProto = fresh.Make("old");
    CNode& newProto = fresh.Make("new");
    CNode& note = fresh.Make("note");
    oldProto.SetText("old text");
    newProto.SetText("new text");
    if (test.oldPrototype) note.SetPrototype(&oldProto, false);
    // Set after the old prototype, so the note stores this text itself even when it equals the
    // prototype's. What counts is the comparison of the texts, not where the text is stored.
    note.SetText(test.text);
    note.SetPrototype(&newProto, false);
    EXPECT_EQ(note.GetText(), test.after) << test.what;
  }
}

TEST_F(CNodeTest, APrototypeBequeathsCopiesOfItsChildren) {
  CNode& proto = Make("proto");
  CNode& theirs = Make("theirs");
  proto.SetBoolean("PrototypeBequeathsChildren", true);
  CNode& first = Make("first", &proto, 1, 2);
  // This flag and the next two belong to the child as a part of the prototype and must not come
  // along with the copy. Flavor and the child's own prototype below must.
  first.SetBoolean("IsPrototype", true);
  first.SetBoolean("RuleDisabled", true);
  first.SetBoolean("DisplayExpressionDisabled", true);
  first.Set("Flavor", std::string("red"));
  first.SetPrototype(&theirs, false);
  // Places off the half and whole steps, so that a copy snapped to a grid would be noticed.
  CNode& second = Make("second", &proto, 5.3, 6.1);
  Make("inner", &second, 7, 8);
  CNode& note = Make("note");

  // Copying happens in this call, once. The copies are notes of their own, and the prototype keeps
  // its children.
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
  // Each case breaks one condition: the flag is off, the prototype is an agent, the note already
  // has a child, or the note lies inside the prototype, where copying the children would copy the
  // note into itself.
  const Case cases[] = {
      {"the prototype keeps its children", false, false, false, false},
      {"an agent's children are its own", true, true, false, false},
      {"a note with children", true, false, true, false},
      {"a note inside the prototype", true, false, false, true},
  };
  for (const Case& test : cases) {
    NoteWorld fresh;
    CNode& proto = test.agent ? fresh.MakeAgent("proto") : fresh.Make("proto");
    proto.SetBoolean("PrototypeBequeathsChildren", test.bequeaths);
    fresh.Make("child", &proto);
    CNode& note = fresh.Make("note", test.inside ? &proto : nullptr);
    if (test.hasChild) fresh.Make("mine", &note);
    note.SetPrototype(&proto, true);
    // The note must end up with exactly what it had before: its own child in one case, nothing in
    // the others.
    EXPECT_EQ(ChildNames(note),
              test.hasChild ? std::vector<std::string>{"mine"} : std::vector<std::string>{})
        << test.what;
  }
}

TEST_F(CNodeTest, CopyingALargePrototypeStopsPast250Notes) {
  CNode& proto = Make("proto");
  for (int i = 0; i < 300; ++i) Make("child", &proto);
  CNode& note = Make("note");
  // The limit is checked after a note has been copied, so the copying ends with the first count
  // above 250, which is 251. The return value is the number of copies made, and 0 for a missing
  // source.
  EXPECT_EQ(note.CloneDescendants(&proto, &note), 251);
  EXPECT_EQ(note.ChildCount(), 251);
  EXPECT_EQ(note.CloneDescendants(nullptr, &note), 0);
}

TEST_F(CNodeTest, RulesRunThroughTheActionLanguage) {
  CNode& note = Make("note");
  note.RunRule();
  EXPECT_TRUE(language->applied.empty()) << "no rule";
  note.Set("Rule", std::string("$Color=\"red\""));
  note.RunRule();
  EXPECT_EQ(language->applied, std::vector<std::string>{"$Color=\"red\" -> note"});
  note.SetBoolean("RuleDisabled", true);
  note.RunRule();
  EXPECT_EQ(language->applied.size(), 1u);
  // Takes the language away for the rest of the test. The rule has to run to no effect instead of
  // reaching for a language that is not there.
  ActionLanguage::Install(nullptr);
  note.SetBoolean("RuleDisabled", false);
  // The text must be new, because an action already compiled for the old text would need no
  // language to be found.
  note.Set("Rule", std::string("$Color=\"blue\""));
  note.RunRule();  // nothing compiles without a language
}

TEST_F(CNodeTest, RulesAndOnAddActionsCompileOncePerText) {
  CNode& note = Make("note");
  note.Set("Rule", std::string("first"));
  // Three runs here and two with the second text make five applied actions from two compilations.
  // A changed text has to discard the compiled action, or the old rule would go on running.
  for (int run = 0; run < 3; ++run) note.RunRule();
  note.Set("Rule", std::string("second"));
  note.RunRule();
  note.RunRule();
  EXPECT_EQ(language->compiled, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(language->applied.size(), 5u);

  language->compiled.clear();
  CNode& map = Make("map");
  map.Set("OnAdd", std::string("welcome"));
  // Both notes arrive in the same container, so its action is compiled for the first and reused
  // for the second.
  Make("one").DoMoveToInternal(&map, nullptr, 1, 1);
  Make("two").DoMoveToInternal(&map, nullptr, 1, 1);
  EXPECT_EQ(language->compiled, std::vector<std::string>{"welcome"});
  EXPECT_EQ(language->applied.back(), "welcome -> two");
}

TEST_F(CNodeTest, ANoteArrivingInAContainerTakesItsOnAddThenItsAdornments) {
  CNode& map = Make("map");
  map.Set("OnAdd", std::string("$Badge=\"new\""));
  Adornment& area = MakeAdornment("area", &map, 0, 0, 10, 10);
  area.Set("OnAdd", std::string("$Color=\"red\""));
  CNode& note = Make("note");
  // The place 1 1 lies on the adornment, which covers 0 0 to 10 10, so one move sets off both
  // actions. The container's runs first, with no adornment current, then the adornment's with
  // itself as the current one.
  note.DoMoveToInternal(&map, nullptr, 1, 1);
  EXPECT_EQ(language->applied,
            (std::vector<std::string>{"$Badge=\"new\" -> note", "$Color=\"red\" -> note on area"}));
  // Has to be cleared after the action, or later actions would seem to run on an adornment.
  EXPECT_EQ(world.model.CurrentAdornment(), nullptr);
  language->applied.clear();
  note.DoMoveToInternal(&map, nullptr, 20, 20);
  EXPECT_TRUE(language->applied.empty()) << "the same container, off the adornment";
}

TEST_F(CNodeTest, SmartAdornmentsGatherTheChildrenTheirQueriesMatch) {
  CNode& map = Make("map");
  Adornment& area = MakeAdornment("area", &map, 0, 0, 4, 4);
  Adornment& second = MakeAdornment("second", &map, 20, 0, 4, 4);
  // Both adornments ask the same question, so a match could go to either; the order among the
  // children decides.
  for (Adornment* adornment : {&area, &second}) {
    adornment->Set("AgentQuery", std::string("$Color==\"red\""));
    adornment->Set("OnAdd", std::string("arrived"));
  }
  // The order in which these children are made matters: notes are pushed off one after another,
  // and the distance grows with each adornment already passed.
  CNode& match = Make("match", &map, 9, 9);
  CNode& first = Make("off first", &map, 1, 1);
  CNode& then = Make("off then", &map, 2, 2);
  CNode& failing = Make("failing", &map, 3, 3);
  CNode& locked = Make("locked", &map, 1, 1);
  locked.SetBoolean("Lock", true);
  CNode& separator = Make("separator", &map, 1, 1);
  separator.SetBoolean("Separator", true);
  // The only query that answers "true". The remaining notes get "false", except the failing one,
  // whose query throws.
  language->answers["$Color==\"red\"|match"] = "true";
  language->failing.insert("failing");
  NodeVector changed;

  // One pass runs the queries, moves the notes and arranges those on each adornment, so all the
  // places below result from this single call.
  EXPECT_FALSE(map.Do(changed, false));

  // On the first matching adornment only, which arranges the notes lying on it
  // in rows inside its margins.
  EXPECT_EQ(Place(match), "0.5 1");
  EXPECT_EQ(language->applied, std::vector<std::string>{"arrived -> match on area"});
  // Moved off in one pass: each later one a tenth further on. Every adornment
  // that does not match counts, whether or not the note lay on it.
  EXPECT_EQ(Place(first), "4.5 0");
  // The count starts at 0 for the first note, which lands half a unit right of the edge at 4. It
  // failed on both adornments, so the next note uses 2: 4.5 + 0.2 and 0 + 0.2. The one after uses
  // 4 and gets 4.9 and 0.4.
  EXPECT_EQ(Place(then), "4.7 0.2");
  EXPECT_EQ(Place(failing), "4.9 0.4") << "a failing query matches nothing";
  EXPECT_TRUE(locked.OnAdornment(&area)) << "left where it lay, then arranged";
  // The notes are one unit high, so the locked note goes in the row below match: 1 + 1 = 2. Its
  // lock kept it from being pushed off, not from being arranged.
  EXPECT_EQ(Place(locked), "0.5 2");
  // Neither pushed off nor arranged: a separator stays exactly where it was.
  EXPECT_EQ(Place(separator), "1 1");
  EXPECT_EQ(world.model.CurrentAdornment(), nullptr);
}

TEST_F(CNodeTest, ANoteMovedOffAnAdornmentGoesOnPastTheOnesItThenLiesOn) {
  CNode& map = Make("map");
  Adornment& left = MakeAdornment("left", &map, 0, 0, 4, 4);
  Adornment& right = MakeAdornment("right", &map, 4, 0, 4, 4);
  CNode& note = Make("note", &map, 1, 1);
  // The adornments touch: left ends at 4 and right at 8. Half a unit past left is 4.5, which lies
  // on right, so the note goes on to 8 + 0.5 = 8.5.
  note.MoveOffAdornment(&left, 0);
  EXPECT_EQ(Place(note), "8.5 0");
  note.MoveOffAdornment(&left, 0);
  EXPECT_EQ(Place(note), "8.5 0") << "not on it any more";
  // Places the note at the adornment's top left corner; the arranging into rows seen in the test
  // above is not part of this call.
  note.PutOnAdornment(&right);
  EXPECT_EQ(Place(note), "4 0");
}

TEST_F(CNodeTest, AliasesAreListedOnceAndHiddenWithTheirOriginal) {
  CNode& original = Make("original");
  AliasNode* first = &world.MakeAlias(original);
  AliasNode* second = &world.MakeAlias(original);
  first->SetName("first");
  second->SetName("second");
  // Three calls for two aliases: adding one that is already listed must not list it twice, or
  // hiding would handle it twice.
  original.AddAlias(second);
  original.AddAlias(first);
  original.AddAlias(second);
  ASSERT_EQ(original.Aliases().size(), 2u);

  world.Hide(original);
  EXPECT_TRUE(first->IsHidden());
  EXPECT_TRUE(second->IsHidden());
  // Hidden aliases leave the list, so showing the original cannot rely on it and has to look
  // through the document.
  EXPECT_TRUE(original.Aliases().empty());

  // Shown again: the hidden aliases that the document still holds.
  world.model.AddNode(first);
  // Only the first alias was put back into the document, so it is the one found and shown. The
  // second stays hidden and off the list.
  original.Hide(false);
  EXPECT_FALSE(first->IsHidden());
  EXPECT_TRUE(second->IsHidden());
  EXPECT_EQ(original.Aliases().size(), 1u);

  // Deleted aliases are forgotten: hiding and showing the original again
  // reaches neither.
  delete first;
  delete second;
  EXPECT_TRUE(original.Aliases().empty());
  original.Hide(true);
  original.Hide(false);
  EXPECT_TRUE(original.Aliases().empty());
}

TEST_F(CNodeTest, DestroyingANoteTakesItsAliasesAndLinks) {
  CNode& derived = Make("derived");
  CNode* original = &Make("original");
  AliasNode& alias = world.MakeAlias(*original);
  alias.SetName("alias");
  original->AddAlias(&alias);
  // This link starts at the original and the one below ends at it, so the test covers links in
  // both directions.
  derived.SetPrototype(original, false);
  LinkRecord record;
  record.source = &derived;
  record.dest = original;
  record.name = "agree";
  MakeLink(record);
  ASSERT_EQ(Links().size(), 2u);

  // The note has to take itself out of its container as it goes, because the root's children are
  // read straight afterwards.
  delete original;
  EXPECT_EQ(ChildNames(*world.Root()), std::vector<std::string>{"derived"})
      << "an alias goes with its original";
  EXPECT_EQ(Links().size(), 0u);
  // The cached link must be cleared with the link itself; otherwise the next GetPrototype would
  // follow a pointer to a destroyed link.
  EXPECT_EQ(derived.CachedPrototype(), nullptr);
  EXPECT_EQ(derived.GetPrototype(), nullptr);
}

TEST_F(CNodeTest, ValuesAreSetThroughTheirAttributes) {
  // Notes hold the engine's profiles: the engine goes after them.
  ScopedInstall<FakeWordProfiles> profiles;
  NoteWorld fresh;
  CNode& note = fresh.Make("note");
  try {
    // The cast picks the overload that takes an attribute. A null attribute is a failure, while an
    // unknown name, below, is ignored.
    note.Set(static_cast<const Attribute*>(nullptr), Value::ForInt(5));
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  note.Set(std::string("Unheard"), Value::ForInt(5));
  EXPECT_FALSE(fresh.Get("Unheard")->IsValid()) << "no attribute is made";
  note.Set("Unheard", std::string("5"));

  const int scans = profiles->scans;
  note.Set("Width", std::string("3.5"));
  EXPECT_EQ(note.GetDouble("Width"), 3.5);
  // Width is not a text of the user's, so setting it must not cost a new scan of the note.
  EXPECT_EQ(profiles->scans, scans);
  fresh.Define("Summary", Value::kText);
  fresh.Define("Count", Value::kNumber);
  note.Set("Summary", std::string("short"));
  note.Set("Count", std::string("2"));
  // Two values were set but only one scan was added: Count is a number and has no words to index.
  EXPECT_EQ(profiles->scans, scans + 1) << "a user text attribute re-indexes the note";
  const std::vector<std::string>& indexed = FakeWordProfiles::Of(note.GetLynx()).texts;
  EXPECT_NE(std::find(indexed.begin(), indexed.end(), "short"), indexed.end());
}

TEST_F(CNodeTest, AFileIsFoundInItsAttributesFolderOrBesideTheDocument) {
  TemporaryFolder folder;
  // The two files lie in different places so that each can be found in one way only: cat.jpg in
  // the attribute's folder, dog.jpg in a folder beside the document.
  folder.Write("Pictures/cat.jpg", "cat");
  folder.Write("Notes/Sub/dog.jpg", "dog");
  folder.Write("Notes/Notes.lrd", "");
  world.model.SetFile(std::make_unique<SFile>(SFile::At(folder / "Notes/Notes.lrd")));
  Attribute* withFolder = world.Define("Snapshot", Value::kFile);
  withFolder->SetDefault(Value::ForFile(SFile::At(folder / "Pictures")));
  world.Define("Plain", Value::kFile);
  CNode& note = Make("note");
  struct Case {
    const char* attribute;
    const char* text;
    std::string path;
  };
  // Stored paths use colons and may come from another disk. First the last part is looked for in
  // the attribute's folder, which finds Pictures/cat.jpg. Then the last parts are tried beside the
  // document, where "Sub:dog.jpg" becomes Notes/Sub/dog.jpg. If nothing is found, the text stays
  // as it was written.
  const Case cases[] = {
      {"Snapshot", "Disk:Users:cat.jpg", (folder / "Pictures/cat.jpg").string()},
      {"Snapshot", "Elsewhere:Sub:dog.jpg", (folder / "Notes/Sub/dog.jpg").string()},
      {"Snapshot", "Old:Place:gone.jpg", "Old:Place:gone.jpg"},
      {"Plain", "cat.jpg", "cat.jpg"},
  };
  for (const Case& test : cases) {
    note.Set(test.attribute, std::string(test.text));
    EXPECT_EQ(note.GetString(test.attribute), test.path) << test.text;
  }
}

TEST_F(CNodeTest, ANewNoteWritesItsIdentityAndIsRegisteredOnce) {
  world.services.prefs.values["Creator"] = "test";
  const Attribute* stamped = DefineDateStamp(world);
  // Released from its owner because the next line puts it into the root, whose child it then is.
  CNode* note = CNode::Create(&world.model).release();
  world.Root()->AddSon(note);
  const NodeVector& all = world.model.GetAllNodes();
  // The identity exists twice, in the note object and as attributes that can be read like any
  // other value. The two have to agree, here and again after SetID.
  EXPECT_EQ(note->GetUnsignedLong("ID"), note->GetID().GetID());
  EXPECT_EQ(note->GetString("Creator"), "test");
  EXPECT_EQ(std::count(all.begin(), all.end(), note), 1);
  EXPECT_TRUE(note->HasImmediate(stamped)) << "the document started it as a new note";

  // Five past the next free number, so it cannot meet a number already in use. The note must be
  // found under its new identity and still be listed just once.
  note->SetID(NodeID::NextFreeNumber() + 5, "ann");
  EXPECT_EQ(note->GetUnsignedLong("ID"), note->GetID().GetID());
  EXPECT_EQ(note->GetString("Creator"), "ann");
  EXPECT_EQ(std::count(all.begin(), all.end(), note), 1);
  EXPECT_EQ(world.model.FindNode(note->GetID().GetID(), "ann"), note);
}

TEST_F(CNodeTest, FactoriesStartANoteInItsContainer) {
  CNode& map = Make("map");
  map.Set("OnAdd", std::string("welcome"));
  Adornment& area = MakeAdornment("area", &map, 0, 0, 10, 10);
  area.Set("OnAdd", std::string("mark"));
  const Attribute* stamped = DefineDateStamp(world);

  // The last argument decides whether the note is started. With false it is only put in its place:
  // no arrival action runs and no default date is taken over, although it lies on the adornment.
  CNode* quiet = CNode::Create("quiet", &map, nullptr, 1, 1, false);
  EXPECT_EQ(quiet->Father(), &map);
  EXPECT_TRUE(language->applied.empty());
  EXPECT_FALSE(quiet->HasImmediate(stamped)) << "not started as a new note";

  // The note passed as third argument becomes the elder brother, so the new one follows it
  // directly.
  CNode* started = CNode::Create("started", &map, quiet, 1.1, 2.3, true);
  EXPECT_EQ(quiet->Brother(), started);
  EXPECT_EQ(Place(*started), "1.1 2.3") << "the place asked for";
  EXPECT_EQ(language->applied,
            (std::vector<std::string>{"welcome -> started", "mark -> started on area"}));
  EXPECT_TRUE(started->HasImmediate(stamped));

  // A copy has no container until it is placed.
  language->applied.clear();
  // Unlike the copy constructor, Clone gives the copy a number of its own and writes it into the
  // attributes. Released here, the copy belongs to nobody until AddSon below hands it to the map.
  Node* copy = started->Clone(false).release();
  EXPECT_EQ(copy->Father(), nullptr);
  EXPECT_NE(copy->GetID().GetID(), started->GetID().GetID());
  EXPECT_EQ(copy->GetUnsignedLong("ID"), copy->GetID().GetID());
  EXPECT_TRUE(language->applied.empty());
  map.AddSon(copy);
}

TEST_F(CNodeTest, ACopyOfAConcreteNoteKeepsItsAliasesAndPrototype) {
  CNode& proto = Make("proto");
  CNode& note = Make("note");
  AliasNode& alias = world.MakeAlias(note);
  note.SetPrototype(&proto, false);
  note.AddAlias(&alias);
  // Calls the copy constructor itself, not Clone, so the written ID is still the original's. The
  // list of aliases is copied as well and points to the same alias as the note's list.
  CNode copy(static_cast<const CNode&>(note));
  EXPECT_EQ(copy.GetPrototype(), &proto);
  EXPECT_EQ(copy.Aliases().size(), 1u);
  EXPECT_EQ(copy.GetUnsignedLong("ID"), note.GetID().GetID()) << "not written again";
  // The alias stays the note's: the copy must not hide it as it goes.
  copy.RemoveAlias(&alias);
}

TEST_F(CNodeTest, ChildrenAreSortedByTheNotesSortAttributes) {
  CNode& map = Make("map");
  struct Child {
    const char* name;
    const char* flavor;
    double width;
  };
  // Two children share "salt" so that ties can be seen, and "Pepper" has a capital so that byte
  // order and an order without case differ.
  for (const Child& child : {Child{"a", "salt", 1}, Child{"b", "Pepper", 2}, Child{"c", "salt", 3},
                             Child{"d", "anise", 4}}) {
    Make(child.name, &map, 0, 0, child.width).Set("Flavor", std::string(child.flavor));
  }
  using Sorted = Node::Sorted;
  EXPECT_EQ(map.SortNow(), Sorted::kNot) << "no sort attribute";
  map.Set("Sort", std::string("Flavor"));
  EXPECT_EQ(map.SortNow(), Sorted::kReordered);
  // Capitals come before small letters in bytes, so "Pepper" precedes "anise". The two salts are
  // equal and keep the order they had, a before c.
  EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"b", "d", "a", "c"})) << "byte order";
  EXPECT_EQ(map.SortNow(), Sorted::kInOrder);
  map.Set("SortTransform", std::string("case-insensitive"));
  map.Set("SortAlso", std::string("Width"));
  map.SetBoolean("SortBackwardAlso", true);
  EXPECT_EQ(map.SortNow(), Sorted::kReordered);
  // Without case, anise comes before pepper. The tie between the salts is now settled by Width,
  // backwards: c with 3 goes before a with 1.
  EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"d", "b", "c", "a"}));
  map.SetBoolean("SortBackward", true);
  map.SortNow();
  // Only the first order turns round. The tie still follows its own direction, so c stays before a
  // while b and d change places.
  EXPECT_EQ(ChildNames(map), (std::vector<std::string>{"c", "a", "b", "d"}));

  CNode& single = Make("single");
  single.Set("Sort", std::string("Flavor"));
  Make("only", &single);
  // A single child leaves nothing to order, so the answer is the same as with no sort attribute.
  EXPECT_EQ(single.SortNow(), Sorted::kNot);
}

TEST_F(CNodeTest, ChangingThePrototypeBringsTheViewsInStep) {
  // Replaces the document's services for this test and notes the order of the two steps, so it
  // shows that the views are asked before the change and told after it.
  struct Views : FakeDocumentServices {
    explicit Views(LinkManager& links) : links_(links) {}
    using FakeDocumentServices::UpdateAfterInscribe;
    // The steps around the change, apart from the other requests.
    std::vector<std::string> steps;
    void InscribeAllViews() override { steps.push_back("inscribe"); }
    void UpdateAfterInscribe() override {
      // Counts the links at the moment of the call: one link proves that the new prototype was
      // already in place when the views were told.
      steps.push_back("update after " + std::to_string(links_.size()) + " link");
    }
    LinkManager& links_;
  } views(Links());
  world.model.SetDocument(&views);
  CNode& proto = Make("proto");
  CNode& note = Make("note");
  note.SetPrototype(&proto, false);
  // The same prototype again changes nothing, so the views must not be disturbed a second time.
  note.SetPrototype(&proto, false);
  EXPECT_EQ(views.steps, (std::vector<std::string>{"inscribe", "update after 1 link"}));
  // The local services end with this test body, but the fixture's world lives on until after it,
  // so the model must not be left pointing at them.
  world.model.SetDocument(&world.services);
}
