/*
 * Tests the export driver apart from what any one format writes into its pages. They cover which
 * notes the walk reaches and counts, how files are made and opened below the export folder, how a
 * file's old content is compared with new text, and how a template that cannot be found is
 * reported. The fixture reads one small document and points its preferences at a fresh temporary
 * folder. The walk is observed through a subclass that records names instead of writing, while the
 * missing template is tested through the HTML exporter, which does write pages.
 */
#include "export/exporters/DocumentExporter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "export/exporters/HTMLExporter.h"
#include "support/Contents.h"
#include "support/FailureCode.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using export_document::Text;

// The driver alone: it writes nothing itself, so its walk is recorded.
class WalkRecorder : public DocumentExporter {
 public:
  using DocumentExporter::DocumentExporter;
  std::vector<std::string> walked;

 protected:
  void ExportToFile(const Node* note, ExportProgress* progress) override {
    walked.push_back(note->Name());
  }
  // The two checks are independent: a note without a page can still have its children walked, and
  // a note with a page can keep its children out. A parent is recorded before its children, and a
  // childless note passes null, which ends the loop at once.
  void ExportChildren(const Node* first, ExportProgress* progress) override {
    for (const Node* note = first; note != nullptr; note = note->Brother()) {
      if (CanExport(note)) ExportToFile(note, progress);
      if (CanExportChildren(note)) ExportChildren(note->Son(), progress);
    }
  }
};

class Driver : public ::testing::Test {
 protected:
  Driver() { notes.services.prefs.exportFolder = SFile::At(folder.Path()); }

  // The notes cover each way in or out of the walk. "Closed" gets a page but its child does not, a
  // separator counts only when it has a child, and "Skipped" is left out altogether. That leaves
  // "Closed", the first separator, its child and "Last", which makes 4.
  ReadDocument notes{Document(
      Item("Closed", Item("Hidden child"), Attribute("HTMLExportChildren", "false")) +
      Item("", Item("Under a separator"), Attribute("Separator", "true")) +
      Item("", {}, Attribute("Separator", "true")) + Item("Skipped", {}, Attribute("HTMLDontExport", "true")) +
      Item("Last", Text("text")))};
  TemporaryFolder folder;
};

TEST_F(Driver, WalksTheNotesThatAreExportedAndCountsThem) {
  WalkRecorder exporter(&notes.model);
  exporter.SetExportFolder(SFile::At(folder.Path()));
  EXPECT_EQ(exporter.CountExportedNotes(notes.model.Root()), 4);
  exporter.DoExport();
  EXPECT_EQ(exporter.walked,
            (std::vector<std::string>{"Closed", "", "Under a separator", "Last"}));
}

TEST_F(Driver, FilesAreMadeInsideTheExportFolderOnly) {
  DocumentExporter exporter(&notes.model);
  exporter.SetExportFolder(SFile::At(folder.Path()));
  SFile file;
  // Colons separate the folders of the path, and neither "a" nor "b" exists yet, so making the
  // file has to make both of them on the way. A result of 0 means success.
  EXPECT_EQ(exporter.MakeFile(":a:b:page.html", 0, 0, file), 0);
  EXPECT_TRUE(fs::is_regular_file(folder / "a" / "b" / "page.html"));
  EXPECT_EQ(exporter.OpenFileFor(":a:b:page.html", file), 0);
  EXPECT_EQ(file.Write(std::string("page")), 0);
  file.Close();
  EXPECT_TRUE(exporter.FileExists(":a:b:page.html"));
  EXPECT_TRUE(exporter.FileContains(":a:b:page.html", "page"));
  EXPECT_FALSE(exporter.FileExists(":a:missing.html"));
  for (const std::string& escape : {std::string("::outside.html"), std::string("/etc/passwd")}) {
    SFile refused;
    exporter.MakeFile(escape, 0, 0, refused);
    EXPECT_FALSE(fs::exists(folder.Path().parent_path() / "outside.html")) << escape;
  }
  // The path ".." names no file. Failing to make it leaves the count of failed writes at 0, while
  // failing to open it for writing raises the count to 1.
  EXPECT_EQ(exporter.MakeFile("..", 0, 0, file), SFile::kNotPossible);
  EXPECT_EQ(exporter.FailedWrites(), 0);
  EXPECT_NE(exporter.OpenFileFor("..", file), 0);
  EXPECT_EQ(exporter.FailedWrites(), 1);
}

TEST_F(Driver, AnUnchangedFileMayDifferOnlyWhereItHasBlanks) {
  struct Case {
    std::string content;
    std::string text;
    bool same;
  };
  // The comparison is one-sided: a blank in the content matches whatever stands at that place in
  // the text, so "a\r\tb" equals "axxb", but a blank in the text does not excuse "axb". Lengths
  // must agree too, which is why "ab" differs from "ab ".
  for (const Case& c : std::vector<Case>{{"a b", "a b", true},
                                         {"a\r\tb", "axxb", true},
                                         {"a\nb", "a b", true},
                                         {"axb", "a b", false},
                                         {"abc", "abd", false},
                                         {"ab", "ab ", false}}) {
    EXPECT_EQ(DocumentExporter::SameButBlanks(c.content, c.text), c.same) << c.content;
  }
}

TEST_F(Driver, HostAndMissingTemplate) {
  DocumentExporter exporter(&notes.model);
  EXPECT_EQ(exporter.Host(), "");
  // The slash is added only where the address lacks one, so callers can append a path directly.
  notes.services.prefs.values["ExportURL"] = "http://example.com/site";
  EXPECT_EQ(exporter.Host(), "http://example.com/site/");
  notes.services.prefs.values["ExportURL"] = "http://example.com/";
  EXPECT_EQ(exporter.Host(), "http://example.com/");
}

// A template that cannot be found is said once, by name, and never written
// into the pages in their place: the pages already there stay as they are.
TEST_F(Driver, AMissingTemplateIsReportedOnceAndWritesNoPage) {
  ScopedInstall<ScriptedDialogs> dialogs;
  notes.services.prefs.values["ExportTemplatePath"] = "gone.html";
  folder.Write("Last.html", "the page as it was");
  HTMLExporter exporter(&notes.model);
  exporter.Export(false);
  EXPECT_EQ(dialogs->Warnings(),
            std::vector<std::string>{
                "The export template \"gone.html\" could not be found; nothing was written with it."});
  EXPECT_EQ(Contents(folder / "Last.html"), "the page as it was");
  const auto files = fs::recursive_directory_iterator(folder.Path());
  EXPECT_EQ(std::count_if(fs::begin(files), fs::end(files),
                          [](const fs::directory_entry& entry) { return entry.is_regular_file(); }),
            1);
  EXPECT_EQ(CodeOf([] { DocumentExporter(nullptr).Export(false); }), kNilPointer);
}

}  // namespace
