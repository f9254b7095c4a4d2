/*
 * Checks how notes become page files, folders, relative URLs and names for extra files and
 * pictures. In a local path a colon precedes each part, and a child's page lies in a folder named
 * after its parent's page; the slash forms are derived from that. Names depend on the other pages
 * of the document, since clashes are settled by suffixes, so each test builds a whole document and
 * asks one manager about it.
 */
#include "export/files/ExportFileManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/ExportDocument.h"
#include "support/FailureCode.h"
#include "support/ReadDocument.h"

namespace {

using export_document::Attribute;
using export_document::Document;
using export_document::Item;

struct PathCase {
  std::string note;
  std::string path;
};

// Finds notes by name, so it suits names that occur once or whose first bearer is meant. Later
// twins have to be reached by walking the tree.
void ExpectPaths(ReadDocument& document, ExportFileManager& files,
                 const std::vector<PathCase>& cases) {
  for (const PathCase& c : cases)
    EXPECT_EQ(files.LocalFileName(&document.Note(c.note)), c.path) << c.note;
}

// A small site: a home page, an "About us" with children, and names that
// clash, escape or run long.
const std::string kSite = Document(
    Item("Home") +
    Item("About us!", Item("Team") + Item("History", Item("Founding"))) +
    Item("Note") + Item("Note", Item("Deep")) + Item("Note") +
    Item("../../etc/passwd") + Item("..") + Item("Ça va? Über") +
    Item("A very long note name that goes on and on") +
    Item("A very long note name that goes on and on") +
    Item("Hidden", Item("Inner"), Attribute("HTMLDontExport", "true") +
                                      Attribute("HTMLExportChildren", "false")) +
    Item("Shouted", {}, Attribute("HTMLFileNameLowerCase", "true") +
                           Attribute("HTMLExportFileNameSpacer", "_")) +
    Item("Short maximum", {}, Attribute("HTMLFileNameMaxLength", "3")) +
    Item("Own", {}, Attribute("HTMLExportFileName", "../x/own.name")) +
    Item("Php page", Item("Child"), Attribute("HTMLExportExtension", ".php")) +
    Item("Php page", {}, Attribute("HTMLExportExtension", ".php")));

// Covers what happens to characters, lengths, extensions and attributes on the way from a note's
// name to its file.
TEST(ExportFileManager, NamesEveryPageUniquelyInsideTheExportFolder) {
  ReadDocument site(kSite);
  ExportFileManager files(&site.model);
  // Blanks, punctuation, slashes and non-ASCII letters are dropped, so a name full of dots and
  // slashes cannot climb out of the folder. Deep sits under the second Note and so gets the
  // suffixed folder Note_1. Hidden has no page, yet still lends its name to the folder of Inner. A
  // maximum length of 3 still leaves the eight characters of Shortmax, and Child does not take
  // over its parent's .php extension.
  ExpectPaths(site, files,
              {{"Home", ":Home.html"},
               {"About us!", ":Aboutus.html"},
               {"Team", ":Aboutus:Team.html"},
               {"Founding", ":Aboutus:History:Founding.html"},
               {"Deep", ":Note_1:Deep.html"},
               {"../../etc/passwd", ":etcpasswd.html"},
               {"Ça va? Über", ":avaber.html"},
               {"Hidden", ""},
               {"Inner", ":Hidden:Inner.html"},
               {"Shouted", ":shouted.html"},
               {"Short maximum", ":Shortmax.html"},
               {"Own", ":xown.name.html"},
               {"Php page", ":Phppage.php"},
               {"Child", ":Phppage:Child.html"}});
  const Node& dots = site.Note("..");
  // Nothing of the name .. is left after filtering, so the word note and the note's ID take its
  // place.
  EXPECT_EQ(files.LocalFileName(&dots), ":note" + std::to_string(dots.GetID().GetID()) + ".html");
  // Two pages never share a file, whatever their extension.
  const Node* secondPhp = site.model.Root()->YoungestSon();
  EXPECT_EQ(files.LocalFileName(secondPhp), ":Phppage_1.php");
}

TEST(ExportFileManager, APageNameWithNothingToReadIsNamedAfterItsNote) {
  // The IDs are given explicitly so that the fallback names can be written down below. The last
  // note is really called note20, to clash with the fallback of the note whose ID is 20.
  ReadDocument site(Document(Item("..", Item("...", {}, {}, 21), {}, 20) + Item(".", {}, {}, 30) +
                             Item("", {}, {}, 40) + Item("", {}, {}, 41) +
                             Item("- _ -", {}, {}, 50) + Item("?!", {}, {}, 60) +
                             Item("note20", {}, {}, 90)));
  ExportFileManager files(&site.model);
  // Position 1 is the first character after the leading colon, so this checks that every path
  // begins with a readable part, here the n of note.
  for (const Node* note = site.model.Root()->Next(); note != nullptr; note = note->Next())
    EXPECT_EQ(files.LocalFileName(note)[1], 'n') << note->Name();
  // Hyphens and underscores alone count as nothing to read. The first note already holds note20,
  // so the note of that name, later in the document, becomes note20_1.
  ExpectPaths(site, files,
              {{"..", ":note20.html"},
               {"...", ":note20:note21.html"},
               {".", ":note30.html"},
               {"- _ -", ":note50.html"},
               {"?!", ":note60.html"},
               {"note20", ":note20_1.html"}});
  // Notes without a name cannot be told apart by lookup; the first of them is the root's third
  // child.
  const Node* firstEmpty = site.model.Root()->Son()->Brother()->Brother();
  EXPECT_EQ(files.LocalFileName(firstEmpty), ":note40.html");
  EXPECT_EQ(files.LocalFileName(firstEmpty->Brother()), ":note41.html");
}

TEST(ExportFileManager, SuffixesClashingNamesInDocumentOrderAndKeepsThemShort) {
  ReadDocument site(kSite);
  ExportFileManager files(&site.model);
  std::vector<std::string> notes;
  for (const Node* note = site.model.Root()->Son(); note != nullptr; note = note->Brother()) {
    if (note->Name() == "Note" || note->Name().rfind("A very", 0) == 0)
      notes.push_back(files.LocalFileName(note));
  }
  // The suffix counts towards the length. The first long name is cut to 24 characters; its twin
  // keeps 22 and adds _1, which makes 24 again.
  EXPECT_EQ(notes, (std::vector<std::string>{":Note.html", ":Note_1.html", ":Note_2.html",
                                              ":Averylongnotenamethatgoe.html",
                                              ":Averylongnotenamethatg_1.html"}));
}

TEST(ExportFileManager, FolderAndSlashFormsOfAPage) {
  ReadDocument site(kSite);
  ExportFileManager files(&site.model);
  const Node& team = site.Note("Team");
  // The folder form ends in a colon and has no extension, so a child's file name can be appended
  // directly.
  EXPECT_EQ(files.LocalFolderName(&site.Note("About us!")), ":Aboutus:");
  EXPECT_EQ(files.FileNameFor(&team), "Aboutus/Team.html");
  EXPECT_EQ(files.NameOfFile(&team), "Team.html");
  EXPECT_EQ(files.ShortNameFor(&team), "Team");
  // A null note gives an empty name, but its extension falls back to the default.
  EXPECT_EQ(files.FileNameFor(nullptr), "");
  EXPECT_EQ(files.NameOfFile(nullptr), "");
  EXPECT_EQ(files.GetHTMLExtension(nullptr), ".html");
  EXPECT_EQ(ExportFileManager::UnixPath(":"), "");
  EXPECT_EQ(ExportFileManager::UnixPath(":a:b.html"), "a/b.html");
}

TEST(ExportFileManager, RelativeURLsLeadFromPageToPage) {
  ReadDocument site(kSite);
  ExportFileManager files(&site.model);
  const Node* home = &site.Note("Home");
  const Node* about = &site.Note("About us!");
  const Node* team = &site.Note("Team");
  const Node* history = &site.Note("History");
  const Node* founding = &site.Note("Founding");
  const Node* own = &site.Note("Own");
  struct Case {
    const Node* target;
    const Node* from;
    std::string url;
  };
  // What counts is the folder each page lies in, not the depth of its note. Team and History both
  // lie in Aboutus, so their link is a bare file name, while the page of About us! lies beside
  // that folder and needs one step up. From Founding, in Aboutus:History, Home is two steps up. A
  // page linked to itself gives #, and without a starting page the folder is left out.
  for (const Case& c : std::vector<Case>{{home, team, "../Home.html"},
                                         {team, home, "Aboutus/Team.html"},
                                         {team, history, "Team.html"},
                                         {about, team, "../Aboutus.html"},
                                         {founding, team, "History/Founding.html"},
                                         {home, founding, "../../Home.html"},
                                         {own, founding, "../../xown.name.html"},
                                         {team, team, "#"},
                                         {team, nullptr, "Team.html"}}) {
    EXPECT_EQ(files.RelativeURL(c.target, c.from, ".html"), c.url) << c.url;
  }
  // The extension comes from the argument, so the same route serves files other than the page
  // itself.
  EXPECT_EQ(files.RelativeURL(team, home, ".jpg"), "Aboutus/Team.jpg");
  // A missing target is a caller's error and raises an assertion, unlike the null notes above,
  // which give empty names.
  EXPECT_EQ(CodeOf([&] { files.RelativeURL(nullptr, home, ".html"); }), kAssertionFailed);
}

TEST(ExportFileManager, ExtraFilesAndPicturesLieBesideThePage) {
  ReadDocument site(kSite);
  site.services.prefs.imageExtension = ".png";
  ExportFileManager files(&site.model);
  const Node* team = &site.Note("Team");
  // Every call reserves a new name, so asking twice gives _1 and then _2; keep the result instead
  // of asking again. The count belongs to the page: Home starts at _1.
  EXPECT_EQ(files.AuxFileName(team), ":Aboutus:Team_1.html");
  EXPECT_EQ(files.AuxFileName(team), ":Aboutus:Team_2.html");
  EXPECT_EQ(files.AuxFileName(&site.Note("Home")), ":Home_1.html");
  EXPECT_EQ(files.AuxFileName(nullptr), "");
  // Picture 0 takes the page's bare name; later ones append their index without an underscore,
  // which keeps them distinct from the extra files.
  EXPECT_EQ(files.ImageFileName(team, 0), "Team.png");
  EXPECT_EQ(files.ImageFileName(team, 1), "Team1.png");
  EXPECT_EQ(files.ImageLocalFileName(team, 2), ":Aboutus:Team2.png");
  EXPECT_EQ(files.ImageFileName(nullptr, 0), "");
  // Reserving extra files leaves the pages as they were.
  EXPECT_EQ(files.LocalFileName(&site.Note("Founding")), ":Aboutus:History:Founding.html");
}

TEST(ExportFileManager, PagesWithoutExtensionGetFoldersOfAnotherName) {
  // Without extensions a page and the folder of its children would share one name, which a file
  // system does not allow. The folder Plain_ avoids that, and the note Plain_ is there to clash
  // with it in turn.
  ReadDocument site(Document(Item("Plain", Item("Kid")) + Item("Plain_")));
  site.services.prefs.htmlExtension = "";
  ExportFileManager files(&site.model);
  const std::string plain = files.LocalFileName(&site.Note("Plain"));
  const std::string kid = files.LocalFileName(&site.Note("Kid"));
  const std::string other = files.LocalFileName(&site.Note("Plain_"));
  EXPECT_EQ(plain, ":Plain");
  EXPECT_EQ(kid, ":Plain_:Kid");
  // Which name the page gets is left open; it must only differ from the folder's.
  EXPECT_NE(other, ":Plain_");
  EXPECT_EQ(files.RelativeURL(&site.Note("Kid"), &site.Note("Plain"), ""), "Plain_/Kid");
}

}  // namespace
