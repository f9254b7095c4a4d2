/*
 * Checks which template file a document uses, how a template writes pages and addresses, and how
 * expressions reach templates through the installed service. The fixture lays out a template
 * folder, a document and an outside file, then points the preferences at them. Lookup tests ask
 * for paths, page tests build templates from text or from files, and service tests evaluate
 * expressions against notes. The fake services are shared by all three: they hold the preferences,
 * decide whether a path may be used and record what was asked.
 */
#include "export/templates/ExportTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "export/templates/AbstractHTMLView.h"
#include "export/templates/ExportElement.h"
#include "export/templates/STemplateFile.h"
#include "export/templates/TemplateExportService.h"
#include "export/TemplateWorld.h"
#include "model/agents/Agent.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentManager.h"
#include "support/Contents.h"
#include "support/TemporaryFolder.h"

namespace {
// A user's template folder beside a document, a folder of text templates, and
// a file outside both that a link inside points at.
class ExportTemplateTest : public testing::Test, public TemplateWorld {
 protected:
  ExportTemplateTest() {
    folder.Write("site/page.html", "<h1>^title^</h1>");
    folder.Write("site/parts/nav.html", "nav of ^title^");
    folder.Write("site/moved.html", "moved");
    folder.Write("outside.html", "secret");
    // The link's own path lies inside the template folder, so comparing path texts alone would
    // accept it.
    std::filesystem::create_symlink(folder / "outside.html", folder / "site/link.html");
    folder.Write("doc/Plans.lrd", "");
    folder.Write("doc/text/outline", "* ^title^");
    folder.Write("doc/text/brief", "- ^title^");
    // The preference names a file, and the folder holding that file becomes the one in which named
    // templates are looked up.
    services.prefs.values["ExportTemplatePath"] = (folder / "site/page.html").string();
    model.SetFile(std::make_unique<SFile>(SFile::At(folder / "doc/Plans.lrd")));
  }

  // A refused name and a file that does not exist both read as "none".
  std::string Named(const std::string& name) {
    const SFile file = STemplateFile::HTMLTemplate(&model, name);
    return file.Exists() ? file.UnixPath() : "none";
  }

  TemporaryFolder folder;
  // Binding to the base's document is possible here because base classes are constructed before
  // members.
  FakeDocumentServices& services = document.services;
};

TEST_F(ExportTemplateTest, NamedTemplatesResolveInsideTheDocumentsTemplateFolder) {
  const std::string site = (folder / "site").string();
  EXPECT_EQ(STemplateFile::HTMLTemplate(&model).UnixPath(), site + "/page.html");
  EXPECT_EQ(Named("parts:nav.html"), site + "/parts/nav.html");
  EXPECT_EQ(Named("parts/nav.html"), site + "/parts/nav.html");
  // When the folder part does not match, the last part of the name is tried directly in the
  // template folder. The reverse does not hold: "nav.html" alone is not searched for in
  // subfolders.
  EXPECT_EQ(Named("elsewhere:moved.html"), site + "/moved.html");
  EXPECT_EQ(Named("nav.html"), "none");
  EXPECT_EQ(Named("../outside.html"), "none");
  // Colons separate folders just as slashes do, so these steps would climb from parts through site
  // to the outside file.
  EXPECT_EQ(Named("parts:..:..:outside.html"), "none");
  EXPECT_EQ(Named((folder / "outside.html").string()), "none");
  EXPECT_EQ(Named("link.html"), "none");
  EXPECT_EQ(Named(""), "none");
}

TEST_F(ExportTemplateTest, ADocumentsChosenTemplateIsUsedOnlyWhenTheUserLetsIt) {
  // With leave refused, the lookup falls back to the standard template folder, and the question it
  // asked stays on record with the kind of file and its path.
  services.pathsAllowed = false;
  EXPECT_EQ(STemplateFile::HTMLTemplate(&model).UnixPath(),
            SFile::StandardHTMLTemplateFolder().UnixPath());
  EXPECT_EQ(services.askedToUse.back(), "export template " + (folder / "site/page.html").string());
}

TEST_F(ExportTemplateTest, TextTemplatesAreFoundBesideAMovedDocumentAndFallBackToOutline) {
  // The stored path belongs to another place, but its ending matches text/brief beside the
  // document, and that is where the template is found.
  services.prefs.values["ExportTextTemplatePath"] = "old:place:text:brief";
  const std::string text = (folder / "doc/text").string();
  EXPECT_EQ(STemplateFile::TextTemplate(&model).UnixPath(), text + "/brief");
  // Found with the user's leave, and not kept as the user's own choice.
  EXPECT_EQ(services.askedToUse, std::vector<std::string>{"export template " + text + "/brief"});
  EXPECT_EQ(services.prefs.values["ExportTextTemplatePath"], "old:place:text:brief");
  EXPECT_EQ(STemplateFile::TextTemplate(&model, "outline").UnixPath(), text + "/outline");
  // The fallback to outline belongs to this call; the plain lookup of a name that leads outside
  // the text folder, below, gives a file that does not exist.
  EXPECT_EQ(ExportTemplate::TextExportTemplateFor("missing", &model).UnixPath(), text + "/outline");
  EXPECT_FALSE(STemplateFile::TextTemplate(&model, "../Plans.lrd").Exists());
}

TEST_F(ExportTemplateTest, AnUnreadableTemplateWritesItsNameAndNotFound) {
  ExportTemplate missing(SFile::At(folder / "site/gone.html"), &exporter, nullptr);
  EXPECT_FALSE(missing.IsValid());
  std::ostringstream out;
  missing.Export(out, &alpha, &alpha, nullptr);
  EXPECT_EQ(out.str(), "gone.html:  template not found");
  ExportTemplate page(SFile::At(folder / "site/page.html"), &exporter, nullptr);
  EXPECT_TRUE(page.IsValid());
  EXPECT_TRUE(page.IsFor(SFile::At(folder / "site/page.html")));
  EXPECT_EQ(page.GetName(), "page.html");
}

TEST_F(ExportTemplateTest, ANoteMayBeIncludedAHundredTimesPerPageAcrossIncludedTemplates) {
  ExportTemplate top(std::string("^title^"), &exporter, nullptr);
  ExportTemplate included(std::string("^title^"), &exporter, &top);
  // Calls alternate between the two templates, 50 on top and 49 on included, so neither reaches a
  // hundred alone. The next call makes a hundred together, and top sees it although included
  // received it, because the count is shared along the chain.
  for (int i = 0; i < 99; ++i) (i % 2 == 0 ? top : included).Including(&beta);
  EXPECT_FALSE(included.AlreadyIncluded(&beta));
  included.Including(&beta);
  EXPECT_TRUE(top.AlreadyIncluded(&beta));
  EXPECT_FALSE(top.AlreadyIncluded(&gamma));
  std::ostringstream out;
  // Exporting the outer template clears the counts, so each of its pages starts with the full
  // allowance.
  top.Export(out, &alpha, &alpha, nullptr);
  EXPECT_FALSE(top.AlreadyIncluded(&beta));
}

TEST_F(ExportTemplateTest, AddressesComeFromTheRootPathTheHostOrRelativeURLs) {
  ExportTemplate page(std::string(), &exporter, nullptr);
  // The tests below add one setting at a time to show the precedence: a root path wins over a
  // host, and a host over a relative address. A null note gives the bare host, and a template
  // without an exporter gives an empty address.
  EXPECT_EQ(page.URLFor(&beta, &alpha), "../Beta.html");
  exporter.host = "https://example.org/";
  EXPECT_EQ(page.URLFor(&beta, &alpha), "https://example.org/Beta.html");
  EXPECT_EQ(page.URLFor(nullptr, &alpha), "https://example.org/");
  exporter.rootPath = "../../";
  EXPECT_EQ(page.URLFor(&beta, &alpha), "../../Beta.html");
  ExportTemplate alone(std::string(), nullptr, nullptr);
  EXPECT_EQ(alone.URLFor(&beta, &alpha), "");
}

TEST_F(ExportTemplateTest, APageIsWrittenToAFileInOneWrite) {
  ExportTemplate page(std::string("<h1>^title^</h1>"), &exporter, nullptr);
  SFile file = SFile::At(folder / "out.html");
  // Both steps answer 0 on success; the asserts end the test before anything is written to a file
  // that is not open.
  ASSERT_EQ(file.CreateFile(0, 0), 0);
  ASSERT_EQ(file.Open(2), 0);
  EXPECT_EQ(page.Export(file, &alpha), 0);
  file.Close();
  EXPECT_EQ(Contents(folder / "out.html"), "<h1>Alpha</h1>");
}

TEST_F(ExportTemplateTest, AnAuxiliaryPageIsTheTemplateWithTheGivenTextForItsTextCodes) {
  ExportTemplate page(std::string("<body>^text^^title^</body>"), &exporter, nullptr);
  // The page's name is returned even when the exporter has no folder, but then nothing is written
  // to disk.
  EXPECT_EQ(page.ExportAuxFile(&alpha, "picture page"), "aux.html");
  EXPECT_FALSE(std::filesystem::exists(folder / "aux.html"));
  exporter.folder = folder.Path();
  EXPECT_EQ(page.ExportAuxFile(&alpha, "picture page"), "aux.html");
  // The given text takes the place of the text code, and the title code writes nothing on such a
  // page.
  EXPECT_EQ(Contents(folder / "aux.html"), "<body>picture page</body>");
  // The given text does not outlast the page: asked again afterwards, the markup is empty.
  EXPECT_EQ(page.DoTextMarkup(nullptr, 0), "");
}

// A preview that records each piece with the kind of element that wrote it.
class RecordingView : public AbstractHTMLView {
 public:
  void Add(const ExportElement* element, const std::string& text) override {
    // The kind is kept as its number, so an expected piece such as "4:<h1>" checks both the kind
    // and the text.
    pieces.push_back(std::to_string(element->Type()) + ":" + text);
  }
  std::vector<std::string> pieces;
};

TEST_F(ExportTemplateTest, APreviewHearsEachPieceWithTheKindOfElementThatWroteIt) {
  alpha.SetText("body");
  ExportTemplate page(std::string("<h1>^title^</h1>^text^^if(Done)^a^title^^endif^^Foo^"),
                      &exporter, nullptr);
  RecordingView view;
  std::ostringstream out;
  page.Export(out, &alpha, &alpha, &view);
  // A conditional reports its chosen branch as one piece, "aAlpha", rather than its literal and
  // its title separately. The unknown code is reported with the same kind as literal text. Joined
  // together, the pieces equal the page.
  EXPECT_EQ(view.pieces, (std::vector<std::string>{"4:<h1>", "0:Alpha", "4:</h1>",
                                                   "1:<p>body</p>", "0:aAlpha", "4:^ foo"}));
  EXPECT_EQ(out.str(), "<h1>Alpha</h1><p>body</p>aAlpha^ foo");
}

// Puts the real service in place for one test. Installing hands back the service that was there
// before, and the destructor reinstalls it, so that later tests do not run with this one.
class TemplateExportServiceTest : public ExportTemplateTest {
 protected:
  TemplateExportServiceTest() : previous_(TemplateExportService::Install()) {}
  ~TemplateExportServiceTest() override { TemplateExport::Install(std::move(previous_)); }

 private:
  std::unique_ptr<TemplateExport> previous_;
};

TEST_F(TemplateExportServiceTest, ExportedStringUsesANoteAFileOrTheNameAsTemplate) {
  gamma.SetText("[^title^]");
  services.prefs.values["ExportTextTemplatePath"] = (folder / "doc/text/brief").string();
  // The second argument is tried as a note, then as a file, and otherwise is itself the template
  // text. That is why the refused "../outside.html" comes back unchanged below, and why text
  // holding carets is expanded.
  EXPECT_EQ(Evaluate("exportedString(this, 'Gamma')", &alpha), "[Alpha]");
  EXPECT_EQ(Evaluate("exportedString(this, 'parts:nav.html')", &alpha), "nav of Alpha");
  EXPECT_EQ(Evaluate("exportedString(parent, 'brief')", &alpha), "- Projects");
  EXPECT_EQ(TemplateExport::Installed()->ExportedString(&alpha, &alpha, "^title^: ^get(Status)^"),
            "Alpha: active");
  EXPECT_EQ(Evaluate("exportedString(this, '../outside.html')", &alpha), "../outside.html");
  EXPECT_EQ(Evaluate("exportedString(this)", &alpha), "<h1>Alpha</h1>");
}

// A page whose condition holds a query with an inline code, exported for a
// note whose values are the page itself, so that every value holds the codes
// again: the note's template is looked up for the codes the page holds, not
// again for each copy inside the values.
TEST_F(TemplateExportServiceTest, InlineCodesInsideValuesThatCopyThemselvesLookTheTemplateUpOnce) {
  const std::string copy = "^getfor(Beta,Status)^^";
  // The zero byte is added as a separate string because a literal converted to std::string would
  // be cut off at it.
  const std::string page = "\xff" + copy + "\x10{\x04\xc0^if(^t)" + std::string(1, '\0') + ")\xff" + copy + "\x10";
  alpha.SetText(page);
  // The code asks for Beta's Status, which is the page holding that same code, so every expansion
  // brings in further copies.
  beta.Set("Status", page);
  ExportAlone(page, &alpha);
  // The recorded questions for leave serve as the count of template lookups. The limit is a small
  // constant, so a lookup for each copy would exceed it.
  EXPECT_LE(services.askedToUse.size(), 4u);
}

// The document's agents in idle time, as the document runs them.
class IdleAgents : public AgentDocument {
 public:
  explicit IdleAgents(Tovra& model) : model_(model) {}
  Hypertext* GetHypertext() const override { return &model_; }
  // No note is reported as changed, so an agent that finds something new here must have learnt of
  // it in another way.
  NodeVector ChangedNotes() const override { return {}; }
  void Idle(int slices) {
    for (int i = 0; i < slices; ++i) {
      // The outline order is brought up to date before the agents run in each slice.
      model_.UpdateOutlineOrder();
      manager_.Update(this, false);
    }
  }

 private:
  Tovra& model_;
  AgentManager manager_;
};

// A template file lies outside every document: edited there, it reaches an
// agent whose query exports through it, however long nothing else changed.
TEST_F(TemplateExportServiceTest, AnAgentExportingThroughATemplateFileFollowsItsEdits) {
  Agent* agent = Agent::Create("Ready", &root, nullptr, 0, 0, true);
  // The exported text is "nav of Alpha" at first, so the second half of the query fails until the
  // file itself reads "ready".
  agent->Set("AgentQuery",
             std::string("$Name==\"Alpha\"&exportedString(this,'parts:nav.html')==\"ready\""));
  IdleAgents agents(model);
  agents.Idle(40);
  // The agent must be empty after the first run, or the child found later would not prove that the
  // edit reached it.
  ASSERT_EQ(agent->Son(), nullptr);
  folder.Write("site/parts/nav.html", "ready");
  agents.Idle(40);
  ASSERT_NE(agent->Son(), nullptr);
  // The agent holds an alias, so the match is recognised by its original.
  EXPECT_EQ(agent->Son()->GetOriginal(), &alpha);
}

TEST_F(TemplateExportServiceTest, AnInlineCodeIsEvaluatedUnderTheNotesOwnTemplate) {
  EXPECT_EQ(Evaluate("^title^", &alpha), "Alpha");
  EXPECT_EQ(Evaluate("^get(Status)^", &alpha), "active");
  EXPECT_EQ(Evaluate("^urlencode(a b)^", &alpha), "a%20b");
  EXPECT_EQ(Evaluate("^get(Done)^", &beta), "");
  // A bare name without carets is not taken as a code and has an empty value.
  EXPECT_EQ(TemplateExport::Installed()->ElementValue(&alpha, "title"), "");
}
}  // namespace
