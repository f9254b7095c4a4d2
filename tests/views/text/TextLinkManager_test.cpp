/*
 * Checks how link anchors follow edits to the text they lie in, and when an emptied link is
 * deleted. Each test adds links to the model, describes an edit as a record of place and signed
 * length, passes it to the manager, then reads the anchors or asks the model whether the link
 * still exists. The edit is never applied to the stub's text, which the manager consults through
 * the display.
 */
#include "views/text/TextLinkManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/records/QnsLink.h"
#include "views/ViewsTest.h"
#include "views/text/StubTextDisplay.h"

namespace {

// The display is declared before the manager because the manager is built with its address;
// reverse destruction then ends the manager first.
class TextLinkManagerTest : public ViewsTest {
 protected:
  // A text link from alpha's text [start, start + length) to beta, anchored in
  // beta's text at [destStart, destStart + destLength) when destStart >= 0.
  Link* TextLink(std::int32_t start, std::int32_t length, std::int32_t destStart = -1,
                 std::int32_t destLength = 0, SRect frame = SRect(-1, -1, -1, -1)) {
    LinkRecord record(alpha, start, length, frame);
    record.dest = beta;
    record.destStart = destStart;
    record.destLength = destLength;
    // The earlier product's links are the ones with pictures' rectangles.
    return model->Links()->Add(std::make_unique<QnsLink>(record));
  }
  // Written as a half-open range, so an emptied link at 10 reads "[10, 10)".
  static std::string Anchor(const Link* link) {
    return "[" + std::to_string(link->GetSourceStart()) + ", " +
           std::to_string(link->GetSourceEnd()) + ")";
  }

  StubTextDisplay display{std::u16string(40, u'x')};
  TextLinkManager manager{model, &display};
};

struct EditCase {
  const char* what;
  // Offset, then characters inserted (positive) or removed (negative), then optionally the single
  // character typed.
  TextModRecord edit;
  const char* anchor;  // of the link at [10, 15) after the edit
};

TEST_F(TextLinkManagerTest, AnEditMovesOrResizesTheAnchorByTheRightAmount) {
  // Text inserted exactly at the start pushes the link along, while text at the end joins it.
  // Removing [8, 12) takes two of the link's five characters and pulls its start back to 8, hence
  // "[8, 11)".
  const EditCase cases[] = {
      {"insert 3 inside", {12, 3}, "[10, 18)"},
      {"insert 3 at the start stays outside", {10, 3}, "[13, 18)"},
      {"insert 3 at the end joins", {15, 3}, "[10, 18)"},
      {"one character at the end joins", {15, 1, u'x'}, "[10, 16)"},
      {"an Option-space at the end ends the link", {15, 1, u'\u00A0'}, "[10, 15)"},
      {"insert after the end", {16, 3}, "[10, 15)"},
      {"insert well before", {2, 5}, "[15, 20)"},
      {"remove [8, 12) over the start", {8, -4}, "[8, 11)"},
      {"remove [12, 20) over the end", {12, -8}, "[10, 12)"},
      {"remove [5, 10) just before", {5, -5}, "[5, 10)"},
      {"remove [15, 17) just after", {15, -2}, "[10, 15)"},
      {"remove [11, 13) inside", {11, -2}, "[10, 13)"},
      {"remove [0, 30) over everything", {0, -30}, "[0, 0)"},
      {"remove [10, 15) exactly", {10, -5}, "[10, 10)"},
  };
  for (const EditCase& c : cases) {
    Link* link = TextLink(10, 5);
    // The final false keeps emptied links, so the anchor can still be read in the cases that leave
    // nothing of it.
    manager.UpdateOutboundLinks(alpha->OutboundLinks(), c.edit, false);
    EXPECT_EQ(Anchor(link), c.anchor) << c.what;
    // Without this, the next case's outbound links would include this one as well.
    model->Links()->Delete(link);
  }
}

TEST_F(TextLinkManagerTest, AnEmptyAnchorAbsorbsWhatIsTypedAtItsPlace) {
  // Start and end coincide at 7, and the end's joining rule wins: the link grows instead of moving
  // to "[10, 10)".
  Link* link = TextLink(7, 0);
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {7, 3}, false);
  EXPECT_EQ(Anchor(link), "[7, 10)");
}

TEST_F(TextLinkManagerTest, AnOptionSpaceAtTheEndIsLeftUncoloured) {
  TextLink(10, 5);
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {15, 1, u'\u00A0'}, false);
  // The first Option-space left the end at 15, so this one at 16 lies beyond the link and records
  // nothing.
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {16, 1, u'\u00A0'}, false);
  EXPECT_EQ(display.uncolored, std::vector<std::int32_t>{15});
}

TEST_F(TextLinkManagerTest, InboundLinksMoveTheirDestinationAnchorOnly) {
  Link* anchored = TextLink(2, 3, 10, 5);
  // A destination start of -1 means no anchor in beta's text, and the edit must leave that marker
  // alone.
  Link* plain = TextLink(2, 3);
  manager.UpdateInboundLinks(beta->InboundLinks(), {12, 3});
  EXPECT_EQ(anchored->GetDestStart(), 10);
  EXPECT_EQ(anchored->GetDestLength(), 8);
  EXPECT_EQ(Anchor(anchored), "[2, 5)");
  EXPECT_EQ(plain->GetDestStart(), -1);
  EXPECT_EQ(plain->GetDestLength(), 0);
}

TEST_F(TextLinkManagerTest, AnEmptiedLinkSurvivesTypingAtItsPlaceAndGoesAtTheNextEditElsewhere) {
  Link* link = TextLink(10, 5);
  // Even with deletion on, the link left at [10, 10) stays because this edit happened at its own
  // place.
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {10, -5}, true);
  EXPECT_TRUE(model->HasLink(link));
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {20, 1, u'x'}, true);
  EXPECT_FALSE(model->HasLink(link));
}

TEST_F(TextLinkManagerTest, EmptyLinksOverPicturesOrKeptByTheCallerStay) {
  // U+FFFC, the object replacement character, marks a picture at offset 4, which spares the empty
  // link there.
  display.text[4] = u'\uFFFC';
  Link* overPicture = TextLink(4, 0);
  Link* elsewhere = TextLink(20, 0);
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {30, 2}, false);
  EXPECT_TRUE(model->HasLink(elsewhere));
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {30, 2}, true);
  EXPECT_TRUE(model->HasLink(overPicture));
  EXPECT_FALSE(model->HasLink(elsewhere));
}

TEST_F(TextLinkManagerTest, AnEmptiedGraphicLinkGoesEvenWhereTheUserTypes) {
  // A real frame makes this a graphic link, so it loses the reprieve a text link gets at the
  // edit's place.
  Link* link = TextLink(10, 1, -1, 0, SRect(0, 0, 20, 20));
  manager.UpdateOutboundLinks(alpha->OutboundLinks(), {10, -1}, true);
  EXPECT_FALSE(model->HasLink(link));
}

}  // namespace
