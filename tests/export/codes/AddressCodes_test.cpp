/*
 * Checks the codes that write a page's address, both as a path from the site's top and as a URL
 * relative to the page being written. Tables pair a template text with its expected output for one
 * note; the exporter supplies the host, and without an exporter the codes write nothing.
 */
#include <gtest/gtest.h>

#include "export/codes/SiteWorld.h"

namespace {
class AddressCodesTest : public testing::Test, public SiteWorld {};

// A name that finds no note falls back to the page's own note, so Nowhere gives Team's path. Home
// lies at the top, so its directory is empty.
TEST_F(AddressCodesTest, PathDirectoryAndFileNameTheTargetsPage) {
  ExpectPages(&team, {
                         {"^path^", "Aboutus/Team.html"},
                         {"^directory^", "Aboutus/"},
                         {"^file^", "Team.html"},
                         {"^path(Beta)^", "Projects/Beta.html"},
                         {"^directory(Home)^", ""},
                         {"^file(\"Home\")^", "Home.html"},
                         {"^path(Nowhere)^", "Aboutus/Team.html"},
                     });
}

TEST_F(AddressCodesTest, URLsLeadFromThePageBeingWritten) {
  ExpectPages(&team, {
                         {"^url^", "#"},
                         {"^url(Home)^", "../Home.html"},
                         {"^url(Beta)^", "../Projects/Beta.html"},
                         {"^include(Beta,Here)^", "#|../Projects/Beta.html"},
                         {"^host^", "http://"},
                         {"^if(^host^)^T^else^F^endif^", "T"},
                     });
  // With only the bare scheme as host, URLs are relative. A full host is put before the path from
  // the top instead, and an empty one makes the condition false.
  exporter.host = "https://site.org/";
  EXPECT_EQ(Page("^url(Beta)^", &team), "https://site.org/Projects/Beta.html");
  exporter.host.clear();
  EXPECT_EQ(Page("^if(^host^)^T^else^F^endif^", &team), "F");
}

// The outline is walked parent first, so Alpha's previous page is Projects although it has no
// previous sibling. Naming Home in nexturl changes nothing here.
TEST_F(AddressCodesTest, NeighbourURLsFollowTheOutlineAndFallBackToThePageItself) {
  ExpectPages(&alpha, {
                          {"^nexturl^", "../Projects/Beta.html"},
                          {"^nexturl(Home)^", "../Projects/Beta.html"},
                          {"^previousurl^", "../Projects.html"},
                          {"^parenturl^", "../Projects.html"},
                          {"^childurl^", "#"},
                          {"^nextsibling^", "../Projects/Beta.html"},
                          {"^prevsibling^", "#"},
                          {"^previoussibling^", "#"},
                          {"^coverurl^", "../Home.html"},
                      });
  EXPECT_EQ(Page("^childurl^", &about), "Aboutus/Team.html");
  EXPECT_EQ(Page("^nexturl^", &bed), "#") << "the last note has no next page";
}

TEST_F(AddressCodesTest, WithoutAnExporterAddressesAreEmpty) {
  for (const char* text : {"^path^", "^directory^", "^file^", "^url^", "^host^", "^nexturl^"}) {
    ExportTemplate page(text, nullptr, nullptr);
    std::ostringstream out;
    page.Export(out, &team, &team, nullptr);
    EXPECT_EQ(out.str(), "") << text;
  }
}
}  // namespace
