/*
 * Runs one text pane against notes, keys and menus, and checks both what the pane shows and what
 * it gives back to the note. A typical test fills alpha, calls Layout to load it, edits through
 * Type, Key or a direct call, and uses InscribeInto where the pane's text must be written back to
 * the note. The fixture supplies alpha, beta, pane, viewer and model. Loops reuse alpha, so their
 * cases set its text again first. Reports to the viewer gather in viewer->heard, which is cleared
 * just before the step being measured. Text offsets count UTF-16 units, as the emoji cases show.
 */
#include "views/text/QnsWTextView.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QObject>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/text/RTFReader.h"
#include "model/content/Picture.h"
#include "model/notes/History.h"
#include "support/PictureBytes.h"
#include "support/ScopedInstall.h"
#include "support/StyleRuns.h"
#include "views/FontPanelStyle.h"
#include "views/text/NoteTextPaneTest.h"
#include "views/TextDisplay.h"
#include "views/text/LinkPainter.h"
#include "views/text/TextMenu.h"
#include "views/text/TextPaneLinks.h"

namespace {

using picture_bytes::PNG;
using style_runs::Red;
using style_runs::StyleRun;

// Gives a run as start:font/size/face/colour, so that a mismatch between two lists prints
// something readable. The face goes through int so that a character type would still print as a
// number.
std::string Describe(const StyleElement& run) {
  std::ostringstream out;
  out << run.Start() << ":" << run.Font() << "/" << run.Size() << "/" << int(run.Face()) << "/"
      << PColor::ToString(run.Color().Channels());
  return out.str();
}

// The strings are a copy, so a list taken now stays as it is while the content is rewritten later.
std::vector<std::string> RunsOf(const Content& content) {
  std::vector<std::string> runs;
  for (int i = 0; i < content.GetStyleCount(); ++i) runs.push_back(Describe(content.GetStyle(i)));
  return runs;
}

// The defaulted comparison covers the three members, so two lists are equal only if order,
// position, frame and picture bytes match.
struct PictureAt {
  std::int32_t position;
  SRect frame;
  Bytes data;
  bool operator==(const PictureAt&) const = default;
};

std::vector<PictureAt> PicturesOf(const Content& content) {
  std::vector<PictureAt> pictures;
  for (int i = 0; i < content.CountPictures(); ++i) {
    SRect frame;
    content.GetPictureFrame(i, frame);
    pictures.push_back({content.GetPicturePosition(i), frame, content.GetPicture(i)->Data()});
  }
  return pictures;
}

using QnsWTextViewTest = NoteTextPaneTest;

// One note to send through the pane. Runs count text units without the pictures, while a link
// counts a picture as one unit. In "ab cd" with a picture at 2, the run at 3 starts at the c, and
// the link at 4 covers "cd": its end, 6, is one more than the 5 units of the text.
struct RoundTrip {
  const char* what;
  std::string text;
  std::vector<StyleElement> runs;
  std::vector<PictureAt> pictures;
  std::int32_t linkStart;  // a text link of 2 units there, -1 for none
  double scale;
};

// In the emoji case a is at 0, the emoji takes 1 and 2, the space is at 3, and "bc" starts at 4,
// where the link goes. In the case of combining marks the first e and its accent take 0 and 1, so
// the run at 2 starts at the t, and the link at 5 covers the n with its tilde.
TEST_F(QnsWTextViewTest, ANotesTextRunsPicturesAndLinksComeBackFromThePaneUnchanged) {
  const PColor blue(0, 0, 0xFFFF);
  const RoundTrip cases[] = {
      {"styled runs and tabs",
       "Plain\tbold\tred",
       {StyleRun(0, 1, 12), StyleRun(6, 1, 12, PColor::Black(), 1), StyleRun(11, 1, 18, Red())},
       {},
       6,
       1.0},
      {"an emoji before a run and a link: UTF-16 offsets, not bytes",
       "a\xF0\x9F\x98\x80 bc de",
       {StyleRun(0, 1, 12), StyleRun(3, 1, 14, blue, 2)},
       {},
       4,
       1.0},
      {"combining marks",
       "e\xCC\x81t\xC3\xA9 n\xCC\x83o",
       {StyleRun(0, 1, 12), StyleRun(2, 1, 12, Red(), 4)},
       {},
       5,
       1.0},
      {"a picture between words, runs counted without it",
       "ab cd",
       {StyleRun(0, 1, 12), StyleRun(3, 1, 12, Red())},
       {{2, SRect(0, 0, 20, 10), PNG()}},
       4,
       1.0},
      {"sizes at a magnified view are scaled once",
       "magnified text",
       {StyleRun(0, 1, 13), StyleRun(10, 1, 9, Red())},
       {{3, SRect(0, 0, 40, 20), PNG()}},
       0,
       1.25},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.what);
    viewer->scale = c.scale;
    Content& content = alpha->GetContent();
    content.SetText(c.text);
    content.SetStyle(c.runs);
    content.SetSoup(nullptr, 1.0);
    for (const PictureAt& picture : c.pictures)
      content.AddPicture(picture.position, picture.frame, Picture(picture.data), false);
    Link* link = c.linkStart >= 0 ? TextLink(c.linkStart, 2, beta) : nullptr;
    // Read from the content before the pane touches it, so the comparison is with what SetStyle
    // stored and not with the list passed in.
    const std::vector<std::string> runs = RunsOf(content);

    // Three trips let a small error add up. A size multiplied by 1.25 on the way in but not
    // divided on the way out would go from 13 to about 16, then 20, then 25.
    for (int trip = 0; trip < 3; ++trip) {
      pane->Layout(alpha);
      ASSERT_TRUE(pane->InscribeInto(alpha));
    }
    EXPECT_EQ(alpha->GetContent().GetText(), c.text);
    EXPECT_EQ(RunsOf(alpha->GetContent()), runs);
    EXPECT_EQ(PicturesOf(alpha->GetContent()), c.pictures);
    if (link != nullptr) {
      // The model is asked first, because a trip that dropped the link would leave this pointer
      // dangling.
      ASSERT_TRUE(model->HasLink(link));
      EXPECT_EQ(link->GetSourceStart(), c.linkStart);
      EXPECT_EQ(link->GetSourceLength(), 2);
      // The next case uses the same note, so this link must be gone before its own is made.
      model->Links()->Delete(link);
    }
  }
}

// Keys typed at a caret, and where the link must lie afterwards. Places and lengths are in UTF-16
// units, although the keys are whole code points.
struct Typing {
  const char* what;
  std::int32_t at;
  std::u32string keys;
  std::int32_t start, length;  // of the link first at [6, 11) of "Go to Paris now"
};

// A note that holds RTF shows it styled; once edited it keeps RTF made from
// the edited text, as a note without RTF now does.
TEST_F(QnsWTextViewTest, ANotesRTFShowsStyledAndIsWrittenBackFromTheEditedText) {
  alpha->SetText("Title\ra bold red caf\u00E9");
  // RTF gives font sizes in half points and indents in twentieths of a point, so fs28 is 14 points
  // and li360 is 18. One space after a control word ends that word and is not text, which is why
  // b0 and cf0 have two spaces after them.
  alpha->GetContent().SetRTF(
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Nowhere Sans;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "\\pard\\qc\\li360 \\f0\\fs28 Title\\par\\pard \\fs24 a \\b bold\\b0  \\cf1 red\\cf0  caf\\u233?}");
  pane->Layout(alpha);
  EXPECT_EQ(pane->GetText(), "Title\ra bold red caf\u00E9");
  struct Look {
    std::int32_t at;
    std::uint8_t bold;
    int size;
    std::uint16_t red;
    FourCharCode alignment;
    int left;
  };
  // The title starts at 0 and the second paragraph at 6, after the return at 5. Offset 9 lies
  // within "bold" (8 to 11) and 14 within "red" (13 to 15), each away from the edge of its run.
  for (const Look& look : {Look{0, 0, 14, 0, TextTag::kAlignCenter, 18}, Look{6, 0, 12, 0, TextTag::kAlignLeft, 0},
                           Look{9, 1, 12, 0, TextTag::kAlignLeft, 0}, Look{14, 0, 12, 0xFFFF, TextTag::kAlignLeft, 0}}) {
    SCOPED_TRACE(look.at);
    std::uint8_t bold = 0;
    TextFixed size = 0, left = 0;
    RGBColor color{};
    FourCharCode alignment = 0;
    // The last argument is the size in bytes of the value asked for: 1 for the flag, 6 for the
    // three 16-bit channels of a colour, and 4 for the others. It has to agree with the variable
    // passed.
    pane->GetOneAttribute(look.at, TextTag::kBold, &bold, 1);
    pane->GetOneAttribute(look.at, TextTag::kSize, &size, 4);
    pane->GetOneAttribute(look.at, TextTag::kColor, &color, 6);
    pane->GetOneAttribute(look.at, TextTag::kAlignment, &alignment, 4);
    pane->GetOneAttribute(look.at, TextTag::kLeftIndent, &left, 4);
    EXPECT_EQ(bold, look.bold);
    EXPECT_EQ(size, TextFixedFromInt(look.size));
    EXPECT_EQ(color.red, look.red);
    EXPECT_EQ(alignment, look.alignment);
    EXPECT_EQ(left, TextFixedFromInt(look.left));
  }

  // A character typed at the very end takes the style of the run before it, so the "!" adds no run
  // of its own: the list checked below still ends with the one at 16.
  pane->SetTextSelection(pane->GetTextLength(), pane->GetTextLength());
  Type(U"!");
  ASSERT_TRUE(pane->InscribeInto(alpha));
  EXPECT_EQ(alpha->GetText(), "Title\ra bold red caf\u00E9!");
  ASSERT_TRUE(alpha->GetContent().HasRTF());
  const RTFText back = RTFReader::Read(alpha->GetRTF());
  EXPECT_EQ(back.text, "Title\ra bold red caf\u00E9!");
  std::vector<std::string> faces;
  for (const RTFText::Run& run : back.runs) {
    // Builds strings such as "8 bold 12": the start, the word bold if set, the colour unless it is
    // black, and the size. The return at 5 belongs to the title's run, so the next one starts at
    // 6.
    faces.push_back(std::to_string(run.start) + (run.bold ? " bold" : "") +
                    (run.color != PColor::Black() ? " " + run.color.AsString() : "") + " " +
                    std::to_string(int(run.size)));
  }
  EXPECT_EQ(faces, (std::vector<std::string>{"0 14", "6 12", "8 bold 12", "12 12", "13 #ff0000 12", "16 12"}));
  ASSERT_EQ(back.paragraphs.size(), 2u);
  EXPECT_EQ(back.paragraphs[0].alignment, RTFText::Alignment::kCentre);
  EXPECT_EQ(back.paragraphs[0].leftIndent, 18);
  EXPECT_EQ(back.paragraphs[1].start, 6);
  EXPECT_EQ(back.paragraphs[1].alignment, RTFText::Alignment::kLeft);

  // beta has only plain text, so the RTF it holds after this can only have come from writing the
  // edited pane back.
  beta->SetText("plain");
  pane->Layout(beta);
  Type(U"!");
  ASSERT_TRUE(pane->InscribeInto(beta));
  EXPECT_TRUE(beta->GetContent().HasRTF());
}

// The link covers "Paris", [6, 11). An insertion at or before 6 moves it, one inside or at its end
// lengthens it, and one beyond leaves it. The no-break space is the exception at the end: it stays
// outside, so the length remains 5.
TEST_F(QnsWTextViewTest, TypingAndDeletingMoveALinksAnchorByTheRightAmount) {
  const Typing cases[] = {
      {"a letter before the link", 2, U"x", 7, 5},
      {"an emoji before the link counts two units", 0, U"\U0001F600", 8, 5},
      {"a letter just before its first character stays outside", 6, U"x", 7, 5},
      {"letters typed inside it join it", 8, U"xy", 6, 7},
      {"a letter at its end joins it", 11, U"s", 6, 6},
      {"an Option-space at its end ends it", 11, U"\u00A0", 6, 5},
      {"a backspace before it moves it back", 3, U"\b", 5, 5},
      {"a backspace at its end shortens it", 11, U"\b", 6, 4},
      {"typing after it leaves it", 13, U"abc", 6, 5},
  };
  for (const Typing& c : cases) {
    SCOPED_TRACE(c.what);
    alpha->SetText("Go to Paris now");
    pane->Layout(alpha);
    Link* link = TextLink(6, 5, beta);
    // The link is made after Layout has loaded the note, so the pane takes it in here, before the
    // keys move it.
    pane->UpdateLinks();
    pane->SetTextSelection(c.at, c.at);
    Type(c.keys);
    // Nothing is written back to the note in this loop: the anchor has to follow as the keys are
    // typed.
    EXPECT_EQ(link->GetSourceStart(), c.start);
    EXPECT_EQ(link->GetSourceLength(), c.length);
    model->Links()->Delete(link);
  }
}

TEST_F(QnsWTextViewTest, AnEditIsRecordedForTheLinksAndReportedToTheViewer) {
  alpha->SetText("abc");
  pane->Layout(alpha);
  viewer->heard.clear();
  pane->SetTextSelection(1, 1);
  Key(U'\u00E9');
  // The record holds the place, the change in length and the character typed. Typing at 1 gives a
  // change of 1 and leaves the caret at 2. The backspace then removes the unit at 1, which is
  // recorded as a change of -1 there.
  EXPECT_EQ(pane->LastEdit(), TextModRecord(1, 1, u'\u00E9'));
  EXPECT_EQ(viewer->heard, std::vector<std::string>{"3008"});
  Key(EventRecord::kBackspaceChar);
  EXPECT_EQ(pane->LastEdit(), TextModRecord(1, -1));

  // Settling the anchors is no change of the text.
  viewer->heard.clear();
  pane->ScavengeEmptyLinks(true);
  // A place of -1 with no change replaces the backspace's record, so that the earlier edit is not
  // taken for a new one.
  EXPECT_EQ(pane->LastEdit(), TextModRecord(-1, 0));
  EXPECT_TRUE(viewer->heard.empty());

  // The idle task updates the word count once after edits.
  LCommander::SwitchTarget(pane);
  // This edit leaves a word count due. The first SpendTime does it and the second finds nothing
  // left to do, so the viewer hears of it once.
  Key(U'x');
  viewer->heard.clear();
  pane->SpendTime(EventRecord::Null());
  pane->SpendTime(EventRecord::Null());
  EXPECT_EQ(viewer->heard, std::vector<std::string>{"word count"});
}

// The caret stands between a and b, so the text alone tells whether a key was typed, deleted
// something or was swallowed. Control-B is sent without the Control modifier, so its character
// code alone must be enough. The arrow key changes no text and therefore reports nothing.
TEST_F(QnsWTextViewTest, TheKeyFilterSwallowsWhatTheViewerHandlesAndPassesEditingKeys) {
  struct Case {
    const char* what;
    char32_t key;
    std::uint16_t modifiers;
    const char* text;
    std::vector<std::string> heard;
  } cases[] = {
      {"Option-Tab switches panes", EventRecord::kTabChar, EventRecord::kOptionKey, "ab", {"switch panes"}},
      {"Enter runs the Enter action", EventRecord::kEnterChar, 0, "ab", {"enter"}},
      {"Control-A is swallowed", 1, EventRecord::kControlKey, "ab", {}},
      {"Control-B is swallowed", 2, 0, "ab", {}},
      {"Return is typed", EventRecord::kReturnChar, 0, "a\rb", {"3008"}},
      {"Tab is typed", EventRecord::kTabChar, 0, "a\tb", {"3008"}},
      {"Backspace deletes", EventRecord::kBackspaceChar, 0, "b", {"3008"}},
      {"the left arrow moves", EventRecord::kLeftArrowChar, 0, "ab", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    alpha->SetText("ab");
    pane->Layout(alpha);
    pane->SetTextSelection(1, 1);
    // Loading and selecting come before this point, so that only reports caused by the key are
    // compared.
    viewer->heard.clear();
    Key(c.key, c.modifiers);
    EXPECT_EQ(pane->Text(), c.text);
    EXPECT_EQ(viewer->heard, c.heard);
  }
}

TEST_F(QnsWTextViewTest, AnEmptyNoteGivesItsFontSizeAndColourToTheTypingStyle) {
  alpha->SetText("");
  alpha->Set("TextColor", "#FF0000");
  viewer->scale = 1.5;
  pane->Layout(alpha);
  Type(U"hi");
  const std::vector<StyleElement> runs = pane->GetStyles();
  ASSERT_EQ(runs.size(), 1u);
  // The pane holds sizes as magnified, rounded to a whole number: a note's size of 13 would be
  // 19.5 here and is expected as 20.
  EXPECT_EQ(runs[0].Size(), std::lround(alpha->TextFontSize() * 1.5));
  EXPECT_EQ(runs[0].Color(), alpha->TextColor());
  std::int32_t start = -1, end = -1;
  pane->GetTextSelection(start, end);
  EXPECT_EQ(start, 2);
  bool redo = false;
  // The typing above could be undone until now. Loading the note again must drop that as well as
  // add nothing of its own.
  pane->Layout(alpha);
  EXPECT_EQ(pane->GetUndoInfo(redo), 0) << "loading leaves nothing to undo";
}

// An interval of 1 is 72 points, and the last interval repeats until there are eight stops:
// "1;0.5" gives 72, then 108, 144 and so on in steps of 36. An empty list steps by 18, and a
// negative interval counts as 18 too, so "-1;1" starts 18, 90.
TEST_F(QnsWTextViewTest, TabStopsFollowTheNotesIntervalsFromTheMargin) {
  const struct {
    const char* tabs;
    std::vector<double> stops;
  } cases[] = {
      {"1;0.5", {72, 108, 144, 180, 216, 252, 288, 324}},
      {"", {18, 36, 54, 72, 90, 108, 126, 144}},
      {"-1;1", {18, 90, 162, 234, 306, 378, 450, 522}},
      {"0.5", {36, 72, 108, 144, 180, 216, 252, 288}},
  };
  for (const auto& c : cases) EXPECT_EQ(QnsWTextView::TabStops(c.tabs, 0), c.stops) << c.tabs;
  // Stops are measured from the margin passed in, so 36 + 72 gives 108.
  EXPECT_EQ(QnsWTextView::TabStops("1", 36)[0], 108);
  // This makes "1;" followed by 49 ones, a number far too large for a page. It must still end with
  // the usual eight stops.
  EXPECT_EQ(QnsWTextView::TabStops(std::string(50, '1').insert(1, ";"), 0).size(), 8u);
  std::string many;
  for (int i = 0; i < 25; ++i) many += "1;";
  // A list longer than eight keeps its own stops, but only up to 20 of the 25 asked for.
  EXPECT_EQ(QnsWTextView::TabStops(many, 0).size(), 20u);
}

TEST_F(QnsWTextViewTest, StarredParagraphsIndentAsListsAndComeBackWhenTheStarGoes) {
  alpha->Set("AutomaticIndent", "true");
  alpha->Set("HTMLMarkupText", "true");
  alpha->SetText("* one\r** two\rplain");
  pane->Layout(alpha);
  const int margin = viewer->GetTextPolicy()->LeftMargin(alpha);
  // Each star adds 18 points: one star gives margin + 36, two give margin + 54. The lowest bit, a
  // tiny fraction of a point, is set on margins made by the list scan. Margins that come from RTF
  // lack it, as the next test shows, so comparisons must be exact.
  EXPECT_EQ(pane->GetLeftMargin(0), TextFixedFromInt(margin + 36) | 1);
  EXPECT_EQ(pane->GetLeftMargin(7), TextFixedFromInt(margin + 54) | 1);
  EXPECT_FALSE(QnsWTextView::WasQuicklistIndented(pane->GetLeftMargin(13)));

  // Deleting the star leaves " one", which is no list item, so the paragraph must lose the indent
  // the scan gave it.
  pane->SetTextSelection(0, 1);
  pane->Delete();
  EXPECT_FALSE(QnsWTextView::WasQuicklistIndented(pane->GetLeftMargin(0)));

  EXPECT_FALSE(QnsWTextView::NeedListScan(u"abc", 1, 1));
  EXPECT_TRUE(QnsWTextView::NeedListScan(u"abc", 0, 2));
  EXPECT_TRUE(QnsWTextView::NeedListScan(u"* item", 0, 6));
  EXPECT_FALSE(QnsWTextView::NeedListScan(u"plain item", 0, 10));
}

// Word processors write lists as paragraphs with a hanging first line, which
// the scan sets straight: setting each apart laid the whole text out again
// for every paragraph (10,000 of them took 86 s to show). The scan sets all
// it changes in one pass, each paragraph as it did.
TEST_F(QnsWTextViewTest, TheListScanSetsTheIndentsOfAllItsParagraphsInOnePass) {
  alpha->Set("AutomaticIndent", "true");
  alpha->Set("HTMLMarkupText", "true");
  std::string rtf = "{\\rtf1";
  // Each turn adds "item", a return, "* starred" and a return: 4 + 1 + 9 + 1 = 15 units. That is
  // why the offsets below are multiples of 15, and why adding 5 reaches the star.
  for (int i = 0; i < 200; ++i) rtf += "\\pard\\fi-360\\li720 item\\par\\pard * starred\\par ";
  alpha->SetText("placeholder");
  alpha->GetContent().SetRTF(rtf + "}");
  int passes = 0;
  // Qt sends contentsChange once for a whole edit block, however many changes it holds. Setting
  // 400 paragraphs one by one would therefore go far over the limit of 20.
  QObject::connect(&pane->GetWEHandle()->Document(), &QTextDocument::contentsChange,
                   [&passes](int, int, int) { ++passes; });
  pane->Layout(alpha);
  EXPECT_LT(passes, 20);
  const int margin = viewer->GetTextPolicy()->LeftMargin(alpha);
  for (const std::int32_t item : {0, 15 * 100, 15 * 199}) {
    SCOPED_TRACE(item);
    // The hanging paragraph keeps its indent of 36 points (li720), and its first line goes from
    // -18 to 0. The starred one gets the scan's margin, with its first line hanging by 18.
    EXPECT_EQ(pane->GetLeftMargin(item), TextFixedFromInt(36));
    EXPECT_EQ(pane->GetFirstLineIndent(item), 0);
    EXPECT_EQ(pane->GetLeftMargin(item + 5), TextFixedFromInt(margin + 36) | 1);
    EXPECT_EQ(pane->GetFirstLineIndent(item + 5), TextFixedFromInt(-18));
  }
}

// A note's rich text, its looks, its pictures, its links and its lists' indents
// go in as one change: Qt lays the text out once, not once for each (a note of
// 30,000 list paragraphs was laid out three times over as its window opened).
TEST_F(QnsWTextViewTest, ANotesRichTextLooksAndListsAreLaidOutOnce) {
  alpha->Set("AutomaticIndent", "true");
  alpha->Set("HTMLMarkupText", "true");
  alpha->SetText("placeholder");
  alpha->GetContent().SetRTF("{\\rtf1 {\\b bold} plain\\par\\pard\\fi-360\\li720 * item\\par}");
  int layouts = 0;
  QObject::connect(&pane->GetWEHandle()->Document(), &QTextDocument::contentsChange,
                   [&layouts](int, int, int) { ++layouts; });
  pane->Layout(alpha);
  EXPECT_EQ(layouts, 1);
  // Two units before the end is within "* item" whether or not a final return is kept. The check
  // shows that the single layout did include the list scan.
  EXPECT_EQ(pane->GetFirstLineIndent(pane->GetTextLength() - 2), TextFixedFromInt(-18)) << "the list item";
}

TEST_F(QnsWTextViewTest, StrikeAndBaselineShiftToggleOffWhenTheSelectionHasThemThroughout) {
  alpha->SetText("some text");
  pane->Layout(alpha);
  pane->SetTextSelection(0, 4);
  pane->Strike();
  EXPECT_EQ(pane->GetStrike(), std::vector<TextSpan>{TextSpan(0, 4)});
  pane->Strike();
  EXPECT_TRUE(pane->GetStrike().empty());

  TextFixed shift = 0;
  pane->Subscript();
  pane->GetOneAttribute(1, TextTag::kShift, &shift, 4);
  // A subscript is lowered by half the font size: for text of 12 points the shift is -6. The
  // selection is still [0, 4), so offset 1 lies within it.
  EXPECT_EQ(shift, -TextFixedFromInt(alpha->TextFontSize()) / 2);
  pane->Subscript();
  pane->GetOneAttribute(1, TextTag::kShift, &shift, 4);
  EXPECT_EQ(shift, 0);

  const TextFixed margin = pane->GetLeftMargin(0);
  // The paragraph already stands at the note's margin, so there is nothing to take away. Indent
  // then moves it by one step of 18 points.
  pane->Outdent();
  EXPECT_EQ(pane->GetLeftMargin(0), margin) << "never left of the margin";
  pane->Indent();
  EXPECT_EQ(pane->GetLeftMargin(0), margin + TextFixedFromInt(18));
}

// The font panel as the pane reaches it, shown or not: each style it is given.
class PanelStyles : public FontPanelStyle {
 public:
  bool IsVisible() const override { return visible; }
  // Keeps each style in order, so a test can tell both whether the panel was told and what it was
  // told last.
  void Set(const TextStyle& style) override { given.push_back(style); }
  bool visible = true;
  std::vector<TextStyle> given;
};

TEST_F(QnsWTextViewTest, TheFontPanelShowsTheStyleAtTheSelectionWhileItHasOneFont) {
  ScopedInstall<PanelStyles, FontPanelStyle> panel;
  alpha->SetText("some text");
  pane->Layout(alpha);
  const std::int16_t other = 3;
  // The qualified calls go to the base class and not to the pane's own version. They give [5, 9)
  // another font, and make [0, 4) bold at 18 points.
  pane->WText::SetOneAttribute(5, 9, TextTag::kFont, &other, 2);
  const TextFixed size = TextFixedFromInt(18);
  pane->WText::SetOneAttribute(0, 4, TextTag::kSize, &size, 4);
  const std::uint8_t on = 1;
  pane->WText::SetOneAttribute(0, 4, TextTag::kBold, &on, 1);
  std::int16_t first = 0, second = 0;
  pane->GetOneAttribute(0, TextTag::kFont, &first, 2);
  pane->GetOneAttribute(6, TextTag::kFont, &second, 2);
  ASSERT_NE(first, second);
  struct Case {
    std::int32_t start, end;
    bool visible;
    bool told;
  };
  // "some" and the part of "text" from 6 to 8 each have one font and are reported. The range from
  // 0 to 9 spans both fonts, so there is no single style to show, and a hidden panel is not told
  // either.
  for (const Case& each : {Case{0, 4, true, true}, Case{0, 9, true, false},
                           Case{0, 4, false, false}, Case{6, 8, true, true}}) {
    panel->given.clear();
    panel->visible = each.visible;
    pane->SetTextSelection(each.start, each.end);
    pane->UpdateFontWindow();
    ASSERT_EQ(panel->given.empty(), !each.told) << each.start << "-" << each.end;
    if (!each.told) continue;
    // Selecting and updating may each have told the panel, and only the last style counts. The
    // list is not empty here, since cases with nothing told have already gone on; on an empty one
    // end() - 1 would be invalid.
    panel->given.erase(panel->given.begin(), panel->given.end() - 1);
    if (each.start == 0) {
      EXPECT_EQ(panel->given[0].font, first);
      EXPECT_EQ(panel->given[0].size, 18);
      // Only bit 0, which stands for bold, is compared, so other bits of the face do not matter.
      EXPECT_EQ(panel->given[0].face & 1, 1);
    } else {
      EXPECT_EQ(panel->given[0].font, second);
    }
  }
}

TEST_F(QnsWTextViewTest, FindWrapsOnlyWhenAsked) {
  alpha->SetText("one two one");
  pane->Layout(alpha);
  // The caret is at the last "one", past the only "two" at [4, 7). A forward search can reach that
  // only by going round to the start.
  pane->SetTextSelection(8, 8);
  EXPECT_FALSE(pane->Find("two", false, false));
  EXPECT_TRUE(pane->Find("two", false, true));
  std::int32_t start = 0, end = 0;
  pane->GetTextSelection(start, end);
  EXPECT_EQ(start, 4);
  EXPECT_EQ(end, 7);
  // Starting at 1 passes over the "one" at 0 and finds the next at 8. An empty search string finds
  // nothing and gives -1.
  EXPECT_EQ(pane->DoFind("one", 1), 8);
  EXPECT_EQ(pane->DoFind("", 0), -1);
}

TEST_F(QnsWTextViewTest, PastedLinksAreShiftedClampedAndNeverPointAtTheNoteItself) {
  alpha->SetText("see Paris and Rome");
  pane->Layout(alpha);
  TextLink(4, 5, beta);
  // This link leads from alpha to alpha. It lies in the copied range as well, so that pasting has
  // to leave it out.
  TextLink(14, 4, alpha);
  pane->UpdateLinks();
  // The copy starts at 4, where "Paris" does, so its link has offset 0 within the copied text.
  // Pasting at 0 then puts the new link at 0 with its length of 5.
  pane->SetTextSelection(4, 18);
  pane->Copy();
  pane->SetTextSelection(0, 0);
  pane->Paste();
  const LinkBundle links = alpha->OutboundLinks();
  // Two links made above and one from the paste. The check must stop the test on failure, because
  // links[2] is read next.
  ASSERT_EQ(links.size(), 3u) << "the link to the note itself is not made again";
  EXPECT_EQ(links[2]->DestNode(), beta);
  EXPECT_EQ(links[2]->GetSourceStart(), 0);
  EXPECT_EQ(links[2]->GetSourceLength(), 5);
}

TEST_F(QnsWTextViewTest, LinkColoursFollowWhatTheReaderHasRead) {
  Link* link = TextLink(0, 2, beta);
  TextDisplay* display = pane->AsTextDisplay();
  const TextPolicy* policy = viewer->GetTextPolicy();
  EXPECT_EQ(display->LinkColor(link), policy->TextLinkColor());
  // Remembering beta as visited is the only change between the two checks, so the colour must be
  // looked up anew and not kept with the link.
  model->GetHistory().Remember(beta);
  EXPECT_EQ(display->LinkColor(link), policy->VisitedLinkColor());
  EXPECT_EQ(display->GetPane(), pane);
  EXPECT_TRUE(display->FocusDraw(nullptr) == pane->FocusDraw());
}

TEST_F(QnsWTextViewTest, APaneShowingNoNoteIsGrey) {
  auto* empty = new ListeningView("empty", log, document.get());
  auto* bare = new QnsWTextView(Info(2000, SRect(0, 0, 400, 300), empty), SViewInfo{},
                                STextViewInfo{}, empty);
  bare->FinishCreate();
  bare->SetViewer(empty);
  bare->Layout(nullptr);
  const QImage image = empty->GetWidget()->grab().toImage();
  // Allows the red channel to be off by one for rounding from 16 to 8 bits, but requires the three
  // channels to be equal, as a tint would not be grey.
  const auto isGrey = [](QColor pixel) {
    // 0xC000 in each channel, as the 8 bits of the image hold it.
    return std::abs(pixel.red() - 0xC0) <= 1 && pixel.red() == pixel.green() &&
           pixel.green() == pixel.blue();
  };
  EXPECT_TRUE(isGrey(image.pixelColor(200, 150)));
  // The fixture's own pane is read at the same point, to show that the grey comes from having no
  // note.
  EXPECT_FALSE(isGrey(Render().pixelColor(200, 150)));
}

TEST_F(QnsWTextViewTest, LinksAreColouredAsReadOrNotAndGiveBackTheUsersColoursWhenHidden) {
  const PColor blue(0, 0, 0xFFFF);
  alpha->GetContent().SetText("see Paris now");
  // The blue run and the link both cover "Paris", [4, 9), so the pane has a colour of the user's
  // to set aside while the link colour shows. Offset 5 is inside the link and 1 outside.
  alpha->GetContent().SetStyle({StyleRun(0, 1, 12), StyleRun(4, 1, 12, blue), StyleRun(9, 1, 12)});
  TextLink(4, 5, beta);
  pane->Layout(alpha);
  const TextPolicy* policy = viewer->GetTextPolicy();
  ASSERT_TRUE(policy->AlwaysShowColoredTextLinks());
  const auto colorAt = [&](std::int32_t offset) {
    RGBColor color;
    pane->GetOneAttribute(offset, TextTag::kColor, &color, 6);
    return PColor(color);
  };
  EXPECT_EQ(colorAt(5), policy->TextLinkColor());
  model->GetHistory().Remember(beta);
  // The history has changed but not the text, so the pane is asked to colour its links again.
  pane->GetLinkPainter()->RefreshColoredTextLinks();
  EXPECT_EQ(colorAt(5), policy->VisitedLinkColor());

  pane->GetLinkPainter()->HideColoredTextLinks();
  EXPECT_EQ(colorAt(5), blue);
  EXPECT_EQ(colorAt(1), policy->TextColor());

  // Text the user coloured over a shown link keeps that colour when links hide.
  pane->GetLinkPainter()->ShowColoredTextLinks();
  const RGBColor green = PColor(0, 0xFFFF, 0).Channels();
  // Goes through the base class while the link colour is showing. Hiding must notice that the text
  // no longer has the link colour, or it would put the old blue back over the green.
  pane->WText::SetOneAttribute(4, 9, TextTag::kColor, &green, 6);
  pane->GetLinkPainter()->HideColoredTextLinks();
  EXPECT_EQ(colorAt(5), PColor(0, 0xFFFF, 0));
}

// Colours a link's text was given while another note was shown are the ones
// the note gets back, not those the link had when the pane last showed it.
TEST_F(QnsWTextViewTest, ALinksTextKeepsTheColoursItWasGivenWhileTheNoteWasNotShown) {
  const PColor blue(0, 0, 0xFFFF);
  Content& content = alpha->GetContent();
  content.SetText("see Paris now");
  content.SetStyle({StyleRun(0, 1, 12), StyleRun(4, 1, 12, blue), StyleRun(9, 1, 12)});
  TextLink(4, 5, beta);
  pane->Layout(alpha);
  ASSERT_TRUE(viewer->GetTextPolicy()->AlwaysShowColoredTextLinks());
  // Showing beta takes alpha out of the pane. From here on, blue remembered for the link would be
  // out of date.
  pane->Layout(beta);

  // Only the run under the link changes, from blue to red, and it is set on the note itself.
  content.SetStyle({StyleRun(0, 1, 12), StyleRun(4, 1, 12, Red()), StyleRun(9, 1, 12)});
  const std::vector<std::string> runs = RunsOf(content);
  pane->Layout(alpha);
  // The pane shows the link in the policy's colour at this point, so writing back must put the
  // user's red in its place.
  ASSERT_TRUE(pane->InscribeInto(alpha));
  EXPECT_EQ(RunsOf(alpha->GetContent()), runs);
}

TEST_F(QnsWTextViewTest, ADroppedURLBecomesTheNotesKeyAttributeAndLeavesTheTextAlone) {
  alpha->SetText("some text");
  pane->Layout(alpha);
  pane->AcceptURL("https://example.org/page");
  EXPECT_EQ(alpha->GetString("URL"), "https://example.org/page");
  // KeyAttributes is searched and not compared whole, since it may name other attributes too.
  EXPECT_NE(alpha->GetString("KeyAttributes").find("URL"), std::string::npos);
  EXPECT_EQ(pane->Text(), "some text");
}

TEST_F(QnsWTextViewTest, AWidePictureWidensTheTextAndALonePictureDropsTheMargins) {
  Content& content = alpha->GetContent();
  content.SetText("x");
  // The picture is 900 wide and the text is the one character x, so the note is both wider than
  // usual and as good as a picture alone. The LeftMargin of 2 set below must then be ignored.
  content.AddPicture(0, SRect(0, 0, 900, 50), Picture(PNG()), false);
  alpha->Set("LeftMargin", "2");
  pane->Layout(alpha);
  EXPECT_GE(pane->GetImageSize().width, 900);
  EXPECT_EQ(pane->GetLeftMargin(0), 0) << "a picture with at most one character sits at the edge";
}

// The pane's contextual menu names the selected text, else the word at the
// insertion point.
TEST_F(QnsWTextViewTest, TheContextualMenuNamesTheSelectedWord) {
  // Has to come before the first TextMenu is built.
  TextMenu::Register();
  alpha->SetText("hello brave world");
  pane->Layout(alpha);
  struct Case {
    std::int32_t start, end;
    const char* google;
  };
  // "brave" is [6, 11) and "world" [12, 17). The empty selection at 13 stands after the w, so the
  // whole word around it is named.
  for (const Case& each : {Case{6, 11, "Google \"brave\""}, Case{13, 13, "Google \"world\""},
                           Case{6, 17, "Google \"brave world\""}}) {
    pane->SetTextSelection(each.start, each.end);
    // A new menu for each case, so that a name left from the case before cannot pass for this one.
    TextMenu menu;
    menu.Prepare(*pane);
    SMenu& items = *menu.GetMenu();
    EXPECT_EQ(items.GetString(items.FindCommand(cmd_Google)), each.google);
  }
}

}  // namespace
