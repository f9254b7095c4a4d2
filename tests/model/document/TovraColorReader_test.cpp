// Reading colour configurations: where "colors.xml" is found, what each entry
// sets, and what a model without a colour table or a file that does not parse
// takes from it.
#include "model/document/TovraColorReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "foundation/xml/XMLReader.h"
#include "model/document/Colors.h"
#include "support/FakeHypertext.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

// A model with a colour table, as the program's own model has.
class ColoredHypertext : public FakeHypertext {
 public:
  Colors* GetColors() override { return &table; }
  Colors table;
};

// A model with a colour table but no document, hence no preferences to set.
class DocumentlessHypertext : public ColoredHypertext {
 public:
  DocumentPrefs* GetEditablePreferences() override { return nullptr; }
};

std::vector<std::string> NamesOf(const Colors& colors) {
  std::vector<std::string> names;
  for (const auto& [name, color] : colors) names.push_back(name);
  return names;
}

class ColorReaderTest : public testing::Test {
 protected:
  void Write(const std::string& folder, const std::string& content) {
    user_.Root().Write(folder + "/Lorrimond/colors.xml", content);
  }
  static std::string OneColor(const std::string& name) {
    return "<colors><color name=\"" + name + "\" color=\"#102030\"/></colors>";
  }
  bool Read(Hypertext& model, const std::string& text) {
    TovraColorReader reader(&model);
    return reader.Parse(text);
  }

  IsolatedUser user_;
  ColoredHypertext model_;
};

TEST_F(ColorReaderTest, TheFirstFileFoundIsReadWhole) {
  Write("data", OneColor("mine"));
  Write("shared1", OneColor("first machine"));
  Write("shared2", OneColor("second machine"));
  TovraColorReader::ReadConfiguration(&model_);
  EXPECT_EQ(NamesOf(model_.table), std::vector<std::string>{"mine"});

  std::filesystem::remove(user_.UserData() / "colors.xml");
  ColoredHypertext machine;
  TovraColorReader::ReadConfiguration(&machine);
  EXPECT_EQ(NamesOf(machine.table), std::vector<std::string>{"first machine"});
}

TEST_F(ColorReaderTest, TheProgramsOwnFileNamesColoursFontsAndSizes) {
  TovraColorReader::ReadConfiguration(&model_);
  const Colors& table = model_.table;
  for (const char* name :
       {"black", "red", "green", "blue", "cyan", "magenta", "yellow", "warm gray", "cool gray"}) {
    EXPECT_TRUE(table.Has(name)) << name;
  }
  EXPECT_EQ(table.Get("red"), PColor(0xFFFF, 0, 0));
  for (const auto& [name, color] : table) {
    if (name != "white") EXPECT_NE(PColor(color), PColor::White()) << name << " is unreadable";
  }
  const auto& values = model_.prefs.values;
  EXPECT_EQ(values.at("MapFont"), "DejaVu Sans");
  EXPECT_EQ(values.at("TextFont"), "DejaVu Serif");
  EXPECT_EQ(values.at("MapLabelSize"), "12");
  EXPECT_EQ(values.at("TextSize"), "16");
  EXPECT_EQ(values.at("ParagraphSpacing"), "6");
}

TEST_F(ColorReaderTest, EntriesApplyInOrderAndOthersAreIgnored) {
  EXPECT_TRUE(Read(model_,
                   "<scheme version=\"1\">"
                   "<color name=\"sea\" color=\"#006080\"/>"
                   "<color name=\"sea\" color=\"rgb(0,0,128)\"/>"
                   "<color name=\"fog\" color=\"misty\"/>"
                   "<Color name=\"ignored\" color=\"#000000\"/>"
                   "<group><color name=\"nested\" color=\"#000000\"/></group>"
                   "<mapfont>\n  Gill Sans \t</mapfont>"
                   "<textfont>Palatino</textfont>"
                   "<mapfontsize> 14 points</mapfontsize>"
                   "<textsize>large</textsize>"
                   "<paragraphspacing>99999999999999</paragraphspacing>"
                   "</scheme>"));
  EXPECT_EQ(NamesOf(model_.table), (std::vector<std::string>{"fog", "sea"}));
  EXPECT_EQ(model_.table.Get("sea"), PColor(0, 0, 0x8000)) << "the later entry wins";
  EXPECT_EQ(model_.table.Get("fog"), PColor::White());
  const auto& values = model_.prefs.values;
  EXPECT_EQ(values.at("MapFont"), "Gill Sans");
  EXPECT_EQ(values.at("TextFont"), "Palatino");
  EXPECT_EQ(values.at("MapLabelSize"), "14");
  EXPECT_EQ(values.at("TextSize"), "0");
  EXPECT_EQ(values.at("ParagraphSpacing"), std::to_string(INT_MAX));
}

TEST_F(ColorReaderTest, WhatAModelCannotHoldIsLeftOut) {
  const std::string scheme =
      "<colors><color name=\"sea\" color=\"#006080\"/><textsize>9</textsize></colors>";
  FakeHypertext plain;
  EXPECT_TRUE(Read(plain, scheme));
  EXPECT_TRUE(plain.prefs.values.empty()) << "no colour table, nothing at all";

  DocumentlessHypertext documentless;
  EXPECT_TRUE(Read(documentless, scheme));
  EXPECT_TRUE(documentless.table.Has("sea"));
  EXPECT_TRUE(documentless.prefs.values.empty());

  TovraColorReader noModel(nullptr);
  EXPECT_TRUE(noModel.Parse(scheme));
}

TEST_F(ColorReaderTest, AFileThatDoesNotParseChangesNothing) {
  ScopedInstall<ScriptedDialogs> dialogs;
  Write("data", "<colors><color name=\"sea\" color=\"#006080\"/><textsize>9</textsize>");
  TovraColorReader::ReadConfiguration(&model_);
  EXPECT_TRUE(NamesOf(model_.table).empty());
  EXPECT_TRUE(model_.prefs.values.empty());
  ASSERT_EQ(dialogs->Warnings().size(), 1u);
  EXPECT_TRUE(dialogs->Warnings()[0].starts_with(XMLReader::kParseFailure));
  EXPECT_NE(dialogs->Warnings()[0].find("The XML parser said:"), std::string::npos);
}

TEST_F(ColorReaderTest, AMissingFileIsNotReadAndNotReported) {
  ScopedInstall<ScriptedDialogs> dialogs;
  model_.table.Add("kept", PColor::Black());
  TovraColorReader::ReadFile(&model_, SFile::At(user_.Root() / "nothing/colors.xml"));
  EXPECT_EQ(NamesOf(model_.table), std::vector<std::string>{"kept"});
  EXPECT_TRUE(dialogs->ShownDialogs().empty());
}

}  // namespace
