/*
 * Feeds the note text pane presses, key strokes, idle events and input method events, then reads
 * back what its viewer heard and what the text, the note, the cursor and the engine's marks have
 * become. Each test puts its text into alpha and lays the pane out again before touching it. Links
 * added straight to the model reach the pane through UpdateLinks, and edits made in the pane reach
 * alpha through InscribeInto, so both calls come before the checks that depend on them. Mouse
 * movement and release are scripted before the press is delivered, because the pane tracks the
 * mouse inside that call.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "framework/InputMethodEvents.h"
#include "framework/PaintCounter.h"
#include "framework/commanders/Commands.h"
#include "framework/text/TextEngine.h"
#include "model/content/Picture.h"
#include "model/records/QnsLink.h"
#include "support/PictureBytes.h"
#include "support/ScriptedMouse.h"
#include "views/text/NoteTextPaneTest.h"
#include "views/text/TextPaneLinks.h"

namespace {

class NoteTextPaneInteractionTest : public NoteTextPaneTest {
 protected:
  // A press at the local point of the pane, released where it was pressed.
  void ClickAt(SPoint local, std::uint16_t modifiers = 0, std::uint32_t at = 0) {
    // The scripted mouse works in port coordinates while callers think in the pane's own, so the
    // event carries both forms of the one point.
    SPoint port = local;
    pane->LocalToPortPoint(port);
    // The single scripted state has the button already up, so tracking ends at once without any
    // movement.
    mouse.Mouse().Script({{port, false}});
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.modifiers = modifiers;
    event.record.desktopWhen = at;
    event.wherePort = port;
    event.whereLocal = local;
    pane->ClickSelf(event);
  }
  // Two presses at the local point within the double-click time, a while
  // after any click before.
  void DoubleClickAt(SPoint local) {
    // Both presses of a pair share one time stamp: the first pair gets 600, the next 1200. The gap
    // keeps the first press of a pair from joining the click before it.
    when += 600;
    ClickAt(local, 0, when);
    ClickAt(local, 0, when);
  }
  // A point inside the character at the offset.
  SPoint Inside(std::int32_t offset) {
    // The position is the character's leading edge, so a small step right and down avoids landing
    // on the boundary with its neighbour.
    const SPoint at = pane->GetPosition(offset);
    return SPoint(at.h + 2, at.v + 4);
  }

  // Stays installed for the whole test, so direct calls such as ChooseLink can be scripted as well
  // as those made through ClickAt.
  ScriptedMouseScope mouse;
  std::uint32_t when = 0;
};

TEST_F(NoteTextPaneInteractionTest, AUserTypesStylesLinksAndSpellChecksANoteAndTheNoteHoldsIt) {
  alpha->SetText("");
  pane->Layout(alpha);
  pane->SetCheckAsYouType(true);
  Type(U"Meet Bob at the libary");

  pane->SetTextSelection(0, 4);
  TextStyleRecord bold;
  bold.face = 1;
  pane->AESetStyle(TextStyleMode::kFace, bold, true);
  pane->SetTextSelection(5, 8);
  // Offset 5 with length 3 covers "Bob", the same range as the selection. The rectangle of -1s is
  // the form the fixture's text links use too.
  LinkRecord record(alpha, 5, 3, SRect(-1, -1, -1, -1));
  record.dest = beta;
  pane->CreateLink(record);
  pane->SetTextSelection(22, 22);
  Type(U"!");

  // "libary" occupies offsets 16 to 22, end excluded, so the exclamation mark typed at 22 must
  // stay outside the run. The correctly spelled words add no runs.
  ASSERT_EQ(pane->GetSpellingRuns().Runs().size(), 1u);
  EXPECT_EQ(pane->GetSpellingRuns().Runs()[0].start, 16);
  EXPECT_EQ(pane->GetSpellingRuns().Runs()[0].end, 22);

  ASSERT_TRUE(pane->InscribeInto(alpha));
  const Content& content = alpha->GetContent();
  EXPECT_EQ(content.GetText(), "Meet Bob at the libary!");
  // A style run lasts until the next one starts: bold covers 0 to 4 and plain text the rest.
  // Neither the link nor the later typing may split the plain run.
  ASSERT_EQ(content.GetStyleCount(), 2);
  EXPECT_TRUE(content.GetStyle(0).Bold());
  EXPECT_EQ(content.GetStyle(1).Start(), 4);
  EXPECT_FALSE(content.GetStyle(1).Bold());
  const LinkBundle links = alpha->OutboundLinks();
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->DestNode(), beta);
  EXPECT_EQ(links[0]->AnchorText(), "Bob");

  const QImage image = Render();
  image.save("/tmp/lorrimond-note-text-pane.png");
  // Counts dark pixels in the strip at the top left where the first line falls. The limit is only
  // a floor, since the exact number depends on the font.
  int dark = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 300; ++x) dark += image.pixelColor(x, y).lightness() < 100;
  EXPECT_GT(dark, 50) << "the text is drawn";
}

TEST_F(NoteTextPaneInteractionTest, FollowingALinkDependsOnTheKeysAndWhetherThePaneIsEditable) {
  alpha->SetText("Go to Paris now");
  pane->Layout(alpha);
  // "Paris" starts at offset 6 and is 5 long, so offset 8 below is inside the link and offset 1 is
  // in the unlinked "Go".
  TextLink(6, 5, beta);
  pane->UpdateLinks();

  // An editable pane places the insertion point.
  viewer->heard.clear();
  ClickAt(Inside(8));
  EXPECT_TRUE(viewer->heard.empty());

  // A read-only pane follows the link, or names the word clicked.
  pane->BeEditable(false);
  ClickAt(Inside(8));
  ClickAt(Inside(1));
  // The link message carries the offset clicked, 8, not the link's start at 6; the word message
  // carries the word itself.
  EXPECT_EQ(viewer->heard, (std::vector<std::string>{"1000 8", "1001 Go"}));

  // Command-click in a read-only pane is an ordinary click.
  viewer->heard.clear();
  ClickAt(Inside(8), EventRecord::kCommandKey);
  EXPECT_TRUE(viewer->heard.empty());

  // A link released outside is not followed.
  viewer->heard.clear();
  // This point is far from the first line, so a press inside the link ends outside it. ChooseLink
  // is called directly to exercise the tracking alone.
  SPoint away(390, 290);
  pane->LocalToPortPoint(away);
  mouse.Mouse().Script({{away, false}});
  pane->ChooseLink(Inside(8));
  EXPECT_TRUE(viewer->heard.empty());
}

TEST_F(NoteTextPaneInteractionTest, HoldingCommandAndOptionFramesLinksAndClicksFollowThem) {
  alpha->SetText("Go to Paris now");
  pane->Layout(alpha);
  TextLink(6, 5, beta);
  pane->UpdateLinks();
  LCommander::SwitchTarget(pane);

  // The pane learns of held keys from idle events. The clicks below carry no modifiers, so it is
  // the frames already shown that make them follow the link, even though the pane is editable.
  EventRecord held = EventRecord::Null();
  held.modifiers = EventRecord::kCommandKey | EventRecord::kOptionKey;
  pane->SpendTime(held);
  EXPECT_TRUE(pane->FramesShown());
  viewer->heard.clear();
  ClickAt(Inside(7));
  EXPECT_EQ(viewer->heard, std::vector<std::string>{"1000 7"});

  // One idle event without the keys takes the frames away, and the same click goes back to placing
  // the insertion point.
  pane->SpendTime(EventRecord::Null());
  EXPECT_FALSE(pane->FramesShown());
  viewer->heard.clear();
  ClickAt(Inside(7));
  EXPECT_TRUE(viewer->heard.empty());
}

// A click on either half of a picture is a click on the picture, not on the
// text past it: the link over the picture is followed from both.
TEST_F(NoteTextPaneInteractionTest, AClickAnywhereOnAPictureFollowsTheLinkOverIt) {
  alpha->SetText("Gate");
  alpha->GetContent().AddPicture(0, SRect(0, 0, 80, 60), Picture(picture_bytes::PNG()), false);
  pane->Layout(alpha);
  ASSERT_EQ(pane->GetWEHandle()->FindNextObject(0), 0);
  const SRect picture = pane->GetWEHandle()->GetObjectFrame(0);
  // The picture stands at character 0, so the link covers one character. It also has a real
  // rectangle, as wide as the picture's frame, and following it sends msg_FollowLink rather than
  // the text link message with an offset.
  LinkRecord record(alpha, 0, 1, SRect(picture.Left(), 0, picture.Right(), picture.Height()));
  record.dest = beta;
  model->Links()->Add(std::make_unique<QnsLink>(record));
  pane->UpdateLinks();
  LCommander::SwitchTarget(pane);
  EventRecord held = EventRecord::Null();
  held.modifiers = EventRecord::kCommandKey | EventRecord::kOptionKey;
  pane->SpendTime(held);
  // In a frame 80 wide these points are 10 and 70 from its left edge. At 70 the nearest character
  // boundary is the one after the picture, so rounding to it would give offset 1 and miss the
  // link.
  for (const std::int32_t h : {picture.Left() + 10, picture.Right() - 10}) {
    EXPECT_EQ(pane->TextOffset(SPoint(h, picture.Center().v)), 0) << h;
    viewer->heard.clear();
    ClickAt(SPoint(h, picture.Center().v));
    EXPECT_EQ(viewer->heard, std::vector<std::string>{std::to_string(msg_FollowLink)}) << h;
  }
}

TEST_F(NoteTextPaneInteractionTest, TheCursorTellsTextLinksURLsAndTheGrabberHandApart) {
  alpha->SetText("see http://example.org or Paris");
  pane->Layout(alpha);
  TextLink(26, 5, beta);
  pane->UpdateLinks();
  // Sends the pane a mouse position with the given keys held and returns the cursor it chose.
  // Offset 1 is in plain text, 8 in the URL and 27 in "Paris"; the URL needs no link record to get
  // the link cursor.
  const auto cursorAt = [&](std::int32_t offset, std::uint16_t modifiers) {
    SPoint port = Inside(offset);
    pane->LocalToPortPoint(port);
    EventRecord event = EventRecord::Null();
    event.modifiers = modifiers;
    pane->AdjustMouseSelf(port, event);
    return pane->Cursor();
  };
  EXPECT_EQ(cursorAt(1, 0), QnsWTextView::kTextCursor);
  EXPECT_EQ(cursorAt(1, EventRecord::kOptionKey), QnsWTextView::kOpenHandCursor);
  pane->BeEditable(false);
  EXPECT_EQ(cursorAt(1, 0), QnsWTextView::kArrowCursor);
  EXPECT_EQ(cursorAt(8, 0), QnsWTextView::kLinkCursor);
  EXPECT_EQ(cursorAt(27, 0), QnsWTextView::kLinkCursor);
}

// A double click selects the whole word it lands on, a number as much as a
// word of letters, on the left or the right half of any of its characters;
// Bold then makes the whole number bold.
TEST_F(NoteTextPaneInteractionTest, ADoubleClickSelectsTheWholeWordAnywhereOnIt) {
  alpha->SetText("Order 120 units, today.");
  pane->Layout(alpha);
  LCommander::SwitchTarget(pane);
  // Ends are exclusive, so the comma at 15 and the full stop at 22 belong to no word.
  const std::vector<std::pair<std::int32_t, std::int32_t>> words = {{0, 5}, {6, 9}, {10, 15}, {17, 22}};
  for (const auto& [start, end] : words) {
    for (std::int32_t offset = start; offset < end; ++offset) {
      const std::int32_t left = pane->GetPosition(offset).h;
      const std::int32_t right = pane->GetPosition(offset + 1).h;
      // One unit inside each edge tries both halves of the character. The right half of the last
      // one matters most: on the "0" of "120", rounding to the nearest boundary gives 9, already
      // past the word.
      for (const std::int32_t h : {left + 1, right - 1}) {
        DoubleClickAt(SPoint(h, pane->GetPosition(offset).v + 4));
        std::int32_t from = -1, to = -1;
        pane->GetTextSelection(from, to);
        EXPECT_EQ(std::pair(from, to), std::pair(start, end)) << "offset " << offset << " at " << h;
      }
    }
  }

  // Just left of offset 8 is the right half of the "2", so the press lands in the middle of the
  // number and must select 6 to 9.
  DoubleClickAt(SPoint(pane->GetPosition(8).h - 1, pane->GetPosition(8).v + 4));
  TextStyleRecord bold;
  bold.face = 1;
  pane->AESetStyle(TextStyleMode::kFace, bold, true);
  ASSERT_TRUE(pane->InscribeInto(alpha));
  const Content& content = alpha->GetContent();
  // Bold on 6 to 9 cuts the text into three runs: plain from 0, bold from 6, plain again from 9.
  ASSERT_EQ(content.GetStyleCount(), 3);
  EXPECT_EQ(content.GetStyle(1).Start(), 6);
  EXPECT_TRUE(content.GetStyle(1).Bold());
  EXPECT_EQ(content.GetStyle(2).Start(), 9);
  EXPECT_FALSE(content.GetStyle(2).Bold());
}

TEST_F(NoteTextPaneInteractionTest, OptionDraggingScrollsTheTextUnderTheHand) {
  std::string text;
  // Enough lines to overflow the pane many times, so the end of the text cannot limit the scroll.
  for (int i = 0; i < 200; ++i) text += "line " + std::to_string(i) + "\r";
  alpha->SetText(text);
  pane->Layout(alpha);
  for (const bool editable : {true, false}) {
    pane->BeEditable(editable);
    // Without this the second pass would start from the 80 the first one left behind.
    pane->ScrollImageTo(0, 0, false);
    SPoint start(50, 200), port = start;
    pane->LocalToPortPoint(port);
    // Positions are absolute, not steps: the hand goes 30 and then 80 above the press, so the
    // scroll ends at 80 and not 110.
    mouse.Mouse().Script({{SPoint(port.h, port.v - 30)},
                          {SPoint(port.h, port.v - 80)},
                          {SPoint(port.h, port.v - 80), false}});
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.modifiers = EventRecord::kOptionKey;
    event.wherePort = port;
    event.whereLocal = start;
    pane->ClickSelf(event);
    EXPECT_EQ(pane->GetScrollPosition().v, 80) << editable;
    EXPECT_EQ(pane->Cursor(), QnsWTextView::kGrabbingHandCursor);
  }
}

// The marks of one kind the pane's engine holds, as (start, end) pairs.
std::vector<std::pair<std::int32_t, std::int32_t>> Marks(QnsWTextView* pane, std::int16_t style) {
  // Keeps the engine's own order, which the comparisons below rely on.
  std::vector<std::pair<std::int32_t, std::int32_t>> marks;
  for (const TextMark& mark : pane->GetWEHandle()->GetMarks())
    if (mark.style == style) marks.emplace_back(mark.start, mark.end);
  return marks;
}

TEST_F(NoteTextPaneInteractionTest, MisspelledAndFoundWordsAreDrawnWithoutAskingForMoreDrawing) {
  alpha->SetText("Meet Bob at the libary by the door");
  pane->Layout(alpha);
  pane->SetCheckAsYouType(true);
  ASSERT_TRUE(pane->Find("the", false, true));
  viewer->Show();
  PaintCounter paints(pane->GetWidget());
  // The first settling lets pending paints finish and gives the baseline. If painting set marks in
  // a way that requested another paint, the count would rise during the second.
  PaintCounter::Settle();
  ASSERT_GT(paints.Count(), 0) << "the pane is drawn";
  const int drawn = paints.Count();
  PaintCounter::Settle();
  EXPECT_EQ(paints.Count(), drawn) << "drawing asked for more drawing";

  using Spans = std::vector<std::pair<std::int32_t, std::int32_t>>;
  EXPECT_EQ(Marks(pane, TextEngine::kSpellingMark), (Spans{{16, 22}}));
  EXPECT_EQ(Marks(pane, TextEngine::kSearchMark), (Spans{{12, 15}, {26, 29}}));
  // A hit typed later shows at once.
  pane->SetTextSelection(0, 0);
  Type(U"the ");
  // Four characters typed at the start move the hits from 12 and 26 to 16 and 30 and add one at 0.
  // The marks are read before events settle, so typing itself must have updated them.
  EXPECT_EQ(Marks(pane, TextEngine::kSearchMark), (Spans{{0, 3}, {16, 19}, {30, 33}}));
  PaintCounter::Settle();
  const int typed = paints.Count();
  PaintCounter::Settle();
  EXPECT_EQ(paints.Count(), typed);
}

// What a person types through an input method (a dead key, then a CJK word
// picked from its candidates) reaches the note's text, and undoes as typing.
TEST_F(NoteTextPaneInteractionTest, TextComposedThroughAnInputMethodReachesTheNoteAndUndoes) {
  alpha->SetText("Caf");
  pane->Layout(alpha);
  viewer->Show();
  LCommander::SwitchTarget(pane);
  pane->SetTextSelection(3, 3);
  QWidget* widget = pane->GetWidget();
  EXPECT_TRUE(widget->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_TRUE(AskInputMethodQuery(widget, Qt::ImEnabled).toBool());
  // Input methods place their candidate window by this rectangle, so it has to lie within the
  // widget's own coordinates.
  const QRect caret = AskInputMethodQuery(widget, Qt::ImCursorRectangle).toRect();
  EXPECT_TRUE(widget->rect().contains(caret.topLeft())) << caret.x() << "," << caret.y();
  EXPECT_EQ(AskInputMethodQuery(widget, Qt::ImSurroundingText).toString(), QStringLiteral("Caf"));

  // Composed text is provisional: it opens an inline session but stays out of Text() until it is
  // committed.
  SendInputMethodEvent(widget, Composing(QStringLiteral("\u00B4")));
  EXPECT_TRUE(pane->InlineSession());
  EXPECT_EQ(pane->Text(), "Caf");
  SendInputMethodEvent(widget, Committing(QStringLiteral("\u00E9")));
  // An ordinary key between two commits, so the undo below has to join both routes into one piece
  // of typing.
  Type(U" ");
  SendInputMethodEvent(widget, Composing(QStringLiteral("\u304B\u3093")));
  // A second composition replaces the first, so the kana never reach the text.
  SendInputMethodEvent(widget, Composing(QStringLiteral("\u6F22\u5B57")));
  EXPECT_EQ(pane->Text(), "Caf\u00E9 ");
  SendInputMethodEvent(widget, Committing(QStringLiteral("\u6F22\u5B57")));
  EXPECT_FALSE(pane->InlineSession());
  EXPECT_EQ(pane->Text(), "Caf\u00E9 \u6F22\u5B57");
  ASSERT_TRUE(pane->InscribeInto(alpha));
  EXPECT_EQ(alpha->GetContent().GetText(), "Caf\u00E9 \u6F22\u5B57");

  // A single undo removes the accented letter, the space and both ideographs, back to the text
  // that was laid out.
  pane->ObeyCommand(cmd_Undo, nullptr);
  EXPECT_EQ(pane->Text(), "Caf");

  // A pane the user may not edit takes nothing from the method.
  pane->BeEditable(false);
  EXPECT_FALSE(AskInputMethodQuery(widget, Qt::ImEnabled).toBool());
  // Sent although the query answers no, to show that the pane itself also refuses the text.
  SendInputMethodEvent(widget, Committing(QStringLiteral("\u00E9")));
  EXPECT_EQ(pane->Text(), "Caf");
}

}  // namespace
