// A query's test worked out once for a document against the expression tree it
// stands for: for every note, values of every kind (own, inherited from a
// prototype, a definition's default, missing, and of another kind than the
// definition's), the same answer; and a search, which uses the test where it
// can, finds what evaluating each note finds.
#include "language/queries/NoteTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "language/parser/AgentActionExpressionParser.h"
#include "language/queries/AgentQuery.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"
#include "support/ProjectsWorld.h"

namespace {
class NoteTestTest : public testing::Test, public ProjectsWorld {
 protected:
  NoteTestTest() {
    Props& props = *model.Attributes();
    // A text attribute with a default, whose notes hold texts and numbers.
    Attribute* phase = props.CreateBasicAttribute("Phase", "User", true, Value::kText);
    phase->SetDefault("draft");
    proto.Set(phase, Value::Create("open"));
    beta.Set(phase, Value::ForDouble(2.5));
    gamma.Set(phase, Value::Create("Open"));
    // A number attribute with a default, holding a text, a truth value, a date
    // and an unsigned number.
    Attribute* score = props.CreateBasicAttribute("Score", "User", true, Value::kNumber);
    score->SetDefault("4");
    alpha.Set(score, Value::Create("12 apples"));
    beta.Set(score, Value::ForBoolean(true));
    gamma.Set(score, Value::ForDate(moment));
    projects.Set(score, Value::ForUnsigned(7));
    proto.Set(score, Value::ForDouble(1e6));
    // Alpha's status now comes from its prototype.
    alpha.Remove(alpha.GetAttribute("Status"));
  }

  // The notes a search may find.
  std::vector<Node*> Candidates() {
    std::vector<Node*> notes;
    for (Node* note : model.GetAllNodes()) {
      if (!note->IsAlias() && !note->IsRoot()) notes.push_back(note);
    }
    return notes;
  }

  // The notes a search finds, and the notes evaluating each finds.
  std::vector<Node*> Searched(const std::string& text, Node* own) {
    AgentQuery query(&model, own, text, false);
    NodeVector out;
    query.Search(out);
    return {out.begin(), out.end()};
  }
  std::vector<Node*> Evaluated(const std::string& text, Node* own) {
    AgentQuery query(&model, own, text, false);
    std::vector<Node*> found;
    std::vector<std::string> groups;
    for (Node* note : Candidates()) {
      if (query.Eval(note, groups)) found.push_back(note);
    }
    return found;
  }
};

const struct {
  const char* query;
  bool compiled;  // whether the query has a test of its own
} kCases[] = {
    {"$Status==\"open\" & $Cost>2", true},
    {"$Status=='open' | $Cost<2", true},
    {"$Status=='open' & $Cost>2 | $Phase=='draft' & $Score>5", true},
    {"$Status=='open'", true},
    {"$Status==open", true},
    {"'open'==$Status", true},
    {"$Status!='open'", true},
    {"$Status<'b'", true},
    {"'b'<$Status", true},
    {"$Status>=''", true},
    {"$Status==''", true},
    {"$Status>2", true},
    {"$Phase=='open'", true},
    {"$Phase=='Open'", true},
    {"$Phase=='draft'", true},
    {"$Phase>2", true},
    {"$Phase=='2.5'", true},
    {"$Phase<3", true},
    {"$Cost>2", true},
    {"$Cost>=3", true},
    {"$Cost<=1", true},
    {"$Cost==3.0", true},
    {"$Cost!=3", true},
    {"2<$Cost", true},
    {"5<=$Cost", true},
    {"$Cost>'2'", true},
    {"$Cost>''", true},
    {"$Cost=''", true},
    {"$Cost>'abc'", true},
    {"$Cost>#2", true},
    {"$Cost>1e1", true},
    {"$Count==0", true},
    {"$Count>'-1'", true},
    {"$Score>5", true},
    {"$Score==4", true},
    {"$Score<13", true},
    {"$Score>'5'", true},
    {"$Score>=999999.5", true},
    {"$Tint=='sky'", true},
    {"$Site>'http'", true},
    {"$Kind=='template' | $Kind==''", true},
    {"$Done=true", false},
    {"$Done & $Cost>2", false},
    {"$Due>'3/5/2024'", false},
    {"$Due=''", false},
    {"$Tags=='a;b'", false},
    {"$Items=='a;b'", false},
    {"$Nonexistent>2", false},
    {"$Name=='Alpha'", false},
    {"$Cost(Beta)>2", false},
    {"$Cost>$Count", false},
    {"$Status==Kind", false},
    {"$Width=-1", false},
    {"$Cost*1>2", false},
    {"($Cost>2) & $Status=='open'", true},
    {"($Cost>2 | ($Phase<'e')) & ($Score>5)", true},
    {"()", false},
    {"($Cost) & $Status=='open'", false},
    {"$Status.contains('pe')", false},
    {"$Cost", false},
};

TEST_F(NoteTestTest, AnswersAsTheTreeForEveryNote) {
  for (const auto& c : kCases) {
    std::unique_ptr<AAExpression> tree = AgentActionExpressionParser::Parse(c.query, false);
    ASSERT_TRUE(tree) << c.query;
    const std::unique_ptr<NoteTest> test = NoteTest::Compile(*tree, &root);
    EXPECT_EQ(test != nullptr, c.compiled) << c.query;
    if (!test) continue;
    std::vector<std::string> groups;
    for (Node* note : Candidates()) {
      EXPECT_EQ(test->Holds(*note), tree->Satisfied(note, groups))
          << c.query << " for " << note->Name();
    }
  }
}

TEST_F(NoteTestTest, SearchFindsWhatEvaluatingEachNoteFinds) {
  for (const auto& c : kCases) {
    for (Node* own : {static_cast<Node*>(nullptr), &gamma}) {
      EXPECT_EQ(Searched(c.query, own), Evaluated(c.query, own)) << c.query;
    }
  }
  // Pinned, so that both sides cannot agree on nothing.
  EXPECT_EQ(Searched("$Status==\"open\" & $Cost>2", nullptr), (std::vector<Node*>{&alpha, &gamma}));
  EXPECT_EQ(Searched("$Phase=='open' | $Score>5", nullptr),
            (std::vector<Node*>{&projects, &alpha, &gamma, &proto}));
}

// A search reads the definitions as they are when it runs: a bare word that
// comes to name an attribute reads that attribute from then on.
TEST_F(NoteTestTest, SearchSeesDefinitionsMadeAfterCompiling) {
  AgentQuery query(&model, nullptr, "$Status==open", false);
  NodeVector before;
  query.Search(before);
  EXPECT_EQ(std::vector<Node*>(before.begin(), before.end()),
            (std::vector<Node*>{&alpha, &gamma, &proto}));
  Attribute* open = model.Attributes()->CreateBasicAttribute("open", "User", true, Value::kText);
  beta.Set(open, Value::Create(""));
  gamma.Set(open, Value::Create("closed"));
  NodeVector after;
  query.Search(after);
  EXPECT_EQ(std::vector<Node*>(after.begin(), after.end()), Evaluated("$Status==open", nullptr));
  EXPECT_EQ(std::vector<Node*>(after.begin(), after.end()), (std::vector<Node*>{&projects, &beta}));
}
}  // namespace
