// A search run again with nothing it read changed since answers as before
// without looking at the notes again; every change that could alter its
// answer, and a search that reads outside the documents, makes it look again;
// an edit of values it does not read leaves it kept; and an evaluation runs
// out of work exactly where searching again would. A kept answer serves only
// in the context it was found in (the adornment arranging, the agent scanning,
// the match groups, how deep evals and designators run), and after every kind
// of edit, and every edit of random sequences over generated documents, it is
// what a search made afresh answers.
#include "language/functions/FindAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "foundation/time/Clock.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "language/parser/EvaluationWork.h"
#include "model/adornments/Adornment.h"
#include "model/agents/Action.h"
#include "model/attributes/BasicAttribute.h"
#include "model/attributes/Props.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "model/notes/Node.h"
#include "support/FakeClock.h"
#include "support/QuietPlacard.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"

namespace {

// "Probe", whose every read is counted. Its values are stored ones, read
// through prototypes and the default as any stored value is.
class CountedAttribute : public BasicAttribute {
 public:
  explicit CountedAttribute(Attribute* category)
      : BasicAttribute("Probe", category, true, Value::kText) {}
  const Value* ValueFor(const Node* note) const override {
    ++reads;
    return BasicAttribute::ValueFor(note);
  }
  bool IsStoredOnly() const override { return true; }
  mutable int reads = 0;
};

// A root, "Counter" and `notes` notes n0, n1 ...; the Probe of n3 and n7 is 1.
std::string Notes(int notes) {
  std::string text = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item Creator="test" ><attribute name="Name" >root</attribute>
<item Creator="test" ><attribute name="Name" >Counter</attribute></item>
)";
  for (int i = 0; i < notes; ++i) {
    text += "<item Creator=\"test\" ><attribute name=\"Name\" >n" + std::to_string(i) +
            "</attribute></item>\n";
  }
  return text + "</item>\n</lorrimond>";
}

class FindAnswersTest : public testing::Test {
 protected:
  explicit FindAnswersTest(int notes = 20) : document(Notes(notes)) {
    AgentActionLanguage::Install();
    previous_ =
        ActionErrors::Install([this](const std::string& message) { reports.push_back(message); });
    Props& props = *document.model.Attributes();
    probe = new CountedAttribute(props.Root());
    props.AddAttribute(probe);
    document.Note("n3").Set("Probe", "1");
    document.Note("n7").Set("Probe", "1");
  }
  ~FindAnswersTest() override { ActionErrors::Install(std::move(previous_)); }

  std::string Evaluate(const std::string& from, const std::string& expression) {
    return Action::Evaluate(&document.Note(from), expression);
  }

  ScopedInstall<FakeClock, Clock> clock{std::make_unique<FakeClock>()};
  // Before the document: reading hundreds of notes makes a placard.
  QuietPlacards placards;
  ReadDocument document;
  CountedAttribute* probe;
  std::vector<std::string> reports;

 private:
  ActionErrors::Listener previous_;
};

constexpr const char* kCount = R"(count(find($Probe=="1")))";

TEST_F(FindAnswersTest, TheSameSearchWithNothingChangedLooksAtTheNotesOnce) {
  EXPECT_EQ(Evaluate("n0", kCount), "2");
  const int once = probe->reads;
  ASSERT_GT(once, 20);
  EXPECT_EQ(Evaluate("n5", kCount), "2") << "from another note";
  EXPECT_EQ(Evaluate("Counter", R"(find($Probe=="1"))"), "/n3;/n7") << "as a list of paths";
  EXPECT_EQ(Evaluate("n9", R"(sum(find($Probe=="1"), 1))"), "2");
  EXPECT_EQ(probe->reads, once);
}

// A collect over all notes inside a collect gathers the same list for every
// note of the outer one: it reads each note once, as one collect alone does.
TEST_F(FindAnswersTest, ACollectOverAllNotesInsideACollectReadsTheNotesOnce) {
  const std::string nested = "count(collect(all,count(collect(all,$Probe))))";
  std::string alone;
  std::thread([&] { alone = Evaluate("n0", "count(collect(all,$Probe))"); }).join();
  const int once = probe->reads;
  ASSERT_GT(once, 20);
  EXPECT_EQ(alone, "2");
  EXPECT_EQ(Evaluate("n0", nested), "21") << "Counter and the 20 notes";
  const long work = EvaluationWork::Taken();
  EXPECT_EQ(Evaluate("n0", "collect(all,$Probe)"), "1;1") << "the list itself";
  EXPECT_EQ(probe->reads - once, once);
  long fresh = 0;
  std::thread([&] {
    Evaluate("n0", nested);
    fresh = EvaluationWork::Taken();
  }).join();
  EXPECT_EQ(work, fresh) << "the work taken";
  EXPECT_EQ(work, 21 * 22) << "the outer collect's notes and each inner one's";
}

// Each step between two searches, and whether the second looks at the notes
// again; the answers are always those of a search made afresh. A search of
// stored values looks again after an edit of the values it reads, of which
// notes there are and in what order, of prototypes and defaults, and not after
// an edit of other values.
TEST_F(FindAnswersTest, EachChangeThatCouldAlterTheAnswerMakesTheSearchLookAgain) {
  using Step = std::function<void(ReadDocument&, CountedAttribute&)>;
  auto set = [](const std::string& name, const std::string& attribute, const std::string& value) {
    return Step(
        [=](ReadDocument& fresh, CountedAttribute&) { fresh.Note(name).Set(attribute, value); });
  };
  auto act = [](const std::string& name, const std::string& action) {
    return Step([=](ReadDocument& fresh, CountedAttribute&) {
      Action::Do(&fresh.Note(name), nullptr, action);
    });
  };
  const Step nothing = [](ReadDocument&, CountedAttribute&) {};
  const std::string list = R"(find($Probe=="1"))";
  const struct Case {
    const char* step;
    Step apply;
    std::string second;
    std::string answer;
    bool looksAgain;
  } cases[] = {
      {"nothing", nothing, kCount, "2", false},
      {"the text of a note", set("n1", "Text", "edited"), kCount, "2", false},
      {"a stored value of another attribute", set("n3", "Badge", "star"), kCount, "2", false},
      {"a rule writing its text",
       [](ReadDocument& fresh, CountedAttribute&) {
         Node& counter = fresh.Note("Counter");
         counter.Set("Rule", std::string("$Text=") + kCount);
         counter.RunRule();
         EXPECT_EQ(counter.GetString("Text"), "2");
       },
       kCount, "2", false},
      {"a note found loses its value", set("n3", "Probe", "0"), kCount, "1", true},
      {"a note not found takes the value", set("n4", "Probe", "1"), kCount, "3", true},
      {"a note's own value removed",
       [](ReadDocument& fresh, CountedAttribute&) { fresh.Note("n7").Remove("Probe"); }, kCount,
       "1", true},
      {"a note deleted", [](ReadDocument& fresh, CountedAttribute&) { delete &fresh.Note("n7"); },
       kCount, "1", true},
      {"a note added",
       [](ReadDocument& fresh, CountedAttribute&) {
         CNode::Create("n20", &fresh.Root(), nullptr, 0, 0, true)->Set("Probe", std::string("1"));
       },
       kCount, "3", true},
      {"a note moved before the others",
       [](ReadDocument& fresh, CountedAttribute&) {
         fresh.Note("n7").DoMoveTo(&fresh.Root(), nullptr);
       },
       list, "/n7;/n3", true},
      {"a note moved into another",
       [](ReadDocument& fresh, CountedAttribute&) {
         fresh.Note("n7").DoMoveTo(&fresh.Note("n2"), nullptr);
       },
       list, "/n2/n7;/n3", true},
      {"a note found renamed: its path is read afresh", set("n7", "Name", "seven"), list,
       "/n3;/seven", false},
      {"an alias made",
       [](ReadDocument& fresh, CountedAttribute&) {
         AliasNode::CreateFor(&fresh.Note("n3"), &fresh.Root(), nullptr, 0, 0, true);
       },
       kCount, "3", true},
      {"the default changed",
       [](ReadDocument&, CountedAttribute& counted) { counted.SetDefault("1"); }, kCount, "21",
       true},
      {"a note's prototype given", act("n5", R"($Prototype="n3")"), kCount, "3", true},
      {"a prototype's value changed",
       [](ReadDocument& fresh, CountedAttribute&) {
         Action::Do(&fresh.Note("n5"), nullptr, R"($Prototype="n3")");
         Action::Do(&fresh.Note("n3"), nullptr, R"($Probe="0")");
       },
       kCount, "1", true},
      {"another condition", nothing, R"(count(find($Probe=="2")))", "0", true},
      {"a condition that draws at random", nothing, R"(count(find($Probe=="1"&rand()>=0)))", "2",
       true},
  };
  for (const Case& c : cases) {
    ReadDocument fresh(Notes(20));
    Props& props = *fresh.model.Attributes();
    auto* counted = new CountedAttribute(props.Root());
    props.AddAttribute(counted);
    fresh.Note("n3").Set("Probe", "1");
    fresh.Note("n7").Set("Probe", "1");
    fresh.Note("n3").SetBoolean("IsPrototype", true);
    // Another condition is asked second; every other step asks the same twice.
    const std::string first = std::string(c.step) == "another condition" ? kCount : c.second;
    Action::Evaluate(&fresh.Note("n0"), first);
    c.apply(fresh, *counted);
    const int before = counted->reads;
    EXPECT_EQ(Action::Evaluate(&fresh.Note("n0"), c.second), c.answer) << c.step;
    EXPECT_EQ(counted->reads != before, c.looksAgain) << c.step;
  }
}

// A condition that draws at random is never kept: searching with it is what
// searching afresh each time does; a collect alike.
constexpr const char* kKeptRule = R"($Text=count(collect(all,count(find($Probe=="1")))))";
constexpr const char* kFreshRule = R"($Text=count(collect(all,count(find($Probe=="1"&rand()>=0)))))";
constexpr const char* kKeptCollectRule = "$Text=count(collect(all,count(collect(all,$Probe))))";
constexpr const char* kFreshCollectRule =
    "$Text=count(collect(all,count(collect(all,if(rand()>=0){$Probe}))))";

class FindAnswersWorkTest : public FindAnswersTest {
 protected:
  explicit FindAnswersWorkTest(int notes) : FindAnswersTest(notes) {}

  // The rule's text and reports, run with the answer kept from before and afresh.
  std::vector<std::string> Runs(const char* kept = kKeptRule, const char* fresh = kFreshRule) {
    std::vector<std::string> runs;
    Evaluate("n0", kCount);
    for (const char* rule : {kept, fresh}) {
      reports.clear();
      Node& counter = document.Note("Counter");
      counter.Set("Rule", rule);
      counter.RunRule();
      runs.push_back(counter.GetString("Text") + " | " +
                     (reports.empty() ? std::string() : reports.front()));
      counter.Set("Text", "");
    }
    return runs;
  }
};

class WithinTheWork : public FindAnswersWorkTest {
 protected:
  WithinTheWork() : FindAnswersWorkTest(200) {}
};

class PastTheWork : public FindAnswersWorkTest {
 protected:
  PastTheWork() : FindAnswersWorkTest(300) {}
};

TEST_F(WithinTheWork, AKeptAnswerTakesTheWorkOfTheSearch) {
  const std::vector<std::string> runs = Runs();
  EXPECT_EQ(runs.at(0), "201 | ") << "Counter and the 200 notes";
  EXPECT_EQ(runs.at(0), runs.at(1));
}

TEST_F(PastTheWork, AnEvaluationRunsOutWhereSearchingAgainWould) {
  const std::vector<std::string> runs = Runs();
  EXPECT_EQ(runs.at(0),
            "find: too much work | an action on \u201CCounter\u201D stopped: find: too much work");
  EXPECT_EQ(runs.at(0), runs.at(1));
}

TEST_F(WithinTheWork, AKeptListTakesTheWorkOfTheCollect) {
  const std::vector<std::string> runs = Runs(kKeptCollectRule, kFreshCollectRule);
  EXPECT_EQ(runs.at(0), "201 | ") << "Counter and the 200 notes";
  EXPECT_EQ(runs.at(0), runs.at(1));
}

TEST_F(PastTheWork, AnEvaluationRunsOutWhereCollectingAgainWould) {
  const std::vector<std::string> runs = Runs(kKeptCollectRule, kFreshCollectRule);
  EXPECT_EQ(
      runs.at(0),
      "collect: too much work | an action on \u201CCounter\u201D stopped: collect: too much work");
  EXPECT_EQ(runs.at(0), runs.at(1));
}

// A kitchen and a pantry of flavoured things; two smart adornments in the
// kitchen, "sweet" and "sour", each gathering the notes whose flavour is its
// name; two agents of the same names; a prototype; "deep", whose Deep evals
// itself until evals run too deep, one more for each level; two notes whose
// rules find.
std::string Kitchen() {
  auto item = [](const std::string& kind, const std::string& name,
                 const std::vector<std::pair<std::string, std::string>>& values,
                 const std::string& inside = "") {
    std::string text = "<" + kind + " Creator=\"test\" ><attribute name=\"Name\" >" + name +
                       "</attribute>\n";
    for (const auto& [attribute, value] : values) {
      text += "<attribute name=\"" + attribute + "\" >" + value + "</attribute>\n";
    }
    return text + inside + "</" + kind + ">\n";
  };
  const std::string query = "find($Flavor==$Name(adornment)).contains($Path)";
  const std::string kitchen =
      item("adornment", "sweet",
           {{"Xpos", "0"}, {"Ypos", "0"}, {"Width", "6"}, {"Height", "4"}, {"AgentQuery", query}}) +
      item("adornment", "sour",
           {{"Xpos", "0"}, {"Ypos", "10"}, {"Width", "6"}, {"Height", "4"}, {"AgentQuery", query}}) +
      item("item", "cake",
           {{"Flavor", "sweet"}, {"Text", "a cake with icing"}, {"Xpos", "20"}, {"Ypos", "0"}}) +
      item("item", "lemon", {{"Flavor", "sour"}, {"Xpos", "20"}, {"Ypos", "5"}}) +
      item("item", "jam", {{"Flavor", "sweet"}, {"Xpos", "20"}, {"Ypos", "10"}});
  const std::string pantry =
      item("item", "pickle", {{"Flavor", "sour"}}) + item("item", "honey", {{"Text", "gold"}});
  return R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Flavor" parent="User" editable="1" type="0" default="" />
<attrib Name="Deep" parent="User" editable="1" type="0" default="" />
)" +
         item("item", "root", {},
              item("item", "kitchen", {}, kitchen) + item("item", "pantry", {}, pantry) +
                  item("item", "proto", {{"IsPrototype", "true"}, {"Color", "red"}}) +
                  item("item", "deep", {{"Deep", "eval(deep,$Deep)+1"}}) +
                  item("agent", "sweet", {}) + item("agent", "sour", {}) +
                  item("item", "tally",
                       {{"Rule", "$Text=count(find($Flavor==&quot;sweet&quot;))"}}) +
                  item("item", "wordy", {{"Rule", "$Text=find($WordCount&gt;2)"}})) +
         "</lorrimond>";
}

class KitchenTest : public testing::Test {
 protected:
  KitchenTest() : document(Kitchen()) { AgentActionLanguage::Install(); }

  // The expression's value from the note, searched afresh: on a thread of its
  // own, which keeps no answers yet.
  static std::string Fresh(Node& note, const std::string& expression) {
    std::string value;
    std::thread([&] { value = Action::Evaluate(&note, expression); }).join();
    return value;
  }
  std::string Evaluate(Node& note, const std::string& expression) {
    return Action::Evaluate(&note, expression);
  }
  Node* Named(const std::string& kind, const std::string& name) {
    for (Node* note = document.Root().Son(); note != nullptr; note = note->Next()) {
      if (note->Name() == name && note->XMLKind() == kind) return note;
    }
    ADD_FAILURE() << "no " << kind << " named " << name;
    return nullptr;
  }

  ScopedInstall<FakeClock, Clock> clock{std::make_unique<FakeClock>()};
  ReadDocument document;
};

TEST_F(KitchenTest, TwoSmartAdornmentsWithOneQueryEachGatherTheirOwnNotes) {
  Node* sweet = Named("adornment", "sweet");
  Node* sour = Named("adornment", "sour");
  ASSERT_TRUE(sweet != nullptr && sour != nullptr);
  NodeVector changed;
  document.Note("kitchen").Do(changed, false);
  EXPECT_TRUE(document.Note("cake").OnAdornment(sweet));
  EXPECT_TRUE(document.Note("jam").OnAdornment(sweet));
  EXPECT_TRUE(document.Note("lemon").OnAdornment(sour)) << "not answered from the sweet one's search";
  EXPECT_FALSE(document.Note("lemon").OnAdornment(sweet));
}

// `levels` designators inside one another around "child", under "parent":
// from a note with children it designates the note itself, until designators
// run too deep and the innermost designates nothing.
std::string Nested(int levels) {
  std::string designator = "child";
  for (int i = 0; i < levels; ++i) designator = "this(" + designator + ")";
  return "parent(" + designator + ")";
}

// Each piece of context a search's condition can read: the same search asked
// first in one context and then in another answers in the second as it does
// searched afresh there, and the two contexts answer differently.
TEST_F(KitchenTest, AKeptAnswerServesOnlyInTheContextItWasFoundIn) {
  Hypertext& model = document.model;
  Node* sweetAdornment = Named("adornment", "sweet");
  Node* sourAdornment = Named("adornment", "sour");
  Node* sweetAgent = Named("agent", "sweet");
  Node* sourAgent = Named("agent", "sour");
  const std::string deepest = Evaluate(document.Note("deep"), "eval(deep,$Deep)");
  const std::string deep = "find($Flavor==sweet&eval(deep,$Deep)==" + deepest + ")";
  const std::string nested = "find($Name(" + Nested(61) + ")==$Name)";
  const std::function<void()> none = [] {};
  const struct Case {
    const char* piece;
    std::function<void()> enterFirst;
    std::string first;
    std::function<void()> enterSecond;
    std::string second;
  } cases[] = {
      {"the adornment arranging", [&] { model.CurrentAdornment(sweetAdornment); },
       "find($Flavor==$Name(adornment))", [&] { model.CurrentAdornment(sourAdornment); },
       "find($Flavor==$Name(adornment))"},
      {"the agent scanning", [&] { model.CurrentAgent(sweetAgent); }, "find($Flavor==$Name(agent))",
       [&] { model.CurrentAgent(sourAgent); }, "find($Flavor==$Name(agent))"},
      {"the match groups", none, R"q(if("sweet".contains("(\w+)")) {find($Flavor==$1)})q", none,
       R"q(if("sour".contains("(\w+)")) {find($Flavor==$1)})q"},
      {"how deep evals run", none, deep, none, "eval(\"" + deep + "\")"},
      {"how deep designators run", none, "$Path(" + nested + ")", none,
       "$Path($Name(" + nested + "))"},
      {"the agent scanning, in a collect", [&] { model.CurrentAgent(sweetAgent); },
       "collect_if(all,$Flavor==$Name(agent),$Name)", [&] { model.CurrentAgent(sourAgent); },
       "collect_if(all,$Flavor==$Name(agent),$Name)"},
      {"the match groups, in a collect", none,
       R"q(if("sweet".contains("(\w+)")) {collect_if(all,$Flavor==$1,$Name)})q", none,
       R"q(if("sour".contains("(\w+)")) {collect_if(all,$Flavor==$1,$Name)})q"},
      {"how deep evals run, in a collect", none, "collect(all,eval(deep,$Deep))", none,
       "eval(\"collect(all,eval(deep,$Deep))\")"},
  };
  for (const Case& c : cases) {
    Node& from = document.Note("tally");
    c.enterFirst();
    const std::string first = Fresh(from, c.first);
    EXPECT_EQ(Evaluate(from, c.first), first) << c.piece;
    c.enterSecond();
    const std::string second = Evaluate(from, c.second);
    EXPECT_EQ(second, Fresh(from, c.second)) << c.piece;
    EXPECT_NE(second, first) << c.piece << ": the contexts answer alike";
    model.CurrentAdornment(nullptr);
    model.CurrentAgent(nullptr);
  }
}

// Searches reading values of several kinds, computed ones, the outline, the
// links, prototypes, adornments and other notes. After each edit, the rules
// and every search answer what a search made afresh answers.
TEST_F(KitchenTest, AfterEveryKindOfEditAKeptAnswerIsWhatAFreshSearchFinds) {
  const std::vector<std::string> searches = {
      R"(find($Flavor=="sweet"))",
      R"(find($Text.contains("icing")))",
      "find($WordCount>2)",
      R"(find($Name=="lemon"))",
      R"(find($Path.contains("/pantry/")))",
      "find($ChildCount>1)",
      "find($OutlineOrder<4)",
      "find($OutlineDepth>1)",
      "find($SiblingOrder==1)",
      "find($InboundLinkCount>0|$OutboundLinkCount>0)",
      R"(find($Prototype=="proto"))",
      R"(find($Color=="red"))",
      R"(find($Name(adornment)=="sweet"))",
      R"(find($Name(parent)=="pantry"))",
      R"(find(eval("$Flavor")=="sour"))",
      "find(count(collect(children,$Name))>1)",
      R"(find($Name(child)=="cake"))",
      "find($Flavor(proto)==$Flavor)",
      "find(inside(pantry))",
      R"(count(collect(find($Flavor=="sour"),$Name)))",
      "collect(all,$Flavor)",
      R"(collect_if(all,$Flavor=="sweet",$Name))",
      "collect(all,$Name(parent))",
      "collect(all,$OutlineOrder)",
      "collect(all,$Color)",
      "collect(all,$InboundLinkCount)",
      "collect(all,collect(children,$Name))",
      "count(collect(all,count(collect(all,$WordCount))))",
      R"(find($Flavor=="sour"|$Flavor=="sweet"))",
      R"(find(!($Flavor=="sweet")))",
      "find($Flavor==sweet)",
      R"(count(collect_if(all,$Flavor=="sweet",$Flavor)))",
  };
  Node& proto = document.Note("proto");
  auto act = [&](const std::string& name, const std::string& action) {
    return [&, name, action] { Action::Do(&document.Note(name), nullptr, action); };
  };
  const struct Edit {
    const char* kind;
    std::function<void()> apply;
  } edits[] = {
      {"nothing", [] {}},
      {"a value", act("lemon", R"($Flavor="sweet")")},
      {"a value back", act("lemon", R"($Flavor="sour")")},
      {"the text", act("cake", R"($Text="plain")")},
      {"the text, to more words", act("honey", R"($Text="icing on it now")")},
      {"a computed attribute written", act("kitchen", "$ChildCount=9")},
      {"a rename", act("lemon", R"($Name="lime")")},
      {"a container renamed", act("pantry", R"($Name="larder")")},
      {"a rename back", act("larder", R"($Name="pantry")")},
      {"a move to another container", act("jam", R"($Container="/pantry")")},
      {"a move among siblings",
       [&] { document.Note("honey").DoMoveTo(&document.Note("pantry"), nullptr); }},
      {"a move onto an adornment", act("cake", "$Xpos=1;$Ypos=1")},
      {"an adornment moved", [&] { Named("adornment", "sweet")->SetPosition(20, 5); }},
      {"a note added",
       [&] {
         CNode::Create("fig", &document.Note("kitchen"), nullptr, 40, 40, true)
             ->Set("Flavor", std::string("sweet"));
       }},
      {"a link made", act("cake", "linkTo(lime)")},
      {"a link removed", act("cake", "unlinkTo(lime)")},
      {"a prototype given", act("honey", R"($Prototype="proto")")},
      {"the prototype's value changed", [&] { proto.Set("Color", std::string("blue")); }},
      {"the prototype's value changed back", [&] { proto.Set("Color", std::string("red")); }},
      {"a prototype's own flavour", [&] { proto.Set("Flavor", std::string("sour")); }},
      {"an attribute's default changed",
       [&] { document.model.Attributes()->GetAttribute("Flavor")->SetDefault("sour"); }},
      {"another attribute's default changed",
       [&] { document.model.Attributes()->GetAttribute("Color")->SetDefault("red"); }},
      {"a value no search reads", act("cake", R"($Deep="1")")},
      {"an alias made",
       [&] {
         AliasNode::CreateFor(&document.Note("lime"), &document.Note("pantry"), nullptr, 0, 0,
                              true);
       }},
      {"a value set through an alias",
       [&] {
         Node* alias = document.Note("pantry").Son();
         while (alias != nullptr && !alias->IsAlias()) alias = alias->Brother();
         ASSERT_NE(alias, nullptr);
         Action::Do(alias, nullptr, R"($Flavor="sweet")");
       }},
      {"a prototype's flavour back", [&] { proto.Remove("Flavor"); }},
      {"a note deleted", [&] { delete &document.Note("pickle"); }},
  };
  Node& kitchen = document.Note("kitchen");
  for (const std::string& search : searches) Evaluate(kitchen, search);
  for (const Edit& edit : edits) {
    edit.apply();
    for (const std::string& search : searches) {
      EXPECT_EQ(Evaluate(kitchen, search), Fresh(kitchen, search))
          << search << " after " << edit.kind;
    }
    for (const char* ruled : {"tally", "wordy"}) {
      Node& note = document.Note(ruled);
      const std::string rule = note.GetString("Rule");
      const std::string fresh = Fresh(note, rule.substr(rule.find('=') + 1));
      note.RunRule();
      EXPECT_EQ(note.GetString("Text"), fresh) << ruled << "'s rule after " << edit.kind;
    }
  }
}

// A generated document: containers of notes whose Status, Price and Shade
// vary, some of them prototypes, the rest partly inheriting from them.
std::string Generated(std::mt19937& random) {
  auto pick = [&](int below) { return static_cast<int>(random() % below); };
  const char* statuses[] = {"open", "done", ""};
  const char* shades[] = {"red", "blue", "open"};
  std::string notes;
  int made = 0;
  for (int c = 0; c < 4; ++c) {
    notes += "<item Creator=\"test\" ><attribute name=\"Name\" >c" + std::to_string(c) +
             "</attribute>\n";
    for (int k = 0, count = 3 + pick(6); k < count; ++k, ++made) {
      notes += "<item Creator=\"test\" ><attribute name=\"Name\" >n" + std::to_string(made) +
               "</attribute>\n";
      if (pick(3) != 0) {
        notes += "<attribute name=\"Status\" >" + std::string(statuses[pick(3)]) + "</attribute>\n";
      }
      if (pick(3) != 0) {
        notes += "<attribute name=\"Price\" >" + std::to_string(pick(8)) + "</attribute>\n";
      }
      if (pick(2) != 0) {
        notes += "<attribute name=\"Shade\" >" + std::string(shades[pick(3)]) + "</attribute>\n";
      }
      if (made < 3) notes += "<attribute name=\"IsPrototype\" >true</attribute>\n";
      notes += "</item>\n";
    }
    notes += "</item>\n";
  }
  return R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Status" parent="User" editable="1" type="0" default="" />
<attrib Name="Price" parent="User" editable="1" type="2" default="" />
<attrib Name="Shade" parent="User" editable="1" type="0" default="" />
<item Creator="test" ><attribute name="Name" >root</attribute>
<item Creator="test" ><attribute name="Name" >asker</attribute></item>
)" + notes +
         "</item>\n</lorrimond>";
}

// Searches kept on what they read (stored values) and on everything (text,
// other notes, a dot operator, names).
const std::vector<std::string>& GeneratedSearches() {
  static const std::vector<std::string> searches = {
      R"(count(find($Status=="open"&$Price==3)))",
      R"(find($Status=="open"|$Price>5))",
      R"(find(!($Shade=="red")))",
      "find($Status==Shade)",
      R"(count(collect_if(all,$Price<4,$Status)))",
      "collect(all,$Shade)",
      R"(collect_if(all,$Status=="done",$Name))",
      R"(find($Text=="open"))",
      R"(find($Status.contains("pe")))",
      "find($Price==$Price(parent))",
  };
  return searches;
}

class GeneratedEdits {
 public:
  GeneratedEdits(ReadDocument& document, std::mt19937& random)
      : document_(document), random_(random), asker_(document.Note("asker")) {
    for (Node* note = document.Root().Son(); note != nullptr; note = note->Next()) {
      names_.push_back(note->Name());
    }
  }

  // One edit of a kind picked at random; what it did.
  std::string Next() {
    Node* note = Any();
    Node* other = Any();
    if (note == nullptr || other == nullptr) return "none";
    const std::string name = note->Name();
    switch (Pick(15)) {
      case 0:
        Do(*note, R"($Status=")" + Word() + "\"");
        return "Status of " + name;
      case 1:
        Do(*note, "$Price=" + std::to_string(Pick(8)));
        return "Price of " + name;
      case 2:
        Do(*note, R"($Shade=")" + Word() + "\"");
        return "Shade of " + name;
      case 3:
        note->Remove("Status");
        return "own Status of " + name + " removed";
      case 4:
        Do(*note, R"($Text=")" + Word() + "\"");
        return "Text of " + name;
      case 5:
        note->Set("Rule", std::string(R"($Text=count(find($Status=="open"&$Price==3)))"));
        note->RunRule();
        return "a rule of " + name;
      case 6: {
        const char* names[] = {"Status", "Price", "Shade"};
        document_.model.Attributes()
            ->GetAttribute(names[Pick(3)])
            ->SetDefault(std::to_string(Pick(3)));
        return "a default";
      }
      case 7:
        Do(*note, R"($Prototype="n)" + std::to_string(Pick(3)) + "\"");
        return "prototype of " + name;
      case 8:
        if (note == &document_.Root() || note->IsAlias()) return "none";
        CNode::Create(("new" + std::to_string(++made_)).c_str(), note, nullptr, 0, 0, true)
            ->Set("Status", std::string("open"));
        names_.push_back("new" + std::to_string(made_));
        return "a note added in " + name;
      case 9:
        if (note->IsRoot() || Inside(&asker_, note)) return "none";
        delete note;
        return name + " deleted";
      case 10:
        if (note->IsRoot() || other->IsAlias() || Inside(other, note)) return "none";
        note->DoMoveTo(other, nullptr);
        return name + " moved into " + other->Name();
      case 11:
        if (note->IsRoot() || other->IsAlias()) return "none";
        AliasNode::CreateFor(note, other, nullptr, 0, 0, true);
        return "an alias of " + name + " in " + other->Name();
      case 12:
        if (note->IsRoot()) return "none";
        note->Set("Name", name + "x");
        names_.push_back(name + "x");
        return name + " renamed";
      case 13:
        Do(*note, R"($Badge=")" + Word() + "\"");
        return "Badge of " + name;
      default:
        if (note->IsRoot() || other->IsAlias()) return "none";
        if (AliasNode* alias = AliasNode::CreateFor(note, other, nullptr, 0, 0, true)) {
          Do(*alias, "$Price=" + std::to_string(Pick(8)));
        }
        return "Price through an alias of " + name;
    }
  }

 private:
  int Pick(int below) { return static_cast<int>(random_() % below); }
  std::string Word() {
    const char* words[] = {"open", "done", "red", ""};
    return words[Pick(4)];
  }
  // A note of the document, the root among them; null when the one picked is gone.
  Node* Any() {
    if (Pick(12) == 0) return &document_.Root();
    return document_.model.FindNodeNamed(names_.at(Pick(static_cast<int>(names_.size()))));
  }
  static bool Inside(const Node* note, const Node* container) {
    for (; note != nullptr; note = note->Father()) {
      if (note == container) return true;
    }
    return false;
  }
  static void Do(Node& note, const std::string& action) { Action::Do(&note, nullptr, action); }

  ReadDocument& document_;
  std::mt19937& random_;
  // The note the searches are asked from, which stays.
  const Node& asker_;
  std::vector<std::string> names_;
  int made_ = 0;
};

// After each edit of a random sequence, over generated documents, every
// search answers what a search made afresh answers.
TEST(FindAnswersDifferential, AfterEveryEditEveryKeptAnswerIsAFreshSearch) {
  AgentActionLanguage::Install();
  const ScopedInstall<FakeClock, Clock> clock{std::make_unique<FakeClock>()};
  const QuietPlacards placards;
  const std::vector<std::string>& searches = GeneratedSearches();
  for (unsigned seed = 1; seed <= 12; ++seed) {
    std::mt19937 random(seed);
    ReadDocument document(Generated(random));
    GeneratedEdits edits(document, random);
    Node& asker = document.Note("asker");
    std::string history;
    for (int step = 0; step < 14; ++step) {
      history += edits.Next() + "; ";
      std::vector<std::string> fresh;
      std::thread([&] {
        for (const std::string& search : searches) {
          fresh.push_back(Action::Evaluate(&asker, search));
        }
      }).join();
      for (std::size_t i = 0; i < searches.size(); ++i) {
        ASSERT_EQ(Action::Evaluate(&asker, searches[i]), fresh[i])
            << searches[i] << ", seed " << seed << ", after " << history;
      }
    }
  }
}

}  // namespace
