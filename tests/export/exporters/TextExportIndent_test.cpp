// The program's own outline template indents a note's text as deep as its
// name: every line of it, whatever ends the lines, and no blank line gets
// only tabs.
#include <gtest/gtest.h>

#include <string>

#include "export/exporters/TextExporter.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

class TextExportIndent : public ::testing::Test {
 protected:
  TextExportIndent() {
    AgentActionLanguage::Install();
    site.services.prefs.values["ExportTextTemplatePath"] = "outline";
  }

  // The note and its descendants as the text export writes them.
  std::string Exported(Node* note) {
    TextExporter exporter(&site.model);
    exporter.SetMode(TextExporter::kDescendants, {});
    return exporter.FileText(note);
  }

  ReadDocument site{ReadDocument::Fixture("Site.lrd")};
  ScopedInstall<ScriptedDialogs> dialogs;
};

TEST_F(TextExportIndent, EveryLineOfTheTextIsIndentedAsItsName) {
  struct Case {
    const char* what;
    const char* text;
    const char* written;
  };
  const Case cases[] = {
      {"paragraphs", "Ann.\rBo.", "\t\tTeam\n\t\tAnn.\n\t\tBo.\n\n"},
      {"line feeds", "Ann.\nBo.", "\t\tTeam\n\t\tAnn.\n\t\tBo.\n\n"},
      {"both", "Ann.\r\nBo.", "\t\tTeam\n\t\tAnn.\n\t\tBo.\n\n"},
      {"a blank line and a last break", "Ann.\r\rBo.\r", "\t\tTeam\n\t\tAnn.\n\n\t\tBo.\n\n"},
  };
  Node* team = site.model.FindNodeNamed("Team");
  ASSERT_NE(team, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    team->SetText(c.text);
    EXPECT_EQ(Exported(team), c.written);
  }
}

}  // namespace
