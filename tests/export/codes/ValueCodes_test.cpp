/*
 * Checks the codes that write single values: titles, attributes, results of the action language,
 * macros and facts about the document. Titles and attribute values pass through a filter that the
 * note's HTMLEntities and HTMLQuoteHTML switches control, so tests change these between exports.
 * Other tests look at the note afterwards, as an action changes the document while writing
 * nothing. One template object is also used for several pages to see that it follows changes in
 * the document.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "export/templates/ExportTemplate.h"
#include "export/TemplateWorld.h"
#include "foundation/core/VersionResource.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/values/Value.h"

namespace {
class ValueCodesTest : public testing::Test, public TemplateWorld {};

TEST_F(ValueCodesTest, TitleWritesTheTargetNameThroughTheEntityFilter) {
  beta.SetName("R&D <b> caf\xC3\xA9");
  // By default the filter turns ampersands and accented letters into entities but leaves tags
  // alone. A designator that finds no note falls back to the page's own, so title(nowhere) gives
  // Alpha.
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
  // HTMLEntities outranks HTMLQuoteHTML: with it off even the angle brackets stay as they are,
  // though quoting is still on.
  beta.SetBoolean("HTMLEntities", false);
  EXPECT_EQ(Export("^title^", &beta), "R&D <b> caf\xC3\xA9");
}

TEST_F(ValueCodesTest, ValueAndActionGoThroughTheActionLanguage) {
  alpha.Set("Status", "a<b");
  // As a condition, the text "never" counts as false.
  ExpectPages(&alpha, {
                          {"^value($Status)^", "a<b"},
                          {"^value(1+2)^", "3"},
                          {"^value()^", ""},
                          {"^if(^value($Done)^)^yes^else^no^endif^", "yes"},
                          {"^if(^value(\"never\")^)^yes^else^no^endif^", "no"},
                      });
  EXPECT_EQ(Export("[^action($Status=\"done\")^]", &alpha), "[]");
  EXPECT_EQ(alpha.GetString("Status"), "done");
  // Without a note neither code writes anything, not even the constant 1.
  EXPECT_EQ(ExportAlone("^value(1)^^action($Status=\"x\")^", nullptr), "");
}

TEST_F(ValueCodesTest, DoExpandsADocumentMacroAsATemplate) {
  model.SetMacro("greet", "Hello $1 from ^title^");
  // The argument replaces $1, and the result is then expanded as a template, so ^title^ gives the
  // name of the page's note. An unknown macro writes nothing.
  ExpectPages(&alpha, {
                          {"^do(greet,World)^", "Hello World from Alpha"},
                          {"^do(missing,x)^", ""},
                          {"^do()^", ""},
                      });
}

TEST_F(ValueCodesTest, GetWritesTheValueInItsDateFormatThroughTheEntityFilter) {
  alpha.Set("Status", "^title^ & co");
  // Codes inside the stored value are expanded before the filter sees it. Blanks around the
  // attribute name are not trimmed, so "get( Status )" finds no attribute.
  ExpectPages(&alpha, {
                          {"^get(Status)^", "Alpha &amp; co"},
                          {"^get(Due, D M0 y)^", "05 03 2024"},
                          {"^get(Due,\"y\")^", "2024"},
                          {"^get( Status )^", ""},
                          {"^get(Missing)^", ""},
                          {"^if(^get(Done)^)^done^else^open^endif^", "done"},
                      });
  EXPECT_EQ(Export("^if(^get(Done)^)^done^else^open^endif^", &beta), "open");
  // An empty format is the default one.
  EXPECT_EQ(Export("^get(Due,\"\")^", &alpha), Export("^get(Due)^", &alpha));
  alpha.SetBoolean("HTMLEntities", false);
  // Switching entities off also stops the expansion: the value comes out as stored, with ^title^
  // still in it.
  EXPECT_EQ(Export("^get(Status)^", &alpha), "^title^ & co");
}

TEST_F(ValueCodesTest, GetForReadsTheNoteADesignatorNames) {
  beta.Set("Status", "B&B");
  // An unknown note gives an empty result here, where title would fall back to the page's own
  // note.
  ExpectPages(&alpha, {
                          {"^getfor(Beta,Status)^", "B&amp;B"},
                          {"^getfor(\"Beta\",Status)^", "B&amp;B"},
                          {"^getfor(nowhere,Status)^", ""},
                          {"^getfor(this,Due,y)^", "2024"},
                          {"^getfor(Beta)^", ""},
                          {"^if(^getfor(Beta,Done)^)^yes^else^no^endif^", "no"},
                          {"^if(^getfor(this,Done)^)^yes^else^no^endif^", "yes"},
                      });
  EXPECT_EQ(Export("^getfor(this,Due,\"\")^", &alpha), Export("^get(Due)^", &alpha));
}

// One template serves many pages: what it learnt of the document on one page
// must not outlive a change made before the next.
TEST_F(ValueCodesTest, OneTemplateSeesAttributesAndSwitchesChangedBetweenPages) {
  ExportTemplate page("^get(Rank)^/^get(Grade)^/^getfor(Gamma,Rank)^", &exporter, nullptr);
  // Exports the same page object each time; building a new template per call would hide anything
  // it kept from an earlier page.
  const auto write = [&page](const Node* note) {
    std::ostringstream out;
    page.Export(out, note, note, nullptr);
    return out.str();
  };
  EXPECT_EQ(write(&gamma), "//") << "nothing defined yet";

  Attribute* rank = model.Attributes()->CreateBasicAttribute("Rank", "User", true, Value::kText);
  gamma.Set(rank, "<high>&co");
  // The output is Rank, Grade and Gamma's Rank with slashes between; Grade is still unknown, so
  // nothing stands between the two slashes.
  EXPECT_EQ(write(&gamma), "<high>&amp;co//<high>&amp;co") << "defined";
  model.RenameAttribute(rank, "Grade");
  // The value follows the attribute to its new name, so both reads of Rank turn empty and Grade
  // fills in.
  EXPECT_EQ(write(&gamma), "/<high>&amp;co/") << "renamed";
  model.Attributes()->RemoveAttribute(rank);
  EXPECT_EQ(write(&gamma), "//") << "dropped";
  // The same attribute object is filed again, so removing it must not destroy it. Gamma's value
  // comes back under Grade without being set anew.
  model.Attributes()->AddAttribute(rank);
  EXPECT_EQ(write(&gamma), "/<high>&amp;co/") << "filed again";

  gamma.SetBoolean("HTMLQuoteHTML", true);
  EXPECT_EQ(write(&gamma), "/&lt;high&gt;&amp;co/") << "quoting markup";
  gamma.SetBoolean("HTMLEntities", false);
  EXPECT_EQ(write(&gamma), "/<high>&co/") << "no entities";
  gamma.SetBoolean("HTMLEntities", true);
  // Quoting was never switched off, so it takes effect again as soon as entities are back.
  EXPECT_EQ(write(&gamma), "/&lt;high&gt;&amp;co/") << "entities again";
}

TEST_F(ValueCodesTest, DocumentFactsVersionCreatorAndComments) {
  const VersionResource version(VersionResource::kProgram);
  // An unknown part name gives the short version, as no argument does. The comment's text is
  // copied as it stands: its comma splits nothing and ^title^ is not expanded.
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
  // With no note to lead to a document, both codes come out empty.
  EXPECT_EQ(ExportAlone("^doctitle^^creator^", nullptr), "");
}
}  // namespace
