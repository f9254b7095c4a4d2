// The notes find() finds are handed on as notes to the functions that choose
// notes (sum, avg, count, collect, every) and to an assignment's targets:
// names repeat and may hold ";" or "/", so read back as paths they would name
// other notes, or none. Only find()'s own value is a list of paths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "model/notes/Node.h"
#include "support/ReadDocument.h"

namespace {

std::string Attribute(const std::string& name, const std::string& value) {
  return "<attribute name=\"" + name + "\" >" + value + "</attribute>";
}

std::string Item(const std::string& name, const std::string& price, bool counted,
                 const std::string& children = {}) {
  return "<item Creator=\"test\" >" + Attribute("Name", name) + Attribute("Price", price) +
         (counted ? Attribute("Counted", "yes") : std::string()) + children + "</item>\n";
}

// Counted: "a" twice (under the root and under "Box"), "x;y" and "p/q"; not
// counted: "x", "y", and "p" with its child "q", which the paths name.
const std::string kDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
    "<item Creator=\"test\" >" + Attribute("Name", "root") +
    Item("a", "1000", true) + Item("Box", "0", false, Item("a", "100", true)) +
    Item("x;y", "10", true) + Item("p/q", "1", true) + Item("x", "20000", false) +
    Item("y", "200000", false) + Item("p", "30000", false, Item("q", "300000", false)) +
    "</item>\n</lorrimond>\n";

class FoundNotesTest : public testing::Test {
 protected:
  FoundNotesTest() { AgentActionLanguage::Install(); }

  ReadDocument document{kDocument};
};

TEST_F(FoundNotesTest, FunctionsOverFindTakeTheNotesFoundNotTheirNames) {
  const struct Case {
    const char* expression;
    std::string value;
  } cases[] = {
      {R"(find($Counted=="yes"))", "/a;/Box/a;/x;y;/p/q"},
      {R"(sum(find($Counted=="yes"), $Price))", "1111"},
      {R"(avg(find($Counted=="yes"), $Price))", "277.75"},
      {R"(sum_if(find($Counted=="yes"), $Name=="a", $Price))", "1100"},
      {R"(avg_if(find($Counted=="yes"), $Name=="a", $Price))", "550"},
      {R"(count(find($Counted=="yes")))", "4"},
      {R"(collect(find($Counted=="yes"), $Price))", "1000;100;10;1"},
      {R"(collect_if(find($Counted=="yes"), $Name!="a", $Name))", "x;y;p/q"},
      {R"(every(find($Counted=="yes"), $Price!="20000"))", "true"},
      {R"(count(find($Counted=="none")))", "0"},
      {R"(sum(find($Counted=="none"), $Price))", "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Action::Evaluate(document.Root().Son(), c.expression), c.value) << c.expression;
  }
}

TEST_F(FoundNotesTest, AnAssignmentToFindSetsTheNotesFound) {
  Action::Do(document.Root().Son(), nullptr, R"($Checked(find($Counted=="yes"))=true)");
  EXPECT_EQ(Action::Evaluate(document.Root().Son(), R"(collect(find($Checked), $Price))"),
            "1000;100;10;1");
}

}  // namespace
