// One pass over every note of a large document is ordinary work, whatever runs
// it: a rule, a stamp and an agent's query over 100,000 notes give the whole
// count and sum, with nothing reported. The notes are made in the model
// directly, so that the test stays quick under the sanitizers.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "language/parser/ActionErrors.h"
#include "language/parser/AgentActionLanguage.h"
#include "language/parser/EvaluationWork.h"
#include "model/agents/Agent.h"
#include "model/attributes/Props.h"
#include "model/document/Stamp.h"
#include "model/document/Tovra.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "support/FakeDocumentServices.h"

namespace {

constexpr int kNotes = 100000;
// Prices run 0 to 9.
constexpr long kTotal = kNotes / 10 * 45;
constexpr const char* kCount = "count(collect(all,$Name))";
constexpr const char* kSum = "sum(all,$Price)";

class LargeDocumentWorkTest : public testing::Test {
 protected:
  LargeDocumentWorkTest() {
    AgentActionLanguage::Install();
    previous_ =
        ActionErrors::Install([this](const std::string& report) { reports.push_back(report); });
    Props& props = *document.Attributes();
    price_ = props.CreateBasicAttribute("Price", "User", true, Value::kNumber);
    props.CreateBasicAttribute("Count", "User", true, Value::kNumber);
    props.CreateBasicAttribute("Total", "User", true, Value::kNumber);
    first = CNode::Create("first", document.Root(), nullptr, 0, 0, false);
    agent = Agent::Create("Totals", document.Root(), first, 0, 0, true);
    empty_ = Evaluate(kCount, first);
  }
  ~LargeDocumentWorkTest() override { ActionErrors::Install(std::move(previous_)); }

  // After the first note, made as the reader makes a file's notes.
  void Fill() {
    const StChanges batch(&document);
    Node* previous = first;
    for (int i = 0; i < kNotes; ++i) {
      const std::string name = "n" + std::to_string(i);
      CNode* note = CNode::CreateForLoading(document.Root(), previous);
      note->Set("Name", name);
      note->Set(price_, Value::ForInt(i % 10));
      note->Register(std::nullopt);
      previous = note;
    }
  }
  static std::string Evaluate(const std::string& expression, Node* note) {
    std::vector<std::string> groups;
    return Action::Parse(expression, false)->Value(note, groups);
  }
  // What the count gives once the notes are in.
  std::string Count() const { return std::to_string(std::stol(empty_) + kNotes); }

  FakeDocumentServices services;
  Tovra document{&services};
  Node* first = nullptr;
  Agent* agent = nullptr;
  std::vector<std::string> reports;

 private:
  const Attribute* price_ = nullptr;
  std::string empty_;
  ActionErrors::Listener previous_;
};

TEST_F(LargeDocumentWorkTest, ARuleAStampAndAQueryPassOverEveryNoteWhole) {
  Fill();
  ASSERT_LT(EvaluationWork::kFloorWork, kNotes) << "the document is past the floor";
  const std::string both = std::string("$Count=") + kCount + ";$Total=" + kSum;

  first->Set("Rule", both);
  first->RunRule();
  EXPECT_EQ(first->GetString("Count"), Count()) << "rule";
  EXPECT_EQ(first->GetString("Total"), std::to_string(kTotal)) << "rule";

  Node* stamped = document.FindNodeNamed("n0");
  ASSERT_NE(stamped, nullptr);
  Stamp("Totals", both).ApplyTo(stamped);
  EXPECT_EQ(stamped->GetString("Count"), Count()) << "stamp";
  EXPECT_EQ(stamped->GetString("Total"), std::to_string(kTotal)) << "stamp";

  agent->Set("AgentQuery", std::string(kCount) + "==" + Count() + " & " + kSum +
                               "==" + std::to_string(kTotal) +
                               " & count(find($Price==9))==" + std::to_string(kNotes / 10));
  std::vector<std::string> groups;
  EXPECT_TRUE(agent->Match(first, groups)) << "agent query";
  EXPECT_TRUE(reports.empty()) << reports.front();
}

}  // namespace
