/*
 * Checks which of a note's links are gathered and found by character offset, and the geometry of
 * the handles around a graphic link's rectangle. The fixture points a stub display at the test
 * model and at alpha, and both TextPaneLinks and TextLinkHighlighter work through that display.
 * Links go into the model first, and UpdateLinks then gathers those of the note it is given. The
 * highlighter needs no gathering: it is handed a link or a rectangle directly.
 */
#include "views/text/TextPaneLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/records/QnsLink.h"
#include "views/TextPolicy.h"
#include "views/ViewsTest.h"
#include "views/text/StubTextDisplay.h"
#include "views/text/TextLinkHighlighter.h"

namespace {

class TextPaneLinksTest : public ViewsTest {
 protected:
  TextPaneLinksTest() {
    display.document = model;
    display.viewing = alpha;
  }
  // A link made without a frame gets -1 on all four sides and serves as a text or plain link; a
  // real rectangle makes it a graphic one. The model owns the result, so the returned pointer is
  // good only until the link is deleted.
  Link* MakeLink(Node* from, Node* to, std::int32_t start, std::int32_t length,
                 SRect frame = SRect(-1, -1, -1, -1)) {
    LinkRecord record(from, start, length, frame);
    record.dest = to;
    // The earlier product's links are the ones with pictures' rectangles.
    return model->Links()->Add(std::make_unique<QnsLink>(record));
  }

  // Declared before links, which holds its address, so it is built first and destroyed last.
  StubTextDisplay display{std::u16string(60, u'x')};
  TextPaneLinks links{&display};
};

TEST_F(TextPaneLinksTest, TheNotesTextAndGraphicLinksAreGatheredAndFoundByOffset) {
  Link* toBeta = MakeLink(alpha, beta, 10, 5);
  Link* toTask = MakeLink(alpha, task, 20, 3);
  Link* graphic = MakeLink(alpha, task, 30, 1, SRect(0, 0, 20, 20));
  MakeLink(alpha, beta, -1, 0);      // a plain link
  MakeLink(beta, alpha, 10, 5);      // another note's
  // Having task in this set is what makes the last member of the second span true while the first
  // span's stays false.
  display.read.insert(task);

  links.UpdateLinks(alpha);
  const LinkBundle gathered = links.GetLinks();
  ASSERT_EQ(gathered.size(), 3u);
  EXPECT_EQ(gathered[0], toBeta);
  EXPECT_EQ(gathered[2], graphic);

  const std::vector<TextSpan> spans = links.TextLinkSpans();
  ASSERT_GE(spans.size(), 2u);
  EXPECT_EQ(spans[0], TextSpan(10, 5, false));
  EXPECT_EQ(spans[1], TextSpan(20, 3, true));

  // The offset just past a link still finds it: the link at 10 with length 5 answers at 15 but not
  // at 16. The graphic link at 30 is not found by a text search.
  const struct {
    std::int32_t offset;
    Link* found;
  } cases[] = {{9, nullptr}, {10, toBeta}, {15, toBeta}, {16, nullptr},
               {21, toTask}, {30, nullptr}, {31, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(links.FindTextLinkAt(c.offset), c.found) << c.offset;

  // The link is deleted without another UpdateLinks, so the lookup must not return the pointer
  // gathered earlier.
  model->Links()->Delete(toBeta);
  EXPECT_EQ(links.FindTextLinkAt(12), nullptr);
}

TEST_F(TextPaneLinksTest, AGraphicLinksHandlesAreFoundAroundItsRectangle) {
  // One picture character at 0 drawn from (20, 40) to (60, 80).
  Link* graphic = MakeLink(alpha, beta, 0, 1, SRect(20, 40, 60, 80));
  links.UpdateLinks(alpha);
  const TextLinkHighlighter highlighter(&display);
  // Handles run clockwise from 1 at the top left, with corners odd and edge middles even.
  // Elsewhere inside the rectangle gives 0 and outside gives -1. The point (18, 58) lies two off
  // the handle at (20, 60) and still hits it.
  const struct {
    SPoint point;
    int handle;
  } cases[] = {{{20, 40}, 1}, {{40, 40}, 2}, {{60, 40}, 3}, {{60, 60}, 4}, {{60, 80}, 5},
               {{40, 80}, 6}, {{20, 80}, 7}, {{20, 60}, 8}, {{18, 58}, 8}, {{30, 50}, 0},
               {{10, 10}, -1}, {{70, 90}, -1}};
  for (const auto& c : cases) {
    EXPECT_EQ(highlighter.ResizeHandleHitBy(graphic, c.point), c.handle)
        << c.point.h << "," << c.point.v;
  }
  EXPECT_EQ(links.ResizeHandleAt(SPoint(1, 5)).link, nullptr);

  // The same point gave handle 8 above; a display that is not editable offers no handles.
  display.editable = false;
  EXPECT_EQ(highlighter.ResizeHandleHitBy(graphic, SPoint(20, 60)), -1);
}

TEST_F(TextPaneLinksTest, DraggingAHandleMovesOnlyItsEdgesAndTheRectangleStaysUpright) {
  const TextLinkHighlighter highlighter(&display);
  const SRect r(20, 40, 60, 80);
  // An edge handle uses one coordinate only: handle 4 takes 90 across and ignores the 0 down.
  // Pulling the left edge to 70, past the right edge at 60, swaps the two, giving 60 to 70.
  const struct {
    int handle;
    SPoint to;
    SRect moved;
  } cases[] = {{0, {0, 0}, r},
               {1, {10, 30}, SRect(10, 30, 60, 80)},
               {2, {10, 30}, SRect(20, 30, 60, 80)},
               {4, {90, 0}, SRect(20, 40, 90, 80)},
               {5, {90, 95}, SRect(20, 40, 90, 95)},
               {8, {70, 0}, SRect(60, 40, 70, 80)}};
  for (const auto& c : cases) EXPECT_EQ(highlighter.MoveResizeHandle(r, c.handle, c.to), c.moved);
}

TEST_F(TextPaneLinksTest, AStoredRectangleSurvivesScalingToThePaneAndBack) {
  RecordingView* view = View("text", alpha);
  alpha->Set("LeftMargin", "2");
  alpha->Set("ParagraphSpacing", "6");
  TextPolicy policy(view);
  display.policy = &policy;
  Link* graphic = MakeLink(alpha, beta, 0, 1, SRect(20, 40, 60, 80));
  const TextLinkHighlighter highlighter(&display);

  // The rectangle moves 18 across and 6 down and keeps its size of 40 by 40.
  EXPECT_EQ(highlighter.ScaledGraphicsLinkRect(graphic), SRect(38, 46, 78, 86));
  // Dragging a handle hands back a rectangle of the handles' own kind, and
  // storing it must not shift the link by the margin on every drag.
  for (std::int32_t dy : {0, 25}) {
    const SRect shown = highlighter.ResizeHandleRect(graphic, dy, 0);
    // The handles' rectangle leaves out the 18 across but includes the 6 down and dy. For dy = 25
    // the top is 40 + 6 + 25 = 71, and storing it must take both off again to return to 40.
    EXPECT_EQ(shown, SRect(20, 46 + dy, 60, 86 + dy));
    highlighter.SetGraphicLinkRect(graphic, dy, shown);
    EXPECT_EQ(graphic->GetGraphicRect(), SRect(20, 40, 60, 80)) << dy;
  }
}

}  // namespace
