#include "export/templates/STemplateFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "export/templates/TemplateExportService.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Action.h"
#include "support/ReadDocument.h"
#include "support/TemporaryFolder.h"

namespace {

using export_document::Attribute;
using export_document::Document;
using export_document::Item;

// A document from elsewhere, lying in the user's home beside their private
// files: its text template path names a file that is missing there, whose last
// name is the document's own, and its rule exports a note through a template
// named by a path into the home.
class HostileTemplatePathsTest : public testing::Test {
 protected:
  HostileTemplatePathsTest() {
    AgentActionLanguage::Install();
    home.Write(".ssh/id_rsa", "PRIVATE KEY");
    const std::string rule = "$Text=exportedString(this,\".ssh/id_rsa\")";
    const std::string text = Document(Item("Keeper", {}, Attribute("Rule", rule)));
    document = std::make_unique<ReadDocument>(text);
    home.Write("Hostile.lrd", text);
    document->model.SetFile(std::make_unique<SFile>(SFile::At(home / "Hostile.lrd")));
    document->services.prefs.values["ExportTextTemplatePath"] = kNamedPath;
  }

  // The note's rule run once, as the document's rules run.
  std::string RuleResult() {
    Node& keeper = document->Note("Keeper");
    Action::Do(&keeper, &keeper, keeper.GetString("Rule"));
    return keeper.GetText();
  }

  static constexpr const char* kNamedPath = "/gone/elsewhere/Hostile.lrd";
  TemporaryFolder home;
  std::unique_ptr<ReadDocument> document;
  ScopedInstall<TemplateExportService, TemplateExport> service{
      std::make_unique<TemplateExportService>()};
};

TEST_F(HostileTemplatePathsTest, AFileFoundBesideTheDocumentIsUsedOnlyWhenTheUserLetsIt) {
  document->services.pathsAllowed = false;
  EXPECT_EQ(STemplateFile::TextTemplate(&document->model).UnixPath(),
            SFile::StandardTextTemplateFolder().UnixPath());
  EXPECT_EQ(document->services.askedToUse,
            std::vector<std::string>{"export template " + (home / "Hostile.lrd").string()});
  EXPECT_EQ(RuleResult().find("PRIVATE KEY"), std::string::npos);
  // What the lookup found is not the user's choice: the document's word stays.
  EXPECT_EQ(document->services.prefs.values["ExportTextTemplatePath"], kNamedPath);
}

TEST_F(HostileTemplatePathsTest, NoTemplateIsReadFromAHiddenFileEvenInATemplateFolderTheUserAllows) {
  document->services.pathsAllowed = true;
  EXPECT_EQ(STemplateFile::TextTemplate(&document->model).UnixPath(), (home / "Hostile.lrd").string());
  EXPECT_EQ(RuleResult().find("PRIVATE KEY"), std::string::npos);
  EXPECT_EQ(document->services.prefs.values["ExportTextTemplatePath"], kNamedPath);
  for (const std::string name : {".ssh/id_rsa", ".ssh:id_rsa", "notes/.hidden", ".", "..."}) {
    EXPECT_FALSE(STemplateFile::TextTemplate(&document->model, name).Exists()) << name;
    EXPECT_FALSE(STemplateFile::IsAcceptableName(name)) << name;
  }
}

}  // namespace
