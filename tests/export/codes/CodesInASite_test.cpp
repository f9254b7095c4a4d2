/*
 * Exports a whole small site to disk through the real HTML exporter and reads the written pages
 * back. The fixture parses the document, points the export folder and the page template at it, and
 * exports in its constructor, so each test starts from finished files. One test compares complete
 * pages, the other follows the links in all of them.
 */
#include <gtest/gtest.h>

#include <boost/regex.hpp>

#include <filesystem>
#include <map>
#include <string>

#include "export/ExportDocument.h"
#include "export/exporters/HTMLExporter.h"
#include "foundation/files/SFile.h"
#include "support/Contents.h"
#include "support/ReadDocument.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using export_document::Text;

// Every page shows where it lies and links to its neighbours through the
// address, list, structure and group codes.
const std::string kPage =
    "[^title^|^sectionnumber^|^root^|^path^|^url^|^nexturl^|^parenturl^|"
    "^childlinks(,,,)^|^ancestors(,,,)^|^siblings(,,,)^|^count(child,,0)^|^children(Item)^]";

// Built from kPage, so it has to stay below it: constants in one file are initialised in order of
// definition. The Templates branch is kept out of the site but still takes number 1 in the
// outline, which makes Home 2 and Team 3.1.
const std::string kSite = Document(
    Item("Templates",
         Item("Page", Text(kPage), Attribute("IsTemplate", "true"), 11) +
             Item("Item", Text("{^title^ ^url^}"), Attribute("IsTemplate", "true"), 12),
         Attribute("HTMLDontExport", "true") + Attribute("HTMLExportChildren", "false"), 10) +
    Item("Home", {}, {}, 20) +
    Item("About us", Item("Team", Item("Jo", {}, {}, 32), {}, 31) + Item("History", {}, {}, 33), {},
         30) +
    Item("Last", {}, {}, 40));

class CodesInASite : public ::testing::Test {
 protected:
  CodesInASite() {
    fs::create_directory(folder);
    site.services.prefs.exportFolder = SFile::At(folder);
    site.Root().Set("HTMLExportTemplate", "/Templates/Page");
    HTMLExporter exporter(&site.model);
    exporter.Export(false);
  }

  std::string PageAt(const std::string& path) { return Contents(folder / path); }

  // Order matters here: folder is computed from outer, and the constructor body needs both folder
  // and site.
  TemporaryFolder outer;
  fs::path folder = outer / "site";
  ReadDocument site{kSite};
};

// A note's own name appears among its siblings without a link. Top-level notes have no exported
// parent, so Home gets # for it and an empty ancestor list.
TEST_F(CodesInASite, PagesPlaceThemselvesInTheOutline) {
  EXPECT_EQ(PageAt("Aboutus/Team.html"),
            "[Team|3.1|../|Aboutus/Team.html|#|Team/Jo.html|../Aboutus.html|"
            "<a href=\"Team/Jo.html\">Jo</a>|<a href=\"../Aboutus.html\">About us</a>|"
            "Team<a href=\"History.html\">History</a>|1|{Jo Team/Jo.html}]");
  EXPECT_EQ(PageAt("Home.html"),
            "[Home|2||Home.html|#|Aboutus.html|#|||"
            "Home<a href=\"Aboutus.html\">About us</a><a href=\"Last.html\">Last</a>|0|]");
}

TEST_F(CodesInASite, EveryLinkTheCodesWriteLandsOnAPage) {
  // Excluding # skips links from a page to itself. The captured target is resolved against the
  // directory of the page that holds it, as a browser would do.
  const boost::regex href("href=\"([^\"#]+)\"");
  int links = 0;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const std::string page = Contents(entry.path());
    for (boost::sregex_iterator at(page.begin(), page.end(), href), end; at != end; ++at) {
      const fs::path target = entry.path().parent_path() / (*at)[1].str();
      EXPECT_TRUE(fs::is_regular_file(target)) << (*at)[1] << " on " << entry.path();
      ++links;
    }
  }
  // Guards against passing with nothing checked, for example if no pages were written or the
  // pattern no longer matched.
  EXPECT_GT(links, 10);
}
}  // namespace
