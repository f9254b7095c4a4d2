// Standing queries over the small action document: which notes satisfy them,
// what a search leaves out, and queries that do not compile.
#include "language/queries/AgentQuery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"
#include "support/ProjectsWorld.h"

namespace {
// Runs queries compiled from text against the shared notes in two ways: Search goes through the
// document and adds the satisfying notes to a list, while Eval judges one note and collects its
// match groups. Found and Satisfies compile a new query on each call, so a query that has turned
// invalid cannot affect the next check. Tests about a query's lasting state, such as its error or
// its view of the attribute registry, hold an AgentQuery themselves.
class AgentQueryTest : public testing::Test, public ProjectsWorld {
 protected:
  // The names of the notes a search finds.
  std::vector<std::string> Found(const std::string& text, Node* own = nullptr,
                                 bool caseSensitive = false) {
    // The own note is the one the query belongs to, and a search leaves it out of its results;
    // null means the query has no such note.
    AgentQuery query(&model, own, text, caseSensitive);
    NodeVector out;
    query.Search(out);
    std::vector<std::string> names;
    for (Node* note : out) names.push_back(note->Name());
    return names;
  }
  bool Satisfies(const std::string& text, const Node* note) {
    AgentQuery query(&model, nullptr, text, false);
    std::vector<std::string> groups;
    return query.Eval(note, groups);
  }
};

using Names = std::vector<std::string>;

// The lists are compared with their order, so these rows also fix the order in which Search
// reports notes. An empty query finds nothing rather than everything.
TEST_F(AgentQueryTest, SearchFindsTheSatisfyingNotes) {
  EXPECT_EQ(Found("$Status==\"open\""), (Names{"Gamma", "Proto"}));
  EXPECT_EQ(Found("$Status==\"open\" & $Cost>2"), Names{"Gamma"});
  EXPECT_EQ(Found("$Width>4"), (Names{"Alpha", "Proto"})) << "the alias of Alpha is left out";
  EXPECT_EQ(Found("Name(^P)"), (Names{"Projects", "Proto"})) << "the root is left out";
  EXPECT_EQ(Found("Name(^p)", nullptr, true), Names{});
  EXPECT_EQ(Found("$Status==\"open\"", &gamma), Names{"Proto"}) << "the query's own note";
  EXPECT_EQ(Found(""), Names{});
}

// The root stays at index 0 and Alpha follows it, so Search does not clear the list; a caller that
// reuses one must empty it first.
TEST_F(AgentQueryTest, SearchAddsToWhatTheListHolds) {
  AgentQuery query(&model, nullptr, "$Done", false);
  NodeVector out;
  out.Add(&root);
  EXPECT_EQ(query.Search(out), 2);
  EXPECT_EQ(out.at(1), &alpha);
}

// A note satisfies a query when the resulting text is not empty, 0, false or never, even if that
// text is wrapped in double quotes. Other words count as true, including no. An undefined $Unknown
// evaluates to its own name, which is why it is true and differs from the empty string.
TEST_F(AgentQueryTest, TruthOfTheValue) {
  const struct {
    const char* query;
    bool satisfied;
  } cases[] = {
      {"'\"0\"'", false}, {"'0'", false},          {"\"false\"", false}, {"\"never\"", false},
      {"$Due", true},     {"\"no\"", true},        {"'\"x\"'", true},    {"''", false},
      {"$Unknown", true}, {"$Unknown==''", false},
  };
  for (const auto& c : cases) EXPECT_EQ(Satisfies(c.query, &alpha), c.satisfied) << c.query;
  EXPECT_FALSE(Satisfies("$Due", &beta)) << "never";
}

// The query form writes a quote in the value as \" and wraps the "Text or
// Name" forms in parentheses; the quote must survive the inner reading.
TEST_F(AgentQueryTest, EscapedQuotesSurviveParenthesesAndArguments) {
  alpha.SetText("she said \"go\" twice");
  // Raw strings hand the backslashes to the query parser unchanged. The rows expected to fail show
  // that the quoted part is really compared: stop is not in the text, and equality with only its
  // beginning is not enough.
  const struct {
    const char* query;
    bool satisfied;
  } cases[] = {
      {R"x(($Text.contains("said \"go\"")|$Name.contains("said \"go\"")))x", true},
      {R"x(($Text.contains("said \"stop\"")|$Name.contains("said \"stop\"")))x", false},
      {R"x((($Text=="she said \"go\" twice")|$Name=="she said \"go\" twice"))x", true},
      {R"x((($Text!="she said \"go\" twice")|$Name!="she said \"go\" twice"))x", true},
      {R"x((($Text=="she said \"go\"")|$Name=="she said \"go\""))x", false},
      {R"x($Text.contains("\"go\""))x", true},
      {R"x((($Text.contains("\""))))x", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Satisfies(c.query, &alpha), c.satisfied) << c.query;
}

TEST_F(AgentQueryTest, MatchGroupsAreAppended) {
  AgentQuery query(&model, nullptr, "Name(^(Al)(pha))", false);
  std::vector<std::string> groups{"earlier"};
  EXPECT_TRUE(query.Eval(&alpha, groups));
  EXPECT_EQ(groups, (std::vector<std::string>{"earlier", "Alpha", "Al", "pha"}));
}

TEST_F(AgentQueryTest, TextThatDoesNotCompileMatchesNothingAndSaysWhy) {
  AgentQuery noTree(&model, nullptr, ".size", false);
  EXPECT_FALSE(noTree.IsValid());
  EXPECT_EQ(noTree.Error(), "syntax error: .size");

  AgentQuery pattern(&model, nullptr, "$Status==\"open\" | Name([)", false);
  EXPECT_FALSE(pattern.IsValid());
  EXPECT_NE(pattern.Error().find("invalid regular expression \"[\""), std::string::npos)
      << pattern.Error();
  // Gamma's status is open, so the left side of the | alone would satisfy the query; an invalid
  // query is refused as a whole.
  std::vector<std::string> groups;
  EXPECT_FALSE(pattern.Eval(&gamma, groups));
  NodeVector out;
  EXPECT_EQ(pattern.Search(out), 0);
  pattern.Reparse();
  EXPECT_FALSE(pattern.IsValid()) << "an invalid query stays invalid";

  // An operator with no right operand still compiles, so validity does not mean that the text is
  // complete.
  AgentQuery partial(&model, nullptr, "$Status==", false);
  EXPECT_TRUE(partial.IsValid());
  EXPECT_EQ(partial.Error(), "");
}

// The pattern is joined from the note's Kind, template[ for Alpha, so it is not known until a note
// is evaluated. Eval must therefore run before validity is checked here: the failure makes it
// return false and leaves the reason in Error.
TEST_F(AgentQueryTest, APatternThatFailsWhileEvaluatingMakesTheQueryInvalid) {
  AgentQuery query(&model, nullptr, "$Status.replace($Kind+'[', '')", false);
  std::vector<std::string> groups;
  EXPECT_FALSE(query.Eval(&alpha, groups));
  EXPECT_FALSE(query.IsValid());
  EXPECT_NE(query.Error().find("invalid regular expression"), std::string::npos) << query.Error();
}

// A query compiled once answers by the definitions of the moment it is
// evaluated: an attribute defined, renamed or dropped afterwards is seen.
TEST_F(AgentQueryTest, AQueryFollowsTheRegistryAfterCompiling) {
  // Each name appears with and without the $, because a bare word could also be taken as plain
  // text and must follow the registry just the same.
  const char* const texts[] = {"$Rank==\"high\"", "Rank==\"high\"", "$Grade==\"high\"",
                               "Grade==\"high\""};
  std::vector<std::unique_ptr<AgentQuery>> queries;
  for (const char* text : texts)
    queries.push_back(std::make_unique<AgentQuery>(&model, nullptr, text, false));
  // Evaluates the same compiled queries again on each call, without recompiling, and gives the
  // answers in the order of the texts.
  const auto answers = [&] {
    std::vector<bool> satisfied;
    for (auto& query : queries) {
      std::vector<std::string> groups;
      satisfied.push_back(query->Eval(&gamma, groups));
    }
    return satisfied;
  };
  using Answers = std::vector<bool>;
  EXPECT_EQ(answers(), (Answers{false, false, false, false})) << "nothing defined yet";

  Attribute* rank = model.Attributes()->CreateBasicAttribute("Rank", "User", true, Value::kText);
  gamma.Set(rank, "high");
  EXPECT_EQ(answers(), (Answers{true, true, false, false})) << "defined";

  // The attribute object and Gamma's value stay the same under the new name, so the truth moves
  // from the Rank pair to the Grade pair.
  model.RenameAttribute(rank, "Grade");
  EXPECT_EQ(answers(), (Answers{false, false, true, true})) << "renamed";

  // Removal takes the attribute out of the registry without destroying it, so the pointer can be
  // filed again below, and Gamma's value then shows once more.
  model.Attributes()->RemoveAttribute(rank);
  EXPECT_EQ(answers(), (Answers{false, false, false, false})) << "dropped";

  model.Attributes()->AddAttribute(rank);
  EXPECT_EQ(answers(), (Answers{false, false, true, true})) << "filed again";
  for (auto& query : queries) EXPECT_TRUE(query->IsValid()) << query->Error();
}

TEST_F(AgentQueryTest, ParsingAndMisuse) {
  AgentQuery query(&model, nullptr, "$Done", false);
  EXPECT_EQ(query.Token(), "");
  EXPECT_NE(query.Parse(), nullptr);
  EXPECT_NE(query.Reparse(), nullptr);
  std::vector<std::string> groups;
  EXPECT_FALSE(query.Eval(&root, groups)) << "the root owns a query made without a note";
  EXPECT_THROW(query.Eval(nullptr, groups), Failure);
  // Without a document there is nothing to search, so Search throws, but Eval needs only the note
  // it is given.
  AgentQuery detached(nullptr, nullptr, "$Done", false);
  NodeVector out;
  EXPECT_THROW(detached.Search(out), Failure);
  EXPECT_TRUE(detached.Eval(&alpha, groups));
}
}  // namespace
