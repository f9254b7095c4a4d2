// Formatting a person applies in a note's text window is kept: each format
// is applied through the Text menu's commands, written back to the note,
// saved with the document, read from the saved text and laid out again, and
// the pane shows the same runs and paragraphs as before. Also the colour
// menu's colours colour the text, and the faces' check marks are cleared.
#include <gtest/gtest.h>

#include <QString>

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "actions/ActionCommands.h"
#include "actions/menus/ColorMenu.h"
#include "document/TovraWriter.h"
#include "foundation/text/RTFReader.h"
#include "framework/commanders/LCommander.h"
#include "model/content/Picture.h"
#include "support/PictureBytes.h"
#include "platform/FontRegistry.h"
#include "support/ReadDocument.h"
#include "views/ViewCommands.h"
#include "views/text/NoteTextPaneTest.h"
#include "views/text/TextHelper.h"

namespace {

constexpr const char* kText = "a word here\tand\rsecond line";

class TextFormatsKeptTest : public NoteTextPaneTest {
 protected:
  // A fresh text: no runs, pictures, RTF, tabs or justification.
  void Load(const std::string& text) {
    alpha->GetContent() = Content();
    alpha->SetText(text);
    alpha->Set("Tabs", std::string());
    alpha->SetJustification(0);
    pane->Layout(alpha);
  }
  void Obey(CommandT command) { ASSERT_TRUE(helper.ObeyCommand(alpha, command, nullptr)) << command; }

  // Every tag of a run or paragraph as its bytes, so that any change shows.
  template <std::size_t kSize>
  std::string Bytes(std::int32_t at, FourCharCode tag) {
    std::string value(kSize, '\0');
    pane->GetOneAttribute(at, tag, value.data(), std::int32_t(kSize));
    std::string hex;
    for (const char c : value) hex += "0123456789abcdef"[(c >> 4) & 15], hex += "0123456789abcdef"[c & 15];
    return hex;
  }
  // A colour as RTF keeps it, eight bits a channel.
  std::string Colour(std::int32_t at, FourCharCode tag) {
    RGBColor colour{};
    pane->GetOneAttribute(at, tag, &colour, 6);
    return PColor(colour).AsString();
  }
  std::string Look(std::int32_t at) {
    std::int16_t mode = 1;
    pane->GetOneAttribute(at, TextTag::kTransferMode, &mode, 2);
    return "font " + Bytes<2>(at, TextTag::kFont) + " size " + Bytes<4>(at, TextTag::kSize) + " faces " +
           Bytes<1>(at, TextTag::kBold) + Bytes<1>(at, TextTag::kItalic) + Bytes<1>(at, TextTag::kUnderline) +
           " strike " + Bytes<1>(at, TextTag::kStrike) + " colour " + Colour(at, TextTag::kColor) +
           (mode == 1 ? std::string(" no highlight") : " highlight " + Colour(at, TextTag::kBackColor)) +
           " shift " + Bytes<4>(at, TextTag::kShift);
  }
  // The pane's runs and paragraphs, one line each.
  std::vector<std::string> Shown() {
    std::vector<std::string> lines;
    for (std::int32_t run = 0; run < pane->CountRuns(); ++run) {
      std::int32_t start = 0, end = 0;
      pane->GetRunRange(run, start, end);
      lines.push_back(std::to_string(start) + " " + Look(start));
    }
    for (std::int32_t at = 0; at < pane->GetTextLength();) {
      std::int32_t start = 0, end = 0;
      pane->FindParagraph(at, 0, start, end);
      lines.push_back("paragraph " + std::to_string(start) + " " + Bytes<4>(start, TextTag::kAlignment) + " " +
                      Bytes<4>(start, TextTag::kLeftIndent) + " " + Bytes<4>(start, TextTag::kFirstIndent) +
                      " tabs " + Bytes<128>(start, TextTag::kTabs));
      if (end <= at) break;
      at = end;
    }
    return lines;
  }

  // The document saved and read back; alpha's content becomes the read one's.
  void SaveAndReopen() {
    TovraWriter writer(*model);
    std::ostringstream out;
    writer.Write(out);
    ReadDocument saved(out.str());
    alpha->GetContent() = saved.Note("Alpha").GetContent();
    pane->Layout(alpha);
  }

  TextHelper helper{pane, viewer->GetTextPolicy()};
};

TEST_F(TextFormatsKeptTest, EachFormatAppliedToANoteWithoutRTFSurvivesWriteBackSaveAndReopen) {
  struct Format {
    const char* what;
    std::function<void()> apply;
  };
  const auto command = [this](CommandT c) { return [this, c] { Obey(c); }; };
  const Format formats[] = {
      {"yellow highlight", command(cmd_HighlightYellow)},
      {"red highlight", command(cmd_HighlightRed)},
      {"cyan highlight", command(cmd_HighlightCyan)},
      {"green highlight", command(cmd_HighlightGreen)},
      {"gray highlight", command(cmd_HighlightGray)},
      {"subscript", command(cmd_Subscript)},
      {"superscript", command(cmd_Superscript)},
      {"indent", command(cmd_IndentText)},
      {"indent twice", [this] { Obey(cmd_IndentText), Obey(cmd_IndentText); }},
      {"a text colour", command(cmd_Red)},
      {"bold with highlight on one run", [this] { Obey(cmd_Bold), Obey(cmd_HighlightYellow); }},
      {"a font",
       [this] {
         const auto font = std::int16_t(FontRegistry::Installed().Number(QStringLiteral("DejaVu Sans Mono")));
         pane->SetOneAttribute(2, 6, TextTag::kFont, &font, 2);
       }},
      {"a size", [this] { helper.SetFontSize(alpha, 18); }},
      {"strike", command(cmd_Strike)},
      {"centred", command(cmd_JustifyCenter)},
      {"tabs",
       [this] {
         alpha->Set("Tabs", std::string("0.5;1"));
         pane->Layout(alpha);
         pane->SetTextSelection(2, 6);
         Obey(cmd_HighlightCyan);
       }},
      {"a picture beside a highlight",
       [this] {
         alpha->GetContent().AddPicture(1, SRect(0, 0, 20, 10), Picture(picture_bytes::PNG()), false);
         pane->Layout(alpha);
         pane->SetTextSelection(3, 7);
         Obey(cmd_HighlightRed);
       }},
      {"a text link over a superscript",
       [this] {
         TextLink(2, 4, beta);
         pane->Layout(alpha);
         pane->SetTextSelection(2, 6);
         Obey(cmd_Superscript);
       }},
  };
  for (const Format& format : formats) {
    SCOPED_TRACE(format.what);
    Load(kText);
    const std::vector<std::string> plain = Shown();
    pane->SetTextSelection(2, 6);
    format.apply();
    const std::vector<std::string> shown = Shown();
    EXPECT_NE(shown, plain);
    const std::int32_t pictures = alpha->GetContent().CountPictures();

    ASSERT_TRUE(pane->InscribeInto(alpha));
    EXPECT_TRUE(alpha->GetContent().HasRTF());
    pane->Layout(alpha);
    EXPECT_EQ(Shown(), shown) << "written back and laid out again";
    SaveAndReopen();
    EXPECT_EQ(Shown(), shown) << "saved and reopened";
    EXPECT_EQ(alpha->GetContent().CountPictures(), pictures);
    EXPECT_EQ(alpha->GetText(), kText);
    const LinkBundle links = alpha->OutboundLinks();
    for (Link* link : links) model->Links()->Delete(link);
  }
}

// The saved RTF itself carries the new formats in the terms of other programs.
TEST_F(TextFormatsKeptTest, TheSavedRTFCarriesHighlightShiftAndIndent) {
  Load(kText);
  pane->SetTextSelection(2, 6);
  Obey(cmd_HighlightYellow);
  pane->SetTextSelection(7, 11);
  Obey(cmd_Superscript);
  pane->SetTextSelection(17, 18);
  Obey(cmd_IndentText);
  ASSERT_TRUE(pane->InscribeInto(alpha));
  const RTFText rtf = RTFReader::Read(alpha->GetContent().GetRTF());
  std::vector<std::string> runs;
  for (const RTFText::Run& run : rtf.runs) {
    runs.push_back(std::to_string(run.start) + (run.highlight ? " " + run.highlight->AsString() : "") +
                   (run.shift != 0 ? " up " + std::to_string(run.shift) : ""));
  }
  const std::string yellow = alpha->TranslateColor("light yellow").AsString();
  const std::string raised = "7 up " + std::to_string(alpha->TextFontSize() / 2.0);
  EXPECT_EQ(runs, (std::vector<std::string>{"0", "2 " + yellow, "6", raised, "11"}));
  ASSERT_EQ(rtf.paragraphs.size(), 2u);
  EXPECT_EQ(rtf.paragraphs[1].leftIndent - rtf.paragraphs[0].leftIndent, 18);
}

// A note of the shapes that once froze its window (looks switched with every
// character of one long word, a list of hanging indents, paragraph spaces
// past any page) shows each look, and its stored RTF is saved as it was
// while the text is not edited.
TEST_F(TextFormatsKeptTest, ANoteOfManyLooksInOneWordShowsEachAndKeepsItsRTFUnedited) {
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 " + std::string(300, 'N') +
                    ";}{\\f1 Serif;}}{\\colortbl;\\red255\\green255\\blue0;}\n";
  const char* const switches[] = {"\\b ", "\\b0\\i ", "\\highlight1 ", "\\up6 ", "\\dn6\\f1 ", "\\plain "};
  for (int i = 0; i < 600; ++i) rtf += std::string(switches[i % 6]) + (i % 2 == 0 ? "x" : "y");
  rtf += "\\par\n";
  for (int i = 0; i < 30; ++i) rtf += "\\pard\\fi-360\\li720\\sb2147483647 \\bullet\\tab item\\par\n";
  rtf += "}";
  alpha->GetContent() = Content();
  alpha->SetText("placeholder");
  alpha->GetContent().SetRTF(rtf);
  pane->Layout(alpha);
  const RTFText read = RTFReader::Read(rtf);
  EXPECT_EQ(pane->CountRuns(), std::int32_t(read.runs.size()));
  EXPECT_EQ(pane->GetText(), read.text);

  TovraWriter writer(*model);
  std::ostringstream out;
  writer.Write(out);
  EXPECT_EQ(ReadDocument(out.str()).Note("Alpha").GetContent().GetRTF(), rtf);
}

// An emptied text keeps no RTF.
TEST_F(TextFormatsKeptTest, AnEmptiedTextKeepsNoRTF) {
  Load(kText);
  pane->SetTextSelection(2, 6);
  Obey(cmd_HighlightYellow);
  ASSERT_TRUE(pane->InscribeInto(alpha));
  ASSERT_TRUE(alpha->GetContent().HasRTF());
  pane->SetTextSelection(0, pane->GetTextLength());
  Key(U'\b');
  ASSERT_TRUE(pane->InscribeInto(alpha));
  EXPECT_EQ(alpha->GetText(), "");
  EXPECT_FALSE(alpha->GetContent().HasRTF());
}

// The colour menu's colours in a text window colour the selected text, as the
// faces do, and leave the note's colour alone; the item of the selection's
// colour is checked.
TEST_F(TextFormatsKeptTest, TheColourMenuColoursTheSelectedTextNotTheNote) {
  ColorMenu::Clear();
  ColorMenu::Add("red");
  ColorMenu::Add("blue");
  const CommandT red = LCommander::SyntheticCommandForMenuItem(ColorMenu::kMenuID, 1);
  const CommandT blue = LCommander::SyntheticCommandForMenuItem(ColorMenu::kMenuID, 2);
  Load(kText);
  const std::string noteColour = alpha->GetString("Color");
  pane->SetTextSelection(2, 6);
  Obey(red);
  EXPECT_EQ(alpha->GetString("Color"), noteColour);
  RGBColor colour{};
  pane->GetOneAttribute(3, TextTag::kColor, &colour, 6);
  EXPECT_EQ(PColor(colour), alpha->TranslateColor("red"));
  pane->GetOneAttribute(8, TextTag::kColor, &colour, 6);
  EXPECT_NE(PColor(colour), alpha->TranslateColor("red"));
  bool enabled = false, usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  ASSERT_TRUE(helper.FindCommandStatus(alpha, red, enabled, usesMark, mark, name));
  EXPECT_TRUE(enabled && usesMark);
  EXPECT_EQ(mark, TextHelper::kCheckMark);
  ASSERT_TRUE(helper.FindCommandStatus(alpha, blue, enabled, usesMark, mark, name));
  EXPECT_TRUE(usesMark);
  EXPECT_EQ(mark, 0);
  ColorMenu::Clear();
}

// A mark shown once is taken away: Plain Text loses its mark when the
// selection turns bold, so the menu never shows both.
TEST_F(TextFormatsKeptTest, PlainTextIsNotCheckedBesideBold) {
  Load(kText);
  pane->SetTextSelection(2, 6);
  for (const bool bold : {false, true}) {
    SCOPED_TRACE(bold);
    if (bold) Obey(cmd_Bold);
    for (const CommandT face : {cmd_Plain, cmd_Bold}) {
      bool enabled = false, usesMark = false;
      std::uint16_t mark = 0;
      std::string name;
      ASSERT_TRUE(helper.FindCommandStatus(alpha, face, enabled, usesMark, mark, name));
      EXPECT_TRUE(usesMark) << face;
      EXPECT_EQ(mark != 0, (face == cmd_Bold) == bold) << face;
    }
  }
}

}  // namespace
