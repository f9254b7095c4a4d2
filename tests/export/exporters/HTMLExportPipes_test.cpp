/*
 * Checks that an export does not hang on a named pipe standing where a page belongs. The pipe is
 * put in place first, then the export runs under a time limit, and its failure message is kept so
 * that it can be checked after the run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "export/ExportDocument.h"
#include "export/exporters/HTMLExporter.h"
#include "foundation/core/Failure.h"
#include "support/Contents.h"
#include "support/Fifos.h"
#include "support/ReadDocument.h"
#include "support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using export_document::Attribute;
using export_document::Document;
using export_document::Item;
using export_document::Text;

// The template container keeps itself and its child out of the export, so only "Home" and "News"
// get pages.
const std::string kSite = Document(
    Item("Templates", Item("Page", Text("^text^\n"), Attribute("IsTemplate", "true"), 11),
         Attribute("HTMLDontExport", "true") + Attribute("HTMLExportChildren", "false"), 10) +
    Item("Home", Text("Welcome"), {}, 20) + Item("News", Text("Fresh"), {}, 30));

// An export into a shared folder where someone left a pipe named like a page
// returns, names the pipe and writes the other pages.
TEST(HTMLExportPipes, APipeNamedLikeAPageIsNamedAndTheRestIsWritten) {
  TemporaryFolder folder;
  ReadDocument site{kSite};
  site.services.prefs.exportFolder = SFile::At(folder.Path());
  site.Root().Set("HTMLExportTemplate", "/Templates/Page");
  ASSERT_TRUE(fifos::Make(folder / "Home.html"));
  std::string said;
  // Opening a pipe for writing can wait for a reader that never comes, so the export gets five
  // seconds to return.
  EXPECT_TRUE(fifos::ReturnsWithin(
      std::chrono::milliseconds(5000),
      [&] {
        try {
          HTMLExporter(&site.model).Export(false);
        } catch (const Failure& failure) {
          said = failure.what();
        }
      },
      {folder / "Home.html"}));
  EXPECT_NE(said.find("The export could not write \"Home.html\": a pipe, a device or a socket stands "
                      "where it goes. It was the only file not written"),
            std::string::npos)
      << said;
  // Only the type is asked for here, since reading a pipe that has no writer would block the test.
  EXPECT_EQ(fs::status(folder / "Home.html").type(), fs::file_type::fifo);
  EXPECT_NE(Contents(folder / "News.html").find("Fresh"), std::string::npos);
}

}  // namespace
