/*
 * Checks the codes that write links as HTML anchors: lists of a note's links by kind and
 * direction, a single link, and lists that follow the outline. Pages come from SiteWorld, whose
 * exporter builds file names from the outline, so a page in Projects reaches its neighbour through
 * "../Projects/". The expected strings are exact, down to the blanks between attributes.
 * Conditions go through Truth and ask whether a list would have entries.
 */
#include <gtest/gtest.h>

#include "export/codes/SiteWorld.h"
#include "language/parser/ActionErrors.h"

namespace {
class LinkListCodesTest : public testing::Test, public SiteWorld {};

constexpr const char* kToBeta =
    "<a href=\"../Projects/Beta.html\" class=\"hot\"  title=\"Say &quot;hi&quot;\" "
    "target=\"_blank\">Beta</a>";
constexpr const char* kToGamma = "<a href=\"../Projects/Gamma.html\">Gamma</a>";

TEST_F(LinkListCodesTest, LinkListsWriteEachKindOfLinkAsAnAnchor) {
  const std::string toBeta = kToBeta;
  const std::string toGamma = kToGamma;
  // Without arguments the list takes ul and li markup; otherwise the four arguments are list
  // start, item start, item end and list end, as "[,<,>,]" shows. Gamma's "prototype" link to
  // Alpha is missing from both inbound lists, and Team appears once although two of its words link
  // to Alpha.
  ExpectPages(&alpha,
              {
                  {"^basiclinks^", "<ul><li>" + toBeta + "</li><li>" + toGamma + "</li></ul>"},
                  {"^outboundlinks(,,,)^", toBeta + toGamma},
                  {"^outboundbasiclinks([,<,>,])^", "[<" + toBeta + "><" + toGamma + ">]"},
                  {"^inboundlinks(,,,)^", "<a href=\"../Projects/Beta.html\">Beta</a>"},
                  {"^inboundbasiclinks(,,,)^", "<a href=\"../Projects/Beta.html\">Beta</a>"},
                  {"^inboundtextlinks(,,,)^",
                   "<a href=\"../Home.html\">Home</a><a href=\"../Aboutus/Team.html\">Team</a>"},
                  {"^outboundweblinks(,,,)^",
                   "<a href=\"https://example.org/a?b=&quot;c&quot;\">Alpha</a>"},
              });
  EXPECT_EQ(Page("^outboundtextlinks(,,,)^", &home), "<a href=\"Projects/Alpha.html\">Alpha</a>");
  EXPECT_EQ(Page("^basiclinks(,,,)^", &home), "");
  EXPECT_EQ(Page("^basiclinks^", &home), "") << "no links: not even the list markup";
}

TEST_F(LinkListCodesTest, ATypePatternIsSearchedForInTheLinkType) {
  const std::string toBeta = kToBeta;
  const std::string toGamma = kToGamma;
  // The fifth argument is a regular expression that may match part of the type, so "resp" finds
  // "response". One that cannot be compiled, such as "resp[", filters nothing and both links stay.
  // A link without a type is found as "untitled".
  ExpectPages(&alpha,
              {
                  {"^basiclinks(,,,,resp)^", toBeta},
                  {"^basiclinks(,,,,\"agree\")^", toGamma},
                  {"^basiclinks(,,,,*)^", toBeta + toGamma},
                  {"^basiclinks(,,,,resp[)^", toBeta + toGamma},
                  {"^basiclinks(,,,,nothing)^", ""},
                  {"^inboundlinks(,,,,untitled)^", "<a href=\"../Projects/Beta.html\">Beta</a>"},
                  {"^inboundtextlinks(,,,,corr)^", "<a href=\"../Home.html\">Home</a>"},
              });
}

TEST_F(LinkListCodesTest, ATypePatternTheEngineGivesUpOnMatchesNothingAndIsReported) {
  std::vector<std::string> reports;
  // The listener holds a reference to the local reports, so the previous one has to go back before
  // this test returns.
  ActionErrors::Listener previous =
      ActionErrors::Install([&reports](const std::string& message) { reports.push_back(message); });
  // The nested repetitions make the search too costly to finish. The list comes out empty, yet the
  // rest of the page is still written.
  EXPECT_EQ(Page("[^basiclinks(,,,,(.*.*.*.*.*.*)*z)^]^title^", &alpha), "[]Alpha");
  EXPECT_EQ(Truth("^inboundlinks(,,,,(.*.*.*.*.*.*)*z)^", &alpha), "F");
  // Restored ahead of the ASSERT below, which leaves the function when it fails.
  ActionErrors::Install(std::move(previous));
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports.front().find("regular expression search failed: "), std::string::npos)
      << reports.front();
}

TEST_F(LinkListCodesTest, ItemTextsSeeTheLinkBeingListedAsSourceAndDestination) {
  // The item start is itself a template, expanded once per link with source and destination bound
  // to that link's ends. After the list the binding is gone: title(source) gives the page's own
  // note, Alpha.
  EXPECT_EQ(
      Page("^inboundtextlinks(,\"^title(source)^>^title(destination)^:\",;,)^|^title(source)^",
           &alpha),
      "Home>Alpha:<a href=\"../Home.html\">Home</a>;"
      "Team>Alpha:<a href=\"../Aboutus/Team.html\">Team</a>;|Alpha");
}

TEST_F(LinkListCodesTest, LinkListConditionsAskWhetherThereAreLinks) {
  EXPECT_EQ(Truth("^basiclinks^", &alpha), "T");
  EXPECT_EQ(Truth("^basiclinks^", &home), "F");
  EXPECT_EQ(Truth("^inboundtextlinks^", &alpha), "T");
  EXPECT_EQ(Truth("^outboundweblinks^", &beta), "F");
}

TEST_F(LinkListCodesTest, LinkToWritesOneAnchor) {
  // An unknown note gives a link to the page itself, "#" with its own title, while an empty
  // argument writes nothing. The link text may hold codes, and its ampersand is escaped.
  ExpectPages(&alpha, {
                          {"^linkto(Beta)^", "<a href=\"../Projects/Beta.html\" >Beta</a>"},
                          {"^linkto(Beta,the next one,cls)^",
                           "<a href=\"../Projects/Beta.html\"  class=\"cls\" >the next one</a>"},
                          {"^linkto(Beta,\"^title(Gamma)^\")^",
                           "<a href=\"../Projects/Beta.html\" >Gamma</a>"},
                          {"^linkto(Beta,R&D)^", "<a href=\"../Projects/Beta.html\" >R&amp;D</a>"},
                          {"^linkto(NoSuchNote)^", "<a href=\"#\" >Alpha</a>"},
                          {"^linkto()^", ""},
                      });
}

TEST_F(LinkListCodesTest, AncestorsRunFromTheTopLevelDownToTheParent) {
  Node& inner = document.Note("Inner");
  // Inner lies in the folder Projects/Hidden/, so its page climbs two levels to reach
  // Projects.html.
  EXPECT_EQ(Page("^ancestors^", &inner),
            "<ul><li><a href=\"../../Projects.html\">Projects</a></li></ul>")
      << "Hidden is not exported";
  // Unlike basiclinks, an empty ancestor list keeps its markup, although the condition is false.
  EXPECT_EQ(Page("^ancestors^", &home), "<ul></ul>");
  EXPECT_EQ(Truth("^ancestors^", &home), "F");
  EXPECT_EQ(Truth("^ancestors^", &team), "T");
  exporter.childLinks = false;
  EXPECT_EQ(Truth("^ancestors^", &team), "F");
}

TEST_F(LinkListCodesTest, SiblingsListTheParentsChildrenWithTheNoteUnlinked) {
  ExpectPages(&team,
              {
                  {"^siblings^",
                   "<ul><li>Team</li><li><a href=\"../Aboutus/History.html\">History</a></li>"
                   "<li><a href=\"../Aboutus/Alpha.html\">Alpha</a></li></ul>"},
                  {"^siblings(,\"^title^:\",;,)^",
                   "Team:Team;History:<a href=\"../Aboutus/History.html\">History</a>;"
                   "Alpha:<a href=\"../Aboutus/Alpha.html\">Alpha</a>;"},
              });
  // The alias's page lies in the Aboutus folder like its siblings, and its own entry, "Alpha", is
  // the one left without a link.
  EXPECT_EQ(
      Page("^siblings(,,,)^", &alias),
      "<a href=\"../Aboutus/Team.html\">Team</a><a href=\"../Aboutus/History.html\">History</a>"
      "Alpha")
      << "an alias is the note it stands for";
  EXPECT_EQ(Truth("^siblings^", &home), "T");
  // Delta is an only child, and the note itself does not count as a sibling here.
  EXPECT_EQ(Truth("^siblings^", &delta), "F");
}

TEST_F(LinkListCodesTest, ChildLinksListTheExportedChildren) {
  const std::string anchors =
      "<a href=\"Aboutus/Team.html\">Team</a><a href=\"Aboutus/History.html\">History</a>"
      "<a href=\"Aboutus/Alpha.html\">Alpha</a>";
  EXPECT_EQ(Page("^childlinks(,,,)^", &about), anchors);
  // The list markup comes from the note's own attributes when the code has no arguments. The item
  // end follows the last entry too, which leaves a trailing ", ".
  about.Set("HTMLListStart", "");
  about.Set("HTMLListEnd", "");
  about.Set("HTMLListItemStart", "");
  about.Set("HTMLListItemEnd", ", ");
  EXPECT_EQ(Page("^childlinks^", &about),
            "<a href=\"Aboutus/Team.html\">Team</a>, <a href=\"Aboutus/History.html\">History</a>, "
            "<a href=\"Aboutus/Alpha.html\">Alpha</a>, ");
  EXPECT_EQ(Page("^childlinks^", &beta), "");
  EXPECT_EQ(Truth("^childlinks^", &about), "T");
  // The condition looks at the children: Hidden is not exported itself but its child Inner is.
  EXPECT_EQ(Truth("^childlinks^", &hidden), "T");
  EXPECT_EQ(Truth("^childlinks^", &beta), "F");
  // The exporter's switch turns off both the list and the condition, whatever children there are.
  exporter.childLinks = false;
  EXPECT_EQ(Page("^childlinks^", &about), "");
  EXPECT_EQ(Truth("^childlinks^", &about), "F");
}
}  // namespace
