/*
 * Checks what the codes share: expanding values that hold further codes, judging conditions,
 * finding the notes that designators name, walking the outline and loading other templates. The
 * first half exports small pages from the fixture's notes. The later tests call the element's
 * methods directly, and a second fixture adds a template folder and a note that serves as a
 * template. Limits on nested evaluation are kept in a counter outside the templates, so tests also
 * check that it returns to zero.
 */
#include "export/templates/MarkupExportElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "export/TemplateWorld.h"
#include "model/notes/CNode.h"
#include "support/TemporaryFolder.h"

namespace {
class MarkupExportElementTest : public testing::Test, public TemplateWorld {};

TEST_F(MarkupExportElementTest, ValuesHoldingCodesAreExpandedUpToTwentyLevels) {
  alpha.Set("Status", "^title^");
  EXPECT_EQ(Export("^get(Status)^", &alpha), "Alpha");
  // Without a template a value is only escaped.
  EXPECT_EQ(ExportElement::FromText("^get(Status)^")->ExportValue(&alpha, nullptr), "^title^");
  beta.Set("Status", "[^get(Status)^]");
  const std::string page = Export("^get(Status)^ ^title^", &beta);
  // Each expanded level adds one pair of brackets, twenty in all. The value at the next level is
  // written as it stands, with its code unexpanded inside its own pair. The title after it still
  // expands, so the limit applies to the nest and not to the rest of the page.
  EXPECT_EQ(page, std::string(20, '[') + "[^get(Status)^]" + std::string(20, ']') + " Beta");
  EXPECT_EQ(StNestedEvaluation::Nesting(), 0);
}

TEST_F(MarkupExportElementTest, AValueExpandingToCopiesOfItselfStopsAfterABudgetOfEvaluations) {
  // Each evaluation yields two more, so twenty levels alone would allow about a million; the
  // budget has to stop this, not the depth.
  beta.Set("Status", "^get(Status)^^get(Status)^");
  const std::string page = Export("^get(Status)^", &beta);
  EXPECT_NE(page.find("^get(Status)^"), std::string::npos);
  // The value is 26 characters long, two codes of 13. One value for each budgeted evaluation,
  // doubled for room, bounds the page.
  EXPECT_LT(page.size(), std::size_t{26} * StNestedEvaluation::kBudget * 2);
  EXPECT_EQ(StNestedEvaluation::Nesting(), 0);
  // An exhausted budget must not carry over: the next page evaluates its codes as usual.
  EXPECT_EQ(Export("^title^", &beta), "Beta");
}

TEST_F(MarkupExportElementTest, ALiteralConditionIsAnAttributeAQueryOrPlainText) {
  // "Done" is read as an attribute of the note and text with a comparison as a query. Blanks alone
  // are false, while words that are neither count as true, even without a note.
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
  // The page being exported belongs to gamma while the codes are evaluated for alpha, so "current"
  // and the evaluated note can be told apart.
  exporter.exporting = &gamma;
  ExpectPages(&alpha, {
                          {"^title(current)^", "Gamma"},
                          {"^title(^value(\"Be\"+\"ta\")^)^", "Beta"},
                          {"^title(next)^", "Beta"},
                      });
  // Without a template "current" is an ordinary designator.
  ExportTemplate alone(std::string(), nullptr, nullptr);
  const MarkupExportElement code("title", "current");
  // The last argument decides the outcome when no note is found: true gives null, false gives the
  // starting note. A null starting note gives null even for the name of an existing note.
  EXPECT_EQ(code.GetNodeNamed(&alpha, "current", nullptr, true), nullptr);
  EXPECT_EQ(code.GetNodeNamed(&alpha, "current", nullptr, false), &alpha);
  EXPECT_EQ(code.GetNodeNamed(nullptr, "Beta", nullptr, false), nullptr);
}

// A template reads its designators once; the notes they name are found again
// on every page.
TEST_F(MarkupExportElementTest, OneTemplateFindsNotesNamedCreatedAndRenamedBetweenPages) {
  // One template is kept for all the pages below, so a designator tied for good to the note it
  // first found would show up as a stale result. A designator that finds nothing falls back to the
  // note being written, as the first page shows with alpha's own text and title.
  ExportTemplate page("^text(plain)^|^title(plain)^|^title(Beta)^|^text(Delta,plain)^", &exporter,
                      nullptr);
  const auto write = [&page](const Node* note) {
    std::ostringstream out;
    page.Export(out, note, note, nullptr);
    return out.str();
  };
  alpha.SetText("a & b");
  gamma.SetText("g");
  EXPECT_EQ(write(&alpha), "a &amp; b|Alpha|Beta|a &amp; b") << "no note named plain";
  gamma.SetName("plain");
  EXPECT_EQ(write(&alpha), "g|plain|Beta|a &amp; b") << "a note renamed plain";
  // Delta becomes a child of alpha, the note the pages are written for, which matters once it
  // shares a name with gamma.
  Node& delta = *CNode::Create("Delta", &alpha, alpha.YoungestSon(), 0, 0, false);
  delta.SetText("d");
  EXPECT_EQ(write(&alpha), "g|plain|Beta|d") << "a child created";
  delta.SetName("plain");
  // Two notes are now named plain, and alpha's child is preferred to its sibling gamma. Nothing is
  // named Delta any more, so the last code returns to alpha's text.
  EXPECT_EQ(write(&alpha), "d|plain|Beta|a &amp; b") << "the child, renamed, comes first";
  beta.SetName("Bee");
  EXPECT_EQ(write(&alpha), "d|plain|Alpha|a &amp; b") << "a note renamed away";
  // Delta lies below alpha and so comes before gamma in the outline. Beta has no text, which
  // leaves the last field empty.
  EXPECT_EQ(write(&beta), "d|plain|Bee|") << "from elsewhere, the first in outline order";
}

TEST_F(MarkupExportElementTest, WalksFindTheNearestExportableNote) {
  using Step = const Node* (MarkupExportElement::*)(const Node*) const;
  // The step is a pointer to one of the four walking methods, which all take and return a note, so
  // one table can cover them.
  struct Case {
    const char* what;
    Step step;
    const Node* from;
    std::vector<Node*> notExported;
    const Node* found;
  };
  const Step next = &MarkupExportElement::Next, previous = &MarkupExportElement::Previous,
             nextSibling = &MarkupExportElement::NextSibling,
             prevSibling = &MarkupExportElement::PrevSibling;
  // Projects holds alpha, beta and gamma, with proto and shortcut after it. Looking for the next
  // note below projects skips alpha and beta and finds gamma. Once the walk has left a subtree it
  // tries one note only: from gamma with proto excluded it gives null, although shortcut follows.
  const std::vector<Case> cases = {
      {"next: the first child", next, &projects, {}, &alpha},
      {"next: out of the subtree", next, &gamma, {}, &proto},
      {"next: passes over notes below", next, &projects, {&alpha, &beta}, &gamma},
      {"next: stops at one outside", next, &gamma, {&proto}, nullptr},
      {"next: the last note", next, &shortcut, {}, nullptr},
      {"next: no note", next, nullptr, {}, nullptr},
      {"previous: the parent", previous, &alpha, {}, &projects},
      {"previous: the root is never exported", previous, &projects, {}, nullptr},
      {"previous: passes over any", previous, &proto, {&gamma, &beta}, &alpha},
      {"previous: no note", previous, nullptr, {}, nullptr},
      {"next sibling", nextSibling, &alpha, {}, &beta},
      {"next sibling: passes over", nextSibling, &alpha, {&beta}, &gamma},
      {"next sibling: the last", nextSibling, &gamma, {}, nullptr},
      {"next sibling: none exported", nextSibling, &beta, {&gamma}, nullptr},
      {"next sibling: no note", nextSibling, nullptr, {}, nullptr},
      {"previous sibling", prevSibling, &gamma, {}, &beta},
      {"previous sibling: passes over", prevSibling, &gamma, {&beta}, &alpha},
      {"previous sibling: the first", prevSibling, &alpha, {}, nullptr},
      {"previous sibling: no note", prevSibling, nullptr, {}, nullptr},
  };
  const MarkupExportElement code("url", "next");
  for (const Case& c : cases) {
    for (Node* note : c.notExported) note->Set("HTMLDontExport", "true");
    EXPECT_EQ((code.*c.step)(c.from), c.found) << c.what;
    // The marks are taken off again because the cases share one outline; a mark left behind would
    // change the walks after it.
    for (Node* note : c.notExported) note->Set("HTMLDontExport", "false");
  }
}

// A template folder beside the document, whose chosen template is page.html.
class TemplateLoadingTest : public MarkupExportElementTest {
 protected:
  TemplateLoadingTest() {
    folder.Write("site/page.html", "<h1>^title^</h1>");
    folder.Write("site/parts/nav.html", "nav of ^title^");
    folder.Write("outside.html", "secret");
    folder.Write("doc/Plans.lrd", "");
    document.services.prefs.values["ExportTemplatePath"] = (folder / "site/page.html").string();
    model.SetFile(std::make_unique<SFile>(SFile::At(folder / "doc/Plans.lrd")));
    beta.SetText("beta says ^title^");
    // The mark makes beta usable as a template by name; gamma, which lacks it, is not used as one.
    beta.Set("IsTemplate", "true");
  }

  // What the template loaded by name writes for the note; "none" when no
  // template is made, "invalid" when it could not be read.
  std::string Loaded(const std::string& name, const Node* note) {
    return Written(code.LoadExportTemplate(name, note, note, &page), note);
  }
  std::string Written(const std::unique_ptr<ExportTemplate>& loaded, const Node* note) {
    if (loaded == nullptr) return "none";
    if (!loaded->IsValid()) return "invalid";
    std::ostringstream out;
    loaded->Export(out, note, note, nullptr);
    return out.str();
  }

  TemporaryFolder folder;
  // An empty template that serves as the including page and passes its exporter on to the
  // templates loaded through it.
  ExportTemplate page{std::string(), &exporter, nullptr};
  const MarkupExportElement code{"include", "Alpha"};
};

TEST_F(TemplateLoadingTest, ANamedTemplateIsATemplateNoteOrAFileInTheTemplateFolder) {
  // The value is itself a file name, so the name "^get(Status)^" has to be evaluated for the note
  // before the lookup and ends at the same nav.html.
  alpha.Set("Status", "parts:nav.html");
  struct Case {
    std::string name;
    const Node* note;
    std::string written;
  };
  // A name that leads nowhere still gives a template, which reports itself invalid, whereas a null
  // note gives no template at all.
  const std::vector<Case> cases = {
      {"parts:nav.html", &alpha, "nav of Alpha"},
      {"^get(Status)^", &alpha, "nav of Alpha"},
      {"Beta", &alpha, "beta says Alpha"},
      {"/Projects/Beta", &gamma, "beta says Gamma"},
      // A note that is not a template is looked for as a file.
      {"Gamma", &alpha, "invalid"},
      {"missing.html", &alpha, "invalid"},
      {"../outside.html", &alpha, "invalid"},
      {"parts:nav.html", nullptr, "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Loaded(c.name, c.note), c.written) << c.name;

  const std::unique_ptr<ExportTemplate> loaded = code.LoadExportTemplate("Beta", &alpha, &alpha, &page);
  // The loaded template takes its exporter from the including page and remembers that page; loaded
  // without one, it has neither.
  EXPECT_EQ(loaded->GetExporter(), &exporter);
  EXPECT_EQ(loaded->Including(), &page);
  const std::unique_ptr<ExportTemplate> alone =
      code.LoadExportTemplate("Beta", &alpha, &alpha, nullptr);
  EXPECT_EQ(alone->GetExporter(), nullptr);
  EXPECT_EQ(alone->Including(), nullptr);
}

TEST_F(TemplateLoadingTest, AnEmptyNameIsTheNotesOwnTemplate) {
  // With no template set in the note, the document's chosen page.html is used. Setting
  // HTMLExportTemplate overrides it, first with a note and then with a file.
  EXPECT_EQ(Loaded("", &alpha), "<h1>Alpha</h1>");
  EXPECT_EQ(code.ExportTemplateInNote(&alpha), nullptr);
  alpha.Set("HTMLExportTemplate", "Beta");
  EXPECT_EQ(Loaded("", &alpha), "beta says Alpha");
  EXPECT_EQ(code.ExportTemplateInNote(&alpha), &beta);
  EXPECT_EQ(Written(code.LoadExportTemplate(&alpha, &page), &alpha), "beta says Alpha");
  alpha.Set("HTMLExportTemplate", "parts:nav.html");
  EXPECT_EQ(Loaded("", &alpha), "nav of Alpha");
  // Null here means that no note supplies the template; it still comes from a file, as the line
  // before shows.
  EXPECT_EQ(code.ExportTemplateInNote(&alpha), nullptr);
  EXPECT_EQ(Loaded("", nullptr), "none");
  EXPECT_EQ(code.ExportTemplateInNote(nullptr), nullptr);
  EXPECT_FALSE(code.ExportTemplateFor(nullptr).Exists());
  // Without a note even a name that exists in the folder gives no file, while the same call with
  // alpha finds it.
  EXPECT_FALSE(code.ExportTemplateFor("parts:nav.html", nullptr, nullptr, &page).Exists());
  EXPECT_EQ(code.ExportTemplateFor("parts:nav.html", &alpha, nullptr, &page).UnixPath(),
            (folder / "site/parts/nav.html").string());
}
}  // namespace
