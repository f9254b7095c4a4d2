// The colours panel, its swatches and the colour-scheme file: colours made,
// changed and deleted from the palette, a shade dragged away by its name; the
// table saved as a scheme that reads
// back identical and loads into a document; files that are no sound scheme
// refused with a message, changing nothing.
#include "palettes/attributes/SystemColorPanel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/document/Colors.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/attributes/ColorScheme.h"
#include "palettes/attributes/ColorSwatchPane.h"
#include "palettes/PaletteDrags.h"
#include "palettes/attributes/PanelList.h"
#include "views/drag/Drag.h"
#include "views/drag/DragKinds.h"
#include "views/drag/DragReference.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

class SystemColorPanelTest : public AttributePaletteTest {
 protected:
  SystemColorPanelTest() {
    palette = OpenPalette();
    panel = ShowTab<SystemColorPanel>(palette, 3);
    list = panel->Get<PanelList>(SystemColorPanel::kList);
  }

  void Store(const std::string& name, const std::string& value) {
    list->UnselectAllCells();
    panel->SetEditText(SystemColorPanel::kName, name);
    panel->SetEditText(SystemColorPanel::kValue, value);
    Press(panel, SystemColorPanel::kApply);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) rows.push_back(list->GetText(row));
    return rows;
  }
  std::filesystem::path Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = user.Home() / name;
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  AttributeView* palette = nullptr;
  SystemColorPanel* panel = nullptr;
  PanelList* list = nullptr;
};

TEST_F(SystemColorPanelTest, AColourMadeHereIsListedChosenAndChangedButNormalIsNeverListed) {
  model->GetColors()->Add(SystemColorPanel::kNormal, PColor::Black());
  panel->Build();
  EXPECT_THAT(Rows(), Contains("red"));
  EXPECT_THAT(Rows(), Not(Contains(SystemColorPanel::kNormal)));
  Store("plum", "#8e4585");
  EXPECT_EQ(model->GetColors()->Get("plum").AsString(), "#8e4585");
  EXPECT_EQ(list->SelectedText(), "plum");
  EXPECT_EQ(panel->GetControl(SystemColorPanel::kApply)->GetDescriptor(), "Change");
  EXPECT_EQ(panel->Get<ColorSwatchPane>(SystemColorPanel::kSwatch)->Name(), "plum");
  panel->SetEditText(SystemColorPanel::kValue, "#112233");
  Press(panel, SystemColorPanel::kApply);
  EXPECT_EQ(model->GetColors()->Get("plum").AsString(), "#112233");
  Press(panel, SystemColorPanel::kDelete);
  EXPECT_FALSE(model->GetColors()->Has("plum"));
  EXPECT_THAT(Rows(), Not(Contains("plum")));
  EXPECT_EQ(panel->GetControl(SystemColorPanel::kApply)->GetDescriptor(), "Create");
}

TEST_F(SystemColorPanelTest, AShadeDraggedFromTheSwatchesCarriesItsName) {
  ASSERT_TRUE(list->SelectText("red"));
  auto* swatches = panel->Get<ColorSwatchPane>(SystemColorPanel::kSwatch);
  const SRect darker = swatches->GetSwatchRect(1);
  SPoint press(darker.Left() + darker.Width() / 2, darker.Top() + darker.Height() / 2);
  swatches->LocalToPortPoint(press);
  const auto carried = palette_drags::DragFrom([&] { Click(palette, press); });
  ASSERT_NE(carried, nullptr) << "the press that moved away dragged the shade";
  DragReference reference;
  reference.data = carried.get();
  reference.attributes = Drag::kInsideSenderApplication;
  const std::unique_ptr<Drag> drag(Drag::Create(reference, 1));
  auto* color = dynamic_cast<ColorDrag*>(drag.get());
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->Get(), "darker red");
}

TEST_F(SystemColorPanelTest, ThePickerGivesTheColourStored) {
  Store("sky", "#000000");
  dialogs_->AnswerColor(Dialogs::RGB{0x8000, 0xC000, 0xFFFF});
  Press(panel, SystemColorPanel::kPick);
  EXPECT_EQ(model->GetColors()->Get("sky").AsString(), "#80c0ff");
}

TEST_F(SystemColorPanelTest, ASchemeIsWrittenInItsOwnFormAndReadsBackIdentical) {
  ColorScheme scheme;
  scheme.colors = {{"R&D \"lab\"", PColor(0xFFFF, 0, 0).Channels()}, {"normal", PColor::Black().Channels()}};
  scheme.type = {"Helvetica", "Georgia <serif>", 12, 14, 3};
  const std::string text = scheme.Text();
  EXPECT_EQ(text,
            "<colors version=\"1\" >\n"
            "<color name=\"R&amp;D &quot;lab&quot;\" color=\"#ff0000\"  />\n"
            "<color name=\"normal\" color=\"#000000\"  />\n"
            "<mapfont >\nHelvetica</mapfont>\n"
            "<textfont >\nGeorgia &lt;serif&gt;</textfont>\n"
            "<mapfontsize >\n12</mapfontsize>\n"
            "<textsize >\n14</textsize>\n"
            "<paragraphspacing >\n3</paragraphspacing>\n"
            "</colors>\n");
  ColorScheme read;
  std::string reason;
  ASSERT_TRUE(ColorScheme::FromText(text, read, reason)) << reason;
  EXPECT_EQ(read.colors, scheme.colors);
  EXPECT_EQ(read.type, scheme.type);
  EXPECT_EQ(read.Text(), text);
}

TEST_F(SystemColorPanelTest, TheSavedSchemeLoadsIntoAnotherDocumentWithItsFonts) {
  Store("plum", "#8e4585");
  const std::filesystem::path file = user.Home() / "mine.lrc";
  dialogs_->AnswerChooseSaveFile(Dialogs::SaveChoice{file, false});
  Press(panel, SystemColorPanel::kSave);
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, ColorScheme::Of(model).Text());
  EXPECT_THAT(written, HasSubstr("<color name=\"plum\" color=\"#8e4585\"  />"));

  TovraDoc* other = TovraDoc::Create(&application);
  other->Testing(true);
  Hypertext* otherModel = other->GetHypertext();
  EXPECT_FALSE(otherModel->GetColors()->Has("plum"));
  ASSERT_TRUE(ColorScheme::Load(file, otherModel));
  EXPECT_EQ(otherModel->GetColors()->Get("plum").AsString(), "#8e4585");
  EXPECT_EQ(ColorScheme::Of(otherModel).Text(), written);
  delete other;
}

TEST_F(SystemColorPanelTest, LoadingThroughThePanelListsTheSchemesColours) {
  const std::filesystem::path file =
      Write("garden.lrc", "<colors version=\"1\" >\n<color name=\"moss\" color=\"#8a9a5b\"  />\n</colors>\n");
  dialogs_->AnswerChooseFiles({file});
  Press(panel, SystemColorPanel::kLoad);
  EXPECT_THAT(Rows(), Contains("moss"));
  EXPECT_EQ(model->GetColors()->Get("moss").AsString(), "#8a9a5b");
}

TEST_F(SystemColorPanelTest, FilesThatAreNoSoundSchemeAreRefusedWithAMessageAndChangeNothing) {
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  };
  const std::string laughs =
      "<?xml version=\"1.0\"?><!DOCTYPE colors [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\">"
      "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
      "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\"><!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">"
      "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>"
      "<colors><color name=\"zz\" color=\"#ffffff\"/><mapfont>&g;</mapfont></colors>";
  std::string nested = "<colors><color name=\"zz\" color=\"#ffffff\"/>";
  for (int i = 0; i < 5000; ++i) nested += "<x>";
  for (int i = 0; i < 5000; ++i) nested += "</x>";
  nested += "</colors>";
  const std::vector<Case> cases = {
      {"truncated", "<colors version=\"1\" >\n<color name=\"zz\" color=\"#ffffff\"  />\n<mapf", ""},
      {"not XML", "red = #ff0000\n", ""},
      {"entity-laden", laughs, ""},
      {"deeply nested", nested, ""},
      {"nested entry", "<colors><color name=\"zz\" color=\"#ffffff\"><x/></color></colors>", "holds other elements"},
      {"bad colour", "<colors><color name=\"zz\" color=\"#ffffff\"/><color name=\"bad\" color=\"#12345z\"/></colors>",
       "is no colour"},
      {"duplicate", "<colors><color name=\"zz\" color=\"#ffffff\"/><color name=\"zz\" color=\"#000000\"/></colors>",
       "given twice"},
      {"bad size", "<colors><color name=\"zz\" color=\"#ffffff\"/><textsize>12pt</textsize></colors>", "is not a number"},
      {"other root", "<document><color name=\"zz\" color=\"#ffffff\"/></document>", "not a colour scheme"},
      {"literal colour redefined", "<colors><color name=\"#ff0000\" color=\"#00ff00\"/></colors>",
       "\"#ff0000\" is a colour of its own"},
      {"colour function redefined", "<colors><color name=\"rgb(0,0,0)\" color=\"#ffffff\"/></colors>",
       "is a colour of its own"},
      {"huge font name", "<colors><textfont>" + std::string(900 << 10, 'a') + "</textfont></colors>",
       "<textfont> is longer than 255 bytes"},
  };
  const std::string before = ColorScheme::Of(model).Text();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path file = Write("hostile.lrc", c.text);
    EXPECT_FALSE(ColorScheme::Load(file, model));
    ASSERT_FALSE(dialogs_->Warnings().empty());
    EXPECT_THAT(dialogs_->Warnings().back(), HasSubstr("The colour scheme \"hostile.lrc\" was not read: "));
    EXPECT_THAT(dialogs_->Warnings().back(), HasSubstr(c.reason));
    EXPECT_EQ(ColorScheme::Of(model).Text(), before);
  }
  const std::filesystem::path huge = user.Home() / "huge.lrc";
  std::ofstream(huge) << "<colors>";
  std::filesystem::resize_file(huge, 50u << 20);
  EXPECT_FALSE(ColorScheme::Load(huge, model));
  EXPECT_THAT(dialogs_->Warnings().back(), HasSubstr("larger than a colour scheme can be"));
  EXPECT_EQ(ColorScheme::Of(model).Text(), before);
}

TEST(ColorSwatchPaneTest, SwatchesShareTheWidthAndANarrowPaneShowsNone) {
  ColorSwatchPane wide({.paneID = 65, .frame = SRect(0, 0, 230, 30), .bindings = {}, .superView = nullptr});
  EXPECT_EQ(wide.GetSwatchRect(0), SRect(3, 5, 23, 25));
  EXPECT_EQ(wide.GetSwatchRect(1).Left(), 26);
  EXPECT_EQ(wide.GetSwatchRect(2).Left(), 49);
  EXPECT_EQ(wide.FindSwatch(SPoint(27, 10)), 1);
  EXPECT_EQ(wide.FindSwatch(SPoint(24, 10)), -1);
  EXPECT_EQ(wide.GetColorName(1), "darker ");
  EXPECT_EQ(ColorSwatchPane::GetPrefix(ColorSwatchPane::kBase), "");
  EXPECT_EQ(ColorSwatchPane::GetPrefix(9), "muted ");
  ColorSwatchPane narrow({.paneID = 65, .frame = SRect(0, 0, 33, 30), .bindings = {}, .superView = nullptr});
  EXPECT_EQ(narrow.GetSwatchRect(0).Width(), 0);
  EXPECT_FALSE(narrow.HasValue());
}

}  // namespace
