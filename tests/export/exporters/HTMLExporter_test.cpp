/*
 * Exports small documents as HTML sites and checks what is left on disk: page names and contents,
 * links, pictures, and the files that must stay as they were. The first group shares a fixture
 * whose export folder lies alone inside an outer folder, so that anything written beside it shows.
 * Its tests change notes, preferences or files, run the export and compare the result, often over
 * two runs. The later groups read documents of their own, and there links are resolved against the
 * page's folder as a browser would do it. One test renders markup in memory and exports nothing.
 */
#include "export/exporters/HTMLExporter.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <cctype>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "export/exporters/ExportProgress.h"
#include "export/html/HTMLMarkup.h"
#include "export/templates/ExportTemplate.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "support/Contents.h"
#include "support/FakeNetworkServices.h"
#include "support/PictureBytes.h"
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
using export_document::TextLink;

// A site with a template note, nested notes, an alias, clashing and hostile
// names, a separator and a note that is not exported itself.
const std::string kSite = Document(
    Item("Templates",
         Item("Page", Text("&lt;h1&gt;^title^&lt;/h1&gt;\n^text^\n"),
              Attribute("IsTemplate", "true"), 11),
         Attribute("HTMLDontExport", "true") + Attribute("HTMLExportChildren", "false"), 10) +
        Item("Home", Text("Welcome to our team &amp; more"), {}, 20) +
        Item("About us!",
             Text("About") + Item("Team", Text("The team"), {}, 31) +
                 Item("History", Text("Old"), {}, 32),
             {}, 30) +
        Item("Note", Text("first"), {}, 40) + Item("Note", Text("second"), {}, 41) +
        Item("../../evil", Text("x"), {}, 50) +
        Item("Line", {}, Attribute("Separator", "true"), 60) +
        Item("Home", {}, Attribute("Alias", "20"), 70) +
        Item("Quiet", Item("Inner", Text("in"), {}, 81), Attribute("HTMLDontExport", "true"), 80),
    TextLink(20, 31, 15, 4));

// The files below the folder and their contents, by slash path.
std::map<std::string, std::string> FilesBelow(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders are left out, so an empty folder does not show in a comparison. Links to folders are
    // not descended into, and a link whose target is missing is not a regular file, so neither
    // adds entries to the map.
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), folder).generic_string()] = Contents(entry.path());
  }
  return files;
}

// Progress that records what it shows, with the cancel key held when asked.
class RecordingProgress : public ExportProgress {
 public:
  std::string title;
  // Starts at -1 so that a progress that was never opened can be told from one opened with a total
  // of 0.
  long count = -1;
  long advanced = 0;
  std::vector<std::string> subtitles;
  bool cancel = false;

  void Open(const std::string& text, long total) override {
    title = text;
    count = total;
  }
  void SetSubtitle(const std::string& subtitle) override { subtitles.push_back(subtitle); }
  void Advance(long delta) override { advanced += delta; }
  void Close() override {}
  // The answer does not change during a run, so an export with the key held finds itself cancelled
  // the first time it asks.
  bool CancelPressed() const override { return cancel; }
};

class HTMLExport : public ::testing::Test {
 protected:
  HTMLExport() {
    fs::create_directory(folder);
    site.services.prefs.values["HTMLParagraphStyle"] = "1";
    site.services.prefs.exportFolder = SFile::At(folder);
    // Set on the root, the template serves the notes that name none of their own.
    site.Root().Set("HTMLExportTemplate", "/Templates/Page");
    // Offset 8 is the end of "The team", so the picture follows the text on the page, and the
    // rectangle gives it a width of 20 and a height of 10.
    site.Note("Team").GetContent().AddPicture(8, SRect(0, 0, 20, 10), Picture(picture_bytes::PNG()), false);
  }

  // Runs a whole export; the failure it reports, if any.
  std::string Export() {
    // An empty result says only that no failure was thrown. A cancelled export returns empty as
    // well, so tests that care must look at the files or the warnings too.
    HTMLExporter exporter(&site.model);
    try {
      exporter.Export(false);
    } catch (const Failure& failure) {
      return failure.what();
    }
    return {};
  }

  // The export folder, alone inside a folder of its own.
  TemporaryFolder outer;
  // Built from outer, so it must be declared after it: members are initialised in the order of
  // their declaration.
  fs::path folder = outer / "site";
  ReadDocument site{kSite};
};

TEST_F(HTMLExport, WritesOnePageForEveryExportedNoteInsideTheFolder) {
  EXPECT_EQ(Export(), "");
  // Nine pages are expected. The alias of "Home" has the original's text but a page of its own,
  // numbered because the name is taken, as is the second "Note". Names lose the characters that do
  // not fit a file name, so "../../evil" becomes "evil.html". The separator gets no page, and
  // "Quiet" gets none either but still gives its child a folder. The link covers the 4 characters
  // from offset 15, the word "team".
  const std::map<std::string, std::string> expected = {
      {"Home.html",
       "<h1>Home</h1>\r<p>Welcome to our <a href=\"Aboutus/Team.html\">team</a> &amp; more</p>\r"},
      {"Home_1.html",
       "<h1>Home</h1>\r<p>Welcome to our <a href=\"Aboutus/Team.html\">team</a> &amp; more</p>\r"},
      {"Aboutus.html", "<h1>About us!</h1>\r<p>About</p>\r"},
      {"Aboutus/Team.html",
       "<h1>Team</h1>\r<p>The team\r<img src=\"Team.jpg\" width=\"20\" height=\"10\" alt=\"\" >\r</p>\r"},
      {"Aboutus/History.html", "<h1>History</h1>\r<p>Old</p>\r"},
      {"Note.html", "<h1>Note</h1>\r<p>first</p>\r"},
      {"Note_1.html", "<h1>Note</h1>\r<p>second</p>\r"},
      {"evil.html", "<h1>../../evil</h1>\r<p>x</p>\r"},
      {"Quiet/Inner.html", "<h1>Inner</h1>\r<p>in</p>\r"},
  };
  std::map<std::string, std::string> files = FilesBelow(folder);
  // The picture Team's page shows lies beside it, in the document's image format.
  EXPECT_EQ(files["Aboutus/Team.jpg"].substr(0, 3), "\xFF\xD8\xFF");
  // The picture was checked by its first bytes alone, so it is taken out before the pages are
  // compared whole.
  files.erase("Aboutus/Team.jpg");
  EXPECT_EQ(files, expected);
  // Nothing lands beside the export folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(outer.Path()), fs::directory_iterator()), 1);
}

TEST_F(HTMLExport, LeavesUnchangedPagesUntouched) {
  ASSERT_EQ(Export(), "");
  // A day back is far enough for any rewrite to show in the time stamp, however coarsely the file
  // system keeps it.
  const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(folder / "Home.html", old);
  fs::last_write_time(folder / "Note.html", old);
  // Two notes bear this name. The lookup gives the first of them, whose page is the one without a
  // number.
  site.Note("Note").SetText("changed");
  ASSERT_EQ(Export(), "");
  EXPECT_EQ(fs::last_write_time(folder / "Home.html"), old);
  EXPECT_NE(fs::last_write_time(folder / "Note.html"), old);
  EXPECT_EQ(Contents(folder / "Note.html"), "<h1>Note</h1>\r<p>changed</p>\r");
}

// Pages made anew and pages written over whatever their files held end with
// the same bytes.
TEST_F(HTMLExport, RewritesPagesOverAnyOldFileToTheSameBytes) {
  ASSERT_EQ(Export(), "");
  const std::map<std::string, std::string> first = FilesBelow(folder);
  const std::string longer(4096, 'x');
  struct Case {
    const char* page;
    const char* held;  // null: the file is removed
  };
  // The old contents are longer than the page, empty, missing, the right page with a tail, and the
  // right page cut short. The tail catches an export that compares only as far as its own text or
  // does not shorten the file, and the cut one catches a comparison that stops at the end of the
  // old file.
  const Case cases[] = {
      {"Note.html", longer.c_str()}, {"Note_1.html", ""}, {"Home.html", nullptr},
      {"Aboutus/History.html", "<h1>History</h1>\r<p>Old</p>\r and more"},
      {"Quiet/Inner.html", "<h1>Inner</h1>"},
  };
  for (const Case& c : cases) {
    if (c.held == nullptr) {
      fs::remove(folder / c.page);
    } else {
      std::ofstream(folder / c.page, std::ios::binary | std::ios::trunc) << c.held;
    }
  }
  ASSERT_EQ(Export(), "");
  EXPECT_EQ(FilesBelow(folder), first);
}

TEST_F(HTMLExport, WritesThePicturesItsPagesShowUnderTheNamesThePagesGiveThem) {
  // The extension also selects the format written. The source picture is a PNG already, so its
  // bytes are expected to arrive unchanged.
  site.services.prefs.imageExtension = ".png";
  site.Note("../../evil").GetContent().AddPicture(1, SRect(0, 0, 1, 1), Picture(picture_bytes::PNG()), false);
  ASSERT_EQ(Export(), "");
  const Bytes png = picture_bytes::PNG();
  EXPECT_EQ(Contents(folder / "Aboutus" / "Team.png"), std::string(png.begin(), png.end()));
  EXPECT_EQ(Contents(folder / "evil.png"), std::string(png.begin(), png.end()));
  EXPECT_NE(Contents(folder / "Aboutus" / "Team.html").find("src=\"Team.png\""), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(outer.Path()), fs::directory_iterator()), 1);

  // An unchanged picture is left alone; a changed one is written again, made
  // into the document's format.
  const fs::path team = folder / "Aboutus" / "Team.png";
  const fs::file_time_type old = fs::file_time_type::clock::now() - std::chrono::hours(24);
  fs::last_write_time(team, old);
  ASSERT_EQ(Export(), "");
  EXPECT_EQ(fs::last_write_time(team), old);
  const Bytes gif = picture_bytes::GIF();
  // The new picture is a GIF while the file is still named "Team.png", so the export has to
  // convert it. The kind is then read from the bytes written, because the name would prove
  // nothing.
  site.Note("Team").GetContent().ReplacePicture(0, &gif);
  ASSERT_EQ(Export(), "");
  EXPECT_NE(fs::last_write_time(team), old);
  const std::string rewritten = Contents(team);
  EXPECT_EQ(Picture::KindOf(reinterpret_cast<const std::uint8_t*>(rewritten.data()), rewritten.size()),
            PictureKind::kPNG);
}

// The progress takes every keystroke and click while it is up: a message shown
// then could never be answered.
class WarningsAtClose : public RecordingProgress {
 public:
  // Must be set before the export runs, since Close follows the pointer without a check.
  const ScriptedDialogs* dialogs = nullptr;
  std::size_t warnings = 0;
  // Keeps the number of warnings shown up to the moment the progress goes away. If it is still 0
  // while a warning is found afterwards, that warning came after closing.
  void Close() override { warnings = dialogs->Warnings().size(); }
};

TEST_F(HTMLExport, ANoteWhoseTemplateIsMissingIsSaidOnceAndGetsTheDocumentsTemplate) {
  ScopedInstall<ScriptedDialogs> dialogs;
  ScopedInstall<WarningsAtClose, ExportProgress> progress;
  progress->dialogs = &*dialogs;
  // Two notes name the same missing template, so a single warning shows that it is reported for
  // each template and not for each note.
  site.Note("History").Set("HTMLExportTemplate", "lost.html");
  site.Note("Team").Set("HTMLExportTemplate", "lost.html");
  ASSERT_EQ(Export(), "");
  EXPECT_EQ(progress->warnings, 0u) << "said while the progress was up";
  EXPECT_EQ(dialogs->Warnings(),
            std::vector<std::string>{
                "The export template \"lost.html\" could not be found; nothing was written with it."});
  EXPECT_EQ(Contents(folder / "Aboutus" / "History.html"), "<h1>History</h1>\r<p>Old</p>\r");
}

TEST_F(HTMLExport, FiltersAPageThroughItsCommandOnlyWhenTrusted) {
  // The command receives the finished page, so the tags turn to capitals along with the text.
  // Without trust the page is still written, only unfiltered, and that replaces the filtered page
  // of the first run.
  site.Note("History").Set("HTMLExportCommand", "tr a-z A-Z");
  ASSERT_EQ(Export(), "");
  EXPECT_EQ(Contents(folder / "Aboutus" / "History.html"), "<H1>HISTORY</H1>\r<P>OLD</P>\r");
  site.services.trusted = false;
  ASSERT_EQ(Export(), "");
  EXPECT_EQ(Contents(folder / "Aboutus" / "History.html"), "<h1>History</h1>\r<p>Old</p>\r");
}

// Network services whose page arrives the moment it is asked for.
class InstantPages : public FakeNetworkServices {
 public:
  void FetchNote(Node* note) override {
    // The base class records the call, and the text is then set before returning, so it is in
    // place by the time the export reads the note for its page.
    FakeNetworkServices::FetchNote(note);
    note->SetText("Fresh from " + note->GetString("URL"));
  }
};

TEST_F(HTMLExport, RefreshesANoteFromTheNetworkBeforeWritingItsPage) {
  ScopedInstall<InstantPages, NetworkServices> network;
  Node& history = site.Note("History");
  history.SetBoolean("AutoFetch", true);
  history.Set("URL", std::string("https://example.org/history"));
  ASSERT_EQ(Export(), "");
  EXPECT_EQ(network->calls, std::vector<std::string>{"Fetch History"});
  EXPECT_EQ(Contents(folder / "Aboutus" / "History.html"),
            "<h1>History</h1>\r<p>Fresh from https://example.org/history</p>\r");
}

// A page or folder in the way is named with the reason, and every other page is written.
TEST_F(HTMLExport, ReportsPagesThatCannotBeWrittenAndWritesTheRest) {
  ASSERT_EQ(Export(), "");
  const std::map<std::string, std::string> whole = FilesBelow(folder);
  struct Case {
    std::string what;
    std::function<void(const TemporaryFolder&)> spoil;
    std::string said;
    std::vector<std::string> unwritten;
  };
  TemporaryFolder outside;
  // These three files all lie in the folder "Aboutus", so they go missing together when that
  // folder cannot be made or used.
  const std::vector<std::string> children = {"Aboutus/Team.html", "Aboutus/Team.jpg", "Aboutus/History.html"};
  // A blocked folder is reported as one file not written, even though three files are missing
  // because of it: the message names the obstacle and not each page behind it.
  const std::string onlyOne = ". It was the only file not written; the rest of the export was written.";
  const std::vector<Case> cases = {
      {"a file stands where the children's folder goes",
       [](const TemporaryFolder& f) { f.Write("Aboutus", "in the way"); },
       "\"Aboutus\": a file or a link stands where a folder goes" + onlyOne, children},
      {"a folder stands where a page goes",
       [](const TemporaryFolder& f) { fs::create_directories(f / "Aboutus" / "Team.html"); },
       "\"Aboutus/Team.html\": a folder stands where it goes" + onlyOne, {"Aboutus/Team.html"}},
      {"the children's folder links outside",
       [&](const TemporaryFolder& f) { fs::create_directory_symlink(outside.Path(), f / "Aboutus"); },
       "\"Aboutus\": ", children},
      {"a page is a link to a name outside",
       [&](const TemporaryFolder& f) {
         fs::create_directories(f / "Aboutus");
         // The target does not exist, so a write through the link would create it. The check that
         // the outside folder is still empty at the end would show that.
         fs::create_symlink(outside / "Team.html", f / "Aboutus" / "Team.html");
       },
       "\"Aboutus/Team.html\": it is a symbolic link, and an export never writes through a link" + onlyOne,
       {"Aboutus/Team.html"}},
  };
  for (const Case& c : cases) {
    TemporaryFolder target;
    site.services.prefs.exportFolder = SFile::At(target.Path());
    c.spoil(target);
    // The export streamed after the check runs only if the check fails, to show what was said. In
    // the normal case each target is exported to once.
    EXPECT_NE(Export().find("The export could not write " + c.said), std::string::npos) << c.what << ": " << Export();
    std::map<std::string, std::string> rest = whole;
    for (const std::string& file : c.unwritten) rest.erase(file);
    std::map<std::string, std::string> written = FilesBelow(target.Path());
    // In the first case the file in the way is itself listed under this name although the export
    // did not write it. In the other cases there is nothing to erase.
    written.erase("Aboutus");
    EXPECT_EQ(written, rest) << c.what;
  }
  EXPECT_TRUE(fs::is_empty(outside.Path()));
}

// A file no one may write: read-only, and for the superuser, who writes
// read-only files, immutable where the file system allows it. Writable again
// when it goes.
class LockedFile {
 public:
  explicit LockedFile(const fs::path& file) : file_(file) {
    fs::permissions(file, fs::perms::owner_read);
    // For an ordinary user the permission bits are enough. The superuser passes over them, so
    // there the lock holds only if the immutable flag could be set, and Locked tells the test
    // whether it did.
    locked_ = ::geteuid() != 0 || SetImmutable(true);
  }
  ~LockedFile() {
    // The flag has to go first, because an immutable file refuses a change of permissions. Left in
    // place, it would also keep the temporary folder from being deleted.
    if (::geteuid() == 0) SetImmutable(false);
    fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
  }
  // A copy would make the file writable again as soon as it was destroyed, while the first object
  // still counts on the lock.
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;
  bool Locked() const { return locked_; }

 private:
  bool SetImmutable(bool on) const {
    const int fd = ::open(file_.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The present flags are read first so that only the immutable bit changes and the others are
    // kept. If reading fails, nothing is set, and the descriptor is closed either way.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }

  fs::path file_;
  bool locked_ = false;
};

// A page kept from an earlier export that may not be written is the file's
// fault, not the folder's.
TEST_F(HTMLExport, APageThatMayNotBeWrittenIsSaidToBeThatFile) {
  // The old text differs from the page the export would write, so the export cannot pass the file
  // over as unchanged and has to try writing it.
  std::ofstream(folder / "Home.html") << "an earlier page";
  // Being local to the test, the lock is released before the fixture removes its folders.
  const LockedFile locked(folder / "Home.html");
  if (!locked.Locked()) GTEST_SKIP() << "this file system lets the superuser write any file";
  EXPECT_NE(Export().find("The export could not write \"Home.html\": the file there may not be written to."),
            std::string::npos)
      << Export();
  EXPECT_EQ(Contents(folder / "Home.html"), "an earlier page");
  EXPECT_TRUE(fs::exists(folder / "Note.html"));
}

TEST_F(HTMLExport, APageFileHardLinkedToAFileOutsideIsReplacedNotWrittenThrough) {
  outer.Write("diary.txt", "my diary");
  fs::create_directories(folder / "Aboutus");
  // Both names now stand for the same file, so writing into the page in place would change the
  // diary as well. The export has to put a new file under the page's name. Unlike a symbolic link,
  // this is not reported as a failure.
  fs::create_hard_link(outer / "diary.txt", folder / "Aboutus" / "History.html");
  EXPECT_EQ(Export(), "");
  EXPECT_EQ(Contents(outer / "diary.txt"), "my diary");
  EXPECT_EQ(Contents(folder / "Aboutus" / "History.html"), "<h1>History</h1>\r<p>Old</p>\r");
}

TEST_F(HTMLExport, ShowsProgressAndStopsWhenCancelled) {
  ScopedInstall<ScriptedDialogs> dialogs;
  ScopedInstall<RecordingProgress> progress;
  EXPECT_EQ(Export(), "");
  EXPECT_EQ(progress->title, "Exporting 9 pages. (Press Ctrl+Period or Esc to cancel)");
  EXPECT_EQ(dialogs->Warnings(), std::vector<std::string>{});
  EXPECT_EQ(progress->count, 9);
  // The subtitle shows where the note lies by putting its parent's name before its own.
  EXPECT_NE(std::find(progress->subtitles.begin(), progress->subtitles.end(), "About us! ... Team"),
            progress->subtitles.end());

  TemporaryFolder stopped;
  site.services.prefs.exportFolder = SFile::At(stopped.Path());
  // Held down before the second export starts, and that export goes to a new folder, so any file
  // found there would have been written despite the key. No warning had been shown until now, so
  // the single one expected below belongs to this run.
  progress->cancel = true;
  EXPECT_EQ(Export(), "");
  EXPECT_TRUE(fs::is_empty(stopped.Path()));
  // The person is told the site is not whole, and where it is.
  ASSERT_EQ(dialogs->Warnings().size(), 1u);
  // The size was asserted just before, which ends the test early if there is no warning to index.
  EXPECT_NE(dialogs->Warnings()[0].find("stopped"), std::string::npos) << dialogs->Warnings()[0];
  EXPECT_NE(dialogs->Warnings()[0].find("incomplete"), std::string::npos) << dialogs->Warnings()[0];
  EXPECT_NE(dialogs->Warnings()[0].find(stopped.Path().string()), std::string::npos) << dialogs->Warnings()[0];
}

}  // namespace

namespace {

// Text links of every kind from one note, and notes with templates of their own.
const std::string kLinked = Document(
    Item("Templates",
         Item("Page", Text("^text^"), Attribute("IsTemplate", "true"), 11) +
             Item("Other", Text("[^title^]"), Attribute("IsTemplate", "true"), 12),
         Attribute("HTMLDontExport", "true") + Attribute("HTMLExportChildren", "false"), 10) +
        Item("Hub", Text("go to both or one or self or hidden"), {}, 20) +
        Item("A", Text("a"), Attribute("HTMLExportTemplate", "/Templates/Other"), 30) +
        Item("B", Text("b"), {}, 40) + Item("Hidden", Text("h"), Attribute("HTMLDontExport", "true"), 50) +
        Item("Folder", Item("Pic", Text("p"), {}, 61), {}, 60),
    TextLink(20, 30, 6, 4) + TextLink(20, 40, 6, 4) + TextLink(20, 30, 14, 3) +
        TextLink(20, 20, 21, 4) + TextLink(20, 50, 29, 6));

TEST(HTMLExportLinks, AnchorsLeadToPagesAndOverlappingLinksToAListOfThem) {
  TemporaryFolder folder;
  ReadDocument site(kLinked);
  site.services.prefs.values["HTMLParagraphStyle"] = "1";
  site.services.prefs.exportFolder = SFile::At(folder.Path());
  site.Root().Set("HTMLExportTemplate", "/Templates/Page");
  HTMLExporter exporter(&site.model);
  exporter.Export(false);
  // Two links cover the same word "both", offsets 6 to 9, so its anchor leads to an extra page
  // listing the two targets. "one" has a single target and links to it directly. "self" points at
  // the page it stands on and "hidden" at a note without a page, so both stay plain text.
  EXPECT_EQ(Contents(folder / "Hub.html"),
            "<p>go to <a href=\"Hub_1.html\">both</a> or <a href=\"A.html\">one</a> or self or "
            "hidden</p>");
  EXPECT_EQ(Contents(folder / "Hub_1.html"),
            "<ul>\r   <li><a HREF=\"A.html\">A</a></li>\r   <li><a HREF=\"B.html\">B</a></li>\r</ul>\r");
  EXPECT_EQ(Contents(folder / "A.html"), "[A]");
  EXPECT_FALSE(fs::exists(folder / "Hidden.html"));

  // Picture names are relative to the page being exported, which this call sets. Seen from "Hub"
  // at the top, the picture of "Pic" lies in "Folder/"; seen from "Pic", the one of "B" lies one
  // folder up. The number is the picture's index, and index 0 adds nothing to the name.
  exporter.IsExporting(&site.Note("Hub"));
  EXPECT_EQ(exporter.ImageFileName(&site.Note("Pic"), 0), "Folder/Pic.jpg");
  EXPECT_EQ(exporter.ImageFileName(&site.Note("B"), 1), "B1.jpg");
  exporter.IsExporting(&site.Note("Pic"));
  EXPECT_EQ(exporter.ImageFileName(&site.Note("B"), 0), "../B.jpg");
}

}  // namespace

namespace {

// Pages whose file names hold what a URL must not hold raw, linked to each
// other across folders, one of them showing a picture.
const std::string kOddNames = Document(
    Item("Templates", Item("Page", Text("^text^ ^url(/Hub)^ ^url(/Odd)^"), Attribute("IsTemplate", "true"), 11),
         Attribute("HTMLDontExport", "true") + Attribute("HTMLExportChildren", "false"), 10) +
        Item("Hub", Text("to odd kid far"), {}, 20) +
        Item("Odd", Item("Kid", Text("back up"), Attribute("HTMLExportFileName", "x y#z"), 31),
             Attribute("HTMLExportFileName", "a#b?c%20d"), 30) +
        Item("Far", Text("f"), Attribute("HTMLExportFileName", "\xC3\xA9t\xC3\xA9 100%"), 40),
    TextLink(20, 30, 3, 3) + TextLink(20, 31, 7, 3) + TextLink(20, 40, 11, 3) +
        TextLink(31, 20, 0, 4) + TextLink(31, 30, 5, 2) + TextLink(31, 40, 0, 2));

// What a browser opens for a link: the path up to any "#" or "?", unescaped.
std::string BrowserPath(const std::string& link) {
  // The cut comes before the decoding, so an escaped mark remains part of the name: "a%23b" gives
  // "a#b", whereas a raw "a#b" would give only "a". With neither mark present, the whole link is
  // kept.
  const std::string path = link.substr(0, link.find_first_of("#?"));
  std::string decoded;
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Needs two hex digits after the sign; otherwise the percent sign is kept as it stands, as at
    // the end of "100%". For "%23" the value is 35, the character "#", and the loop's own step
    // together with the 2 added here passes all three characters.
    if (path[i] == '%' && i + 2 < path.size() && std::isxdigit(path[i + 1]) && std::isxdigit(path[i + 2])) {
      decoded += char(std::stoi(path.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += path[i];
    }
  }
  return decoded;
}

TEST(HTMLExportLinks, EveryLinkLeadsToItsFileWhateverItsName) {
  TemporaryFolder folder;
  ReadDocument site(kOddNames);
  site.services.prefs.exportFolder = SFile::At(folder.Path());
  site.Root().Set("HTMLExportTemplate", "/Templates/Page");
  site.Note("Kid").GetContent().AddPicture(0, SRect(0, 0, 2, 2), Picture(picture_bytes::PNG()), false);
  HTMLExporter exporter(&site.model);
  exporter.Export(false);
  // On disk the names keep their odd characters as they are. Only the links between the pages have
  // to escape them.
  ASSERT_TRUE(fs::exists(folder / "a#b?c%20d" / "x y#z.html"));

  const std::regex linkPattern("(?:href|HREF|src)=\"([^\"]*)\"");
  std::size_t links = 0;
  for (const auto& [page, text] : FilesBelow(folder.Path())) {
    // The length is checked first, since subtracting 5 from a shorter size would wrap around to a
    // huge position.
    if (page.size() < 5 || page.substr(page.size() - 5) != ".html") continue;
    for (std::sregex_iterator it(text.begin(), text.end(), linkPattern), end; it != end; ++it) {
      const std::string link = (*it)[1];
      // A bare "#" names no file, so there is nothing to look for and it does not count towards
      // the minimum.
      if (link == "#") continue;
      ++links;
      // A link is relative to the folder of the page that holds it. Normalising folds the ".."
      // steps by text alone, before the file is looked up.
      const fs::path target = (folder / fs::path(page).parent_path() / BrowserPath(link)).lexically_normal();
      EXPECT_TRUE(fs::is_regular_file(target)) << page << " links " << link;
    }
  }
  // Without a minimum the test would pass if the pages held no links at all, because the loop
  // would then check nothing.
  EXPECT_GE(links, 8u);
}

TEST(HTMLExportPictures, ANoteOfPicturesAloneWritesTheirElements) {
  ReadDocument site(Document(Item("Gallery", {}, {}, 2)));
  HTMLExporter exporter(&site.model);
  ExportTemplate page(std::string("^text^"), &exporter, nullptr);
  Node& gallery = site.Note("Gallery");
  Content& content = gallery.GetContent();
  content.AddPicture(0, SRect(0, 0, 30, 40), Picture(picture_bytes::PNG()), false);
  // Put in at offset 0 like the first one, this picture comes out ahead of it on the page, with 1
  // in its name. Its rectangle runs from 5 to 15 downwards, so the height written is 10.
  content.AddPicture(0, SRect(0, 5, 20, 15), Picture(picture_bytes::PNG()), false);
  EXPECT_EQ(HTMLMarkup(&gallery, &gallery, &page, 0).ToString(),
            "\r<embed src=\"Gallery1.mov\" width=\"20\" height=\"10\" >\r"
            "\r<img src=\"Gallery.jpg\" width=\"30\" height=\"40\" alt=\"\" >\r");
}

}  // namespace

namespace {

// A link between two notes anchored in no text; "prototype" makes the source
// inherit from the destination.
std::string PlainLink(long source, long dest, const std::string& name) {
  return "<link name=\"" + name + "\" sourceid=\"" + std::to_string(source) +
         "\" sourcecreator=\"test\" sstart=\"-1\" slen=\"0\" style=\"0\" destid=\"" +
         std::to_string(dest) + "\" destcreator=\"test\" />\n";
}

// Every alias made here bears the name "alias", which is what the path "/Shopping/alias" in the
// template of EveryKind looks up.
std::string Alias(long original, long id) {
  return Item("alias", {}, Attribute("Alias", std::to_string(original)), id);
}

// No note in these documents has the name the query asks for, so the agent's matches are the
// aliases written as its children.
std::string Agent(const std::string& name, const std::string& children, long id) {
  return "<agent ID=\"" + std::to_string(id) + "\" Creator=\"test\" >\n" + Attribute("Name", name) +
         Attribute("AgentQuery", "$Name==&quot;never&quot;") + children + "</agent>\n";
}

// A container of prototypes as the program makes one: neither it nor its
// children have pages.
std::string Prototypes(const std::string& children, long id) {
  return Item("Prototypes", children,
              Attribute("HTMLDontExport", "true") + Attribute("HTMLExportChildren", "false"), id);
}

std::string Prototype(const std::string& name, long id) {
  return Item(name, Text("kind of note"), Attribute("IsPrototype", "true"), id);
}

// Notes of every kind with links of every kind between them; `first` stands
// before them at the top, `last` after.
std::string EveryKind(const std::string& first, const std::string& last) {
  // Links name notes by ID, and ID 90 is not defined here: either `first` or `last` must bring a
  // note "Task" with that ID, or the text link, the prototype link and the template's address for
  // it have no target. IDs 41 and 42 are the aliases inside the agent, so some links end at or
  // start from an alias instead of an original.
  return Document(
      first +
          Item("Budget", Text("Costs: buy paint, see task, fix door, web"), {}, 20) + Alias(20, 21) +
          Item("Chores",
               Item("Buy paint", Text("Red paint"), Attribute("Prototype", "Task"), 31) +
                   Item("Fix door", Text("Hinges"), {}, 32),
               {}, 30) +
          Agent("Shopping", Alias(31, 41) + Alias(32, 42), 40) +
          Item("Closed", Item("Inside", Text("kept in"), {}, 51),
               Attribute("HTMLExportChildren", "false"), 50) +
          Item("Line", {}, Attribute("Separator", "true"), 60) +
          "<adornment ID=\"70\" Creator=\"test\" >\n" + Attribute("Name", "Area") + "</adornment>\n" +
          Item("Templates",
               Item("Every",
                    Text("^title^ ^text^ ^childlinks^ ^siblings^ ^ancestors^ ^outboundlinks^ "
                         "^inboundlinks^ ^inboundtextlinks^ ^outboundtextlinks^ ^outboundweblinks^ "
                         "^coverurl^ ^parenturl^ ^childurl^ ^prevsibling^ ^nextsibling^ "
                         "^previousurl^ ^nexturl^ ^linkto(Buy paint)^ ^url(/Shopping/alias)^ "
                         "&lt;a href=&quot;^url(Task)^&quot;&gt;"),
                    Attribute("IsTemplate", "true"), 81),
               Attribute("HTMLDontExport", "true") + Attribute("HTMLExportChildren", "false"), 80) +
          last,
      TextLink(20, 41, 10, 9) + TextLink(20, 90, 19, 4) + TextLink(20, 42, 25, 8) +
          TextLink(20, 1, 35, 3, "URL=\"https://example.org/\" ") + PlainLink(30, 41, "see") +
          PlainLink(32, 40, "") + PlainLink(42, 51, "inside") + PlainLink(31, 90, "prototype") +
          PlainLink(21, 20, "same"));
}

// The addresses of every link, picture and stylesheet of a page that name a
// file of the site, as a browser opens them.
std::vector<std::string> LocalAddresses(const std::string& page) {
  // Allows blanks around the equals sign and both cases of the attribute names, since templates
  // and built-in markup may write them differently. It is static so that the pattern is compiled
  // once and not for every page.
  static const std::regex address("(?:href|HREF|src|SRC)\\s*=\\s*\"([^\"]*)\"");
  std::vector<std::string> found;
  for (std::sregex_iterator it(page.begin(), page.end(), address), end; it != end; ++it) {
    // A link that only jumps within its page has an empty path after the cut, and an address with
    // a scheme such as "https:" holds a colon. Both are dropped, as neither names a file of the
    // site.
    const std::string path = BrowserPath((*it)[1]);
    if (!path.empty() && path.find(':') == std::string::npos) found.push_back(path);
  }
  return found;
}

// A site is whole when every address of every page leads to a file the export
// wrote. Documents begin with a prototype, with the container of prototypes,
// with an ordinary note; each is exported through the built-in template and
// through one that writes every kind of address.
TEST(HTMLExportSite, EveryAddressOfEveryPageLeadsToAFileTheExportWrote) {
  const std::string task = Prototype("Task", 90);
  const struct {
    const char* what;
    std::string document;
  } documents[] = {
      {"a prototype first", EveryKind(task, Prototypes(Prototype("Plain", 91), 92))},
      {"the prototypes first", EveryKind(Prototypes(task, 92), {})},
      {"a page first", EveryKind(Item("Home", Text("Welcome"), {}, 10), Prototypes(task, 92))},
  };
  for (const auto& d : documents) {
    // The empty name leaves the root without a template of its own, so the preference set below
    // decides. The three documents and two templates make six exports, each with a newly read
    // document and a new folder.
    for (const std::string templateName : {"", "/Templates/Every"}) {
      SCOPED_TRACE(std::string(d.what) + " through \"" + templateName + "\"");
      TemporaryFolder folder;
      ReadDocument site(d.document);
      site.services.prefs.exportFolder = SFile::At(folder.Path());
      // The template a new document names: the program's own.
      site.services.prefs.values["ExportTemplatePath"] = "plain";
      if (!templateName.empty()) site.Root().Set("HTMLExportTemplate", templateName);
      // Both notes also have aliases elsewhere in the document, so the addresses of pictures are
      // tried from an alias's place as well as from the original's.
      for (const char* pictured : {"Budget", "Buy paint"})
        site.Note(pictured).GetContent().AddPicture(2, SRect(0, 0, 2, 2), Picture(picture_bytes::PNG()), false);
      HTMLExporter exporter(&site.model);
      exporter.Export(false);

      std::size_t addresses = 0;
      for (const auto& [page, text] : FilesBelow(folder.Path())) {
        // Pictures lie in the same folders, and only pages hold addresses to follow.
        if (fs::path(page).extension() != ".html") continue;
        for (const std::string& address : LocalAddresses(text)) {
          ++addresses;
          const fs::path target = (folder / fs::path(page).parent_path() / address).lexically_normal();
          EXPECT_TRUE(fs::is_regular_file(target)) << page << " leads to " << address;
        }
      }
      // Guards against passing emptily: pages without a single address would satisfy the loop
      // above.
      EXPECT_GE(addresses, 10u) << "the pages lead nowhere at all";
      // The agent's matches lead to the pages of the notes they stand for.
      const std::string shopping = Contents(folder / "Shopping.html");
      // "Buy paint" reaches the agent only as an alias, yet the link has to lead to the original's
      // page in the folder "Chores".
      EXPECT_NE(shopping.find("Chores/Buypaint.html"), std::string::npos) << shopping;
    }
  }
}

}  // namespace
