/*
 * Drives the text exporter over a document built in memory and over a fixture document, and
 * compares the exact characters it produces, whether they go to a stream, a returned string or a
 * file on disk. A template turns one note into text, and the mode decides which notes are run
 * through it and in what order. Export(true) asks the user for the mode and the file, so the tests
 * queue the dialog answers before calling it.
 */
#include "export/exporters/TextExporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "export/ExportDocument.h"
#include "language/parser/AgentActionLanguage.h"
#include "support/Contents.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

namespace {

using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using export_document::Text;

std::string Link(const std::string& name, long source, long dest) {
  return "<link name=\"" + name + "\" sourceid=\"" + std::to_string(source) +
         "\" sourcecreator=\"test\" sstart=\"-1\" slen=\"0\" style=\"0\" destid=\"" +
         std::to_string(dest) + "\" destcreator=\"test\" />\n";
}

// In document order: Templates with its child Line, A with its child A1, an unnamed separator, and
// B. The last argument of Item is the ID that links refer to, so the one link, next, runs from B
// (3) to A (2).
const std::string kNotes = Document(
    Item("Templates", Item("Line", Text("^title^: ^text^|"), Attribute("IsTemplate", "true"), 11),
         {}, 10) +
        Item("A", Text("a &amp; &lt;b&gt;") + Item("A1", Text("one"), {}, 21), {}, 2) +
        Item("", {}, Attribute("Separator", "true"), 60) + Item("B", Text("b"), {}, 3),
    Link("next", 3, 2));

class TextExport : public ::testing::Test {
 protected:
  TextExport() { notes.services.prefs.values["ExportTextTemplate"] = "/Templates/Line"; }

  // The notes the exporter writes into a stream in that mode.
  std::string Written(int mode, const std::string& path, Node* note) {
    TextExporter exporter(&notes.model);
    exporter.UseTemplate("^title^: ^text^|");
    exporter.SetMode(mode, path);
    std::ostringstream out;
    exporter.DoExport(out, note, nullptr);
    return out.str();
  }

  ReadDocument notes{kNotes};
  ScopedInstall<ScriptedDialogs> dialogs;
  TemporaryFolder folder;
};

TEST_F(TextExport, WritesTheChosenNotesOneAfterAnother) {
  Node* a = &notes.Note("A");
  // Descendants start with the note itself, so A comes before A1 and its sibling B is left out.
  EXPECT_EQ(Written(TextExporter::kDescendants, {}, a), "A: a & <b>|A1: one|");
  // Path mode follows the link name, not the note passed in: next leads from B to A, so B is
  // written first although A is the argument. A name that no link carries gives an empty result.
  EXPECT_EQ(Written(TextExporter::kPath, "next", a), "B: b|A: a & <b>|");
  EXPECT_EQ(Written(TextExporter::kPath, "gone", a), "");
  // A search from the end limited to position 0 tests for a prefix. DoExport in document mode
  // writes the root too, unlike Export and FileText below.
  EXPECT_EQ(Written(TextExporter::kDocument, {}, a).rfind("root: |Templates: |", 0), 0u);
}

TEST_F(TextExport, TheWholeDocumentGoesIntoTheFileTheUserNames) {
  const std::filesystem::path file = folder / "notes.txt";
  folder.Write("notes.txt", "old content that is longer than the export");
  // Choice 0 in this dialog is the whole document; choice 2, used further down, is a path.
  dialogs->AnswerChooseItem(0);
  dialogs->AnswerChooseSaveFile(ScriptedDialogs::SaveChoice{file, true});
  TextExporter exporter(&notes.model);
  exporter.Export(true);
  // The codes in the text of Line come out unexpanded, because a note's text is not evaluated as a
  // template again. Of the two bars after it, the first belongs to that text and the second to the
  // template. The separator leaves nothing behind.
  EXPECT_EQ(Contents(file),
            "Templates: |Line: ^title^: ^text^||A: a & <b>|A1: one|B: b|");
}

TEST_F(TextExport, TheFileTextIsWhatTheFileGetsAndATemplateNoteCanBeNamedByItsPath) {
  Node* a = &notes.Note("A");
  notes.services.prefs.values["ExportTextTemplate"] = "";
  notes.services.prefs.values["ExportTextTemplatePath"] = "/Templates/Line";
  TextExporter exporter(&notes.model);
  exporter.SetMode(TextExporter::kDocument, {});
  // In document mode the note passed in does not narrow the result; with kDescendants, below, it
  // does.
  const std::string text = exporter.FileText(a);
  EXPECT_EQ(text, "Templates: |Line: ^title^: ^text^||A: a & <b>|A1: one|B: b|") << "the root left out";
  exporter.SetMode(TextExporter::kDescendants, {});
  EXPECT_EQ(exporter.FileText(a), "A: a & <b>|A1: one|");
  // The path leads to an existing note, but A lacks the IsTemplate attribute, so the lookup must
  // yield null.
  notes.services.prefs.values["ExportTextTemplatePath"] = "/A";
  EXPECT_EQ(TextExporter(&notes.model).ExportTemplateInNote(a), nullptr) << "a note that is no template";
}

TEST_F(TextExport, ChoosingAPathAndCancelling) {
  const std::filesystem::path file = folder / "path.txt";
  dialogs->AnswerChooseItem(2);
  dialogs->AnswerChooseSaveFile(ScriptedDialogs::SaveChoice{file, false});
  TextExporter chosen(&notes.model);
  // No path name is scripted; the result is that of next, the only link in the document.
  chosen.Export(true);
  EXPECT_EQ(chosen.GetMode(), TextExporter::kPath);
  EXPECT_EQ(Contents(file), "B: b|A: a & <b>|");

  // An empty answer stands for a cancelled dialog. A fresh exporter is used so that its output
  // file cannot be one left from the run above.
  dialogs->AnswerChooseItem(std::nullopt);
  TextExporter cancelled(&notes.model);
  cancelled.Export(true);
  EXPECT_TRUE(cancelled.OutputFile().empty());
}

TEST_F(TextExport, AFileThatCannotBeWrittenIsReported) {
  dialogs->AnswerChooseItem(0);
  // The folder named missing is never created, so the file cannot be opened and Export has to
  // throw.
  dialogs->AnswerChooseSaveFile(ScriptedDialogs::SaveChoice{folder / "missing" / "x.txt", false});
  TextExporter exporter(&notes.model);
  EXPECT_THROW(exporter.Export(true), Failure);
}

}  // namespace

namespace {

// The program's own outline template, as a document that names no other finds it.
class BuiltInOutline : public ::testing::Test {
 protected:
  BuiltInOutline() {
    AgentActionLanguage::Install();
    site.services.prefs.values["ExportTextTemplatePath"] = "outline";
    dialogs->AnswerChooseItem(0);
    dialogs->AnswerChooseSaveFile(ScriptedDialogs::SaveChoice{file, false});
  }

  ReadDocument site{ReadDocument::Fixture("Site.lrd")};
  ScopedInstall<ScriptedDialogs> dialogs;
  TemporaryFolder folder;
  // Must stay declared after folder, because members are initialised in declaration order and this
  // one is built from it. The constructor body runs after both and can hand the path to the
  // dialog.
  std::filesystem::path file = folder / "outline.txt";
};

TEST_F(BuiltInOutline, WritesEachNoteIndentedByItsDepthWithItsText) {
  TextExporter exporter(&site.model);
  exporter.Export(true);
  // Each note gives its name, its text and a blank line. Top-level notes have no tab and Team, two
  // levels below Welcome, has two.
  EXPECT_EQ(Contents(file),
            "Welcome\n"
            "Start with the garden plans.\nA second paragraph.\n\n"
            "\tAbout us\n"
            "\tWho we are.\n\n"
            "\t\tTeam\n"
            "\t\tAnn and Bo.\n\n"
            "Garden\n"
            "Beds & paths.\n\n");
  EXPECT_TRUE(dialogs->Warnings().empty());
}

TEST_F(BuiltInOutline, AMissingTemplateIsSaidAndNoFileIsAskedForOrWritten) {
  // Replaces the name set by the fixture, whose queued answers would otherwise let the export go
  // through. The empty output file and the absent file therefore show that Export stopped before
  // asking.
  site.services.prefs.values["ExportTextTemplatePath"] = "gone";
  TextExporter exporter(&site.model);
  exporter.Export(true);
  EXPECT_EQ(dialogs->Warnings(),
            std::vector<std::string>{
                "The export template \"gone\" could not be found; nothing was written with it."});
  EXPECT_TRUE(exporter.OutputFile().empty());
  EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
