#include <gtest/gtest.h>

#include "export/templates/ExportTemplate.h"
#include "export/TemplateWorld.h"
#include "foundation/core/VersionResource.h"

namespace {
class ValueCodesTest : public testing::Test, public TemplateWorld {};

TEST_F(ValueCodesTest, TitleWritesTheTargetNameThroughTheEntityFilter) {
  beta.SetName("R&D <b> caf\xC3\xA9");
  ExpectPages(&alpha, {
                          {"^title^", "Alpha"},
                          {"^title(nextSibling)^", "R&amp;D <b> caf&#xe9;"},
                          {"^title(nowhere)^", "Alpha"},
                          {"^title(\"Gamma\")^", "Gamma"},
                          {"^title(^value(\"Gam\"+\"ma\")^)^", "Gamma"},
                          {"^title(parent)^", "Projects"},
                      });
  beta.SetBoolean("HTMLQuoteHTML", true);
  EXPECT_EQ(Export("^title^", &beta), "R&amp;D &lt;b&gt; caf&#xe9;");
  beta.SetBoolean("HTMLEntities", false);
  EXPECT_EQ(Export("^title^", &beta), "R&D <b> caf\xC3\xA9");
}

TEST_F(ValueCodesTest, ValueAndActionGoThroughTheActionLanguage) {
  alpha.Set("Status", "a<b");
  ExpectPages(&alpha, {
                          {"^value($Status)^", "a<b"},
                          {"^value(1+2)^", "3"},
                          {"^value()^", ""},
                          {"^if(^value($Done)^)^yes^else^no^endif^", "yes"},
                          {"^if(^value(\"never\")^)^yes^else^no^endif^", "no"},
                      });
  EXPECT_EQ(Export("[^action($Status=\"done\")^]", &alpha), "[]");
  EXPECT_EQ(alpha.GetString("Status"), "done");
  EXPECT_EQ(ExportAlone("^value(1)^^action($Status=\"x\")^", nullptr), "");
}

TEST_F(ValueCodesTest, DoExpandsADocumentMacroAsATemplate) {
  model.SetMacro("greet", "Hello $1 from ^title^");
  ExpectPages(&alpha, {
                          {"^do(greet,World)^", "Hello World from Alpha"},
                          {"^do(missing,x)^", ""},
                          {"^do()^", ""},
                      });
}

TEST_F(ValueCodesTest, GetWritesTheValueInItsDateFormatThroughTheEntityFilter) {
  alpha.Set("Status", "^title^ & co");
  ExpectPages(&alpha, {
                          {"^get(Status)^", "Alpha &amp; co"},
                          {"^get(Due, D M0 y)^", "05 03 2024"},
                          {"^get(Due,\"y\")^", "2024"},
                          {"^get( Status )^", ""},
                          {"^get(Missing)^", ""},
                          {"^if(^get(Done)^)^done^else^open^endif^", "done"},
                      });
  EXPECT_EQ(Export("^if(^get(Done)^)^done^else^open^endif^", &beta), "open");
  alpha.SetBoolean("HTMLEntities", false);
  EXPECT_EQ(Export("^get(Status)^", &alpha), "^title^ & co");
}

TEST_F(ValueCodesTest, GetForReadsTheNoteADesignatorNames) {
  beta.Set("Status", "B&B");
  ExpectPages(&alpha, {
                          {"^getfor(Beta,Status)^", "B&amp;B"},
                          {"^getfor(\"Beta\",Status)^", "B&amp;B"},
                          {"^getfor(nowhere,Status)^", ""},
                          {"^getfor(this,Due,y)^", "2024"},
                          {"^getfor(Beta)^", ""},
                          {"^if(^getfor(Beta,Done)^)^yes^else^no^endif^", "no"},
                          {"^if(^getfor(this,Done)^)^yes^else^no^endif^", "yes"},
                      });
}

TEST_F(ValueCodesTest, DocumentFactsVersionCreatorAndComments) {
  const VersionResource version(VersionResource::kProgram);
  ExpectPages(&alpha, {
                          {"^version^", version.ShortVersion().c_str()},
                          {"^version(major)^", std::to_string(version.Major())},
                          {"^version(minor)^", std::to_string(version.Minor())},
                          {"^version(other)^", version.ShortVersion().c_str()},
                          {"^creator^", "test"},
                          {"^comment(a, ^title^)^", "<!-- a, ^title^ -->"},
                          {"^if(^comment(x)^)^yes^endif^", "yes"},
                      });
  EXPECT_EQ(Export("^doctitle^", &alpha), model.GetDocumentTitle());
  EXPECT_EQ(ExportAlone("^doctitle^^creator^", nullptr), "");
}
}  // namespace
