#include "export/templates/MarkupExportElement.h"

#include <gtest/gtest.h>

#include "export/TemplateWorld.h"

namespace {
class MarkupExportElementTest : public testing::Test, public TemplateWorld {};

TEST_F(MarkupExportElementTest, ValuesHoldingCodesAreExpandedUpToTwentyLevels) {
  alpha.Set("Status", "^title^");
  EXPECT_EQ(Export("^get(Status)^", &alpha), "Alpha");
  // Without a template a value is only escaped.
  EXPECT_EQ(ExportElement::FromText("^get(Status)^")->ExportValue(&alpha, nullptr), "^title^");
  beta.Set("Status", "[^get(Status)^]");
  const std::string page = Export("^get(Status)^ ^title^", &beta);
  EXPECT_EQ(page, std::string(20, '[') + "[^get(Status)^]" + std::string(20, ']') + " Beta");
  EXPECT_EQ(StNestedEvaluation::Nesting(), 0);
}

TEST_F(MarkupExportElementTest, AValueExpandingToCopiesOfItselfStopsAfterABudgetOfEvaluations) {
  beta.Set("Status", "^get(Status)^^get(Status)^");
  const std::string page = Export("^get(Status)^", &beta);
  EXPECT_NE(page.find("^get(Status)^"), std::string::npos);
  EXPECT_LT(page.size(), std::size_t{26} * StNestedEvaluation::kBudget * 2);
  EXPECT_EQ(StNestedEvaluation::Nesting(), 0);
  EXPECT_EQ(Export("^title^", &beta), "Beta");
}

TEST_F(MarkupExportElementTest, ALiteralConditionIsAnAttributeAQueryOrPlainText) {
  ExpectPages(&alpha, {
                          {"^if(Done)^y^else^n^endif^", "y"},
                          {"^if($Status==\"active\")^y^else^n^endif^", "y"},
                          {"^if($Status==\"idle\")^y^else^n^endif^", "n"},
                          {"^if(  )^y^else^n^endif^", "n"},
                      });
  EXPECT_EQ(Export("^if(Done)^y^else^n^endif^", &beta), "n");
  EXPECT_EQ(ExportAlone("^if(plain words)^y^else^n^endif^", nullptr), "y");
}

TEST_F(MarkupExportElementTest, DesignatorsNameTheCurrentPageAndOtherNotes) {
  exporter.exporting = &gamma;
  ExpectPages(&alpha, {
                          {"^title(current)^", "Gamma"},
                          {"^title(^value(\"Be\"+\"ta\")^)^", "Beta"},
                          {"^title(next)^", "Beta"},
                      });
  // Without a template "current" is an ordinary designator.
  ExportTemplate alone(std::string(), nullptr, nullptr);
  const MarkupExportElement code("title", "current");
  EXPECT_EQ(code.GetNodeNamed(&alpha, "current", nullptr, true), nullptr);
  EXPECT_EQ(code.GetNodeNamed(&alpha, "current", nullptr, false), &alpha);
  EXPECT_EQ(code.GetNodeNamed(nullptr, "Beta", nullptr, false), nullptr);
}
}  // namespace
