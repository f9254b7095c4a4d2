/*
 * Checks codes whose argument is a list separated by commas. Each item is a small template that is
 * evaluated for a given note when its value is asked for, and the code's own value is the truth of
 * its first item. The tests build such codes directly from a name and an argument text, then ask
 * for values with an empty page as the template.
 */
#include "export/templates/MarkupWithArgumentList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/TemplateWorld.h"

namespace {
// Opens the argument values to the test, as the codes built on the base use them.
class Arguments : public MarkupWithArgumentList {
 public:
  using MarkupWithArgumentList::ArgumentCount;
  using MarkupWithArgumentList::ArgumentValue;
  using MarkupWithArgumentList::MarkupWithArgumentList;
};

class MarkupWithArgumentListTest : public testing::Test, public TemplateWorld {
 protected:
  std::vector<std::string> Values(const Arguments& code, const Node* note) {
    std::vector<std::string> values;
    // The count comes from parsing the argument text and does not depend on the note, so it can
    // bound the loop.
    for (std::size_t i = 0; i < code.ArgumentCount(); ++i) {
      values.push_back(code.ArgumentValue(i, note, page_.get()));
    }
    return values;
  }

  std::unique_ptr<ExportTemplate> page_ =
      std::make_unique<ExportTemplate>(std::string(), &exporter, nullptr);
};

TEST_F(MarkupWithArgumentListTest, EachItemIsATemplateOfItsOwnEvaluatedForTheNote) {
  struct Case {
    std::string arguments;
    std::vector<std::string> values;
  };
  // A comma at the end still opens an item, so ",," gives three empty ones, but a wholly empty
  // argument gives none.
  const std::vector<Case> cases = {
      {"^title^,Beta", {"Alpha", "Beta"}},
      // Items are trimmed.
      {"<b>^title^</b>, ^get(Status)^ ,", {"<b>Alpha</b>", "active", ""}},
      {"", {}},
      {",,", {"", "", ""}},
      {"^title(next)^", {"Beta"}},
      {"^value(1+1)^,x", {"2", "x"}},
  };
  for (const Case& c : cases) {
    const Arguments code("equal", c.arguments);
    EXPECT_EQ(code.ArgumentCount(), c.values.size()) << c.arguments;
    EXPECT_EQ(Values(code, &alpha), c.values) << c.arguments;
  }
  // One parsed code serves any note and any order of asking: items keep no value from an earlier
  // evaluation. An index past the last item gives an empty text.
  const Arguments code("equal", "^title^,x");
  EXPECT_EQ(code.ArgumentValue(1, &beta, page_.get()), "x");
  EXPECT_EQ(code.ArgumentValue(0, &beta, page_.get()), "Beta");
  EXPECT_EQ(code.ArgumentValue(2, &beta, page_.get()), "");
}

TEST_F(MarkupWithArgumentListTest, ItsValueIsTheTruthOfTheFirstItemBetweenBlanks) {
  struct Case {
    std::string arguments;
    const Node* note;
    std::string value;
  };
  // The value carries a blank on each side. The first item is judged as a condition is, by
  // attribute, query or plain words, and the items after it have no influence.
  const std::vector<Case> cases = {
      {"Done,x", &alpha, " true "},
      {"Done,x", &beta, " false "},
      {"$Status==\"active\"", &alpha, " true "},
      {"$Status==\"idle\"", &alpha, " false "},
      {"plain words", nullptr, " true "},
      // An empty first item is an empty text, which is false.
      {",x", &alpha, " false "},
      // No items at all.
      {"", nullptr, " true "},
  };
  for (const Case& c : cases) {
    const Arguments code("equal", c.arguments);
    EXPECT_EQ(code.ExportValue(c.note, page_.get()), c.value) << c.arguments;
  }
}
}  // namespace
