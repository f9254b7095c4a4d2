// Reading colour configurations: where "colors.xml" is found, what each entry
// sets, and what a model without a colour table or a file that does not parse
// takes from it.
#include "model/document/TovraColorReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "foundation/xml/XMLReader.h"
#include "model/document/Colors.h"
#include "model/document/Hypertext.h"
#include "support/ApplicationPrefs.h"
#include "support/FakeDocumentServices.h"
#include "support/IsolatedUser.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

// Gives the names in the table's own order, not that of the entries: a file naming "sea" before
// "fog" is expected as fog, sea.
std::vector<std::string> NamesOf(const Colors& colors) {
  std::vector<std::string> names;
  for (const auto& [name, color] : colors) names.push_back(name);
  return names;
}

// The program's document model over a user of its own. The model reads the
// configuration when it is made, so a test writes its files first, then opens
// the model; a user file without entries opens it with nothing read.
class ColorReaderTest : public testing::Test {
 protected:
  void Write(const std::string& folder, const std::string& content) {
    user_.Root().Write(folder + "/Lorrimond/colors.xml", content);
  }
  static std::string OneColor(const std::string& name) {
    return "<colors><color name=\"" + name + "\" color=\"#102030\"/></colors>";
  }
  // Being the first file found, it also keeps the shared files and the program's own from being
  // read.
  static constexpr const char* kNoEntries = "<colors/>";
  // Parses the text directly, without the search for a file. The result tells whether the XML
  // parsed, not whether the model took anything from it.
  bool Read(Hypertext& model, const std::string& text) {
    TovraColorReader reader(&model);
    return reader.Parse(text);
  }
  // Makes the model, which reads the configuration; its colour table.
  Colors& Open() {
    // A second call destroys the earlier world first, so references from a previous Open or Prefs
    // no longer hold.
    world_.emplace();
    return *world_->model.GetColors();
  }
  Tovra& Model() { return world_->model; }
  const std::map<std::string, std::string>& Prefs() { return world_->services.prefs.values; }

  // Declared before the world, so the user's folders are in place when the model looks for its
  // file, and outlast it.
  IsolatedUser user_;
  ScopedInstall<ScriptedDialogs> dialogs_;
  std::optional<NoteWorld> world_;
};

TEST_F(ColorReaderTest, TheFirstFileFoundIsReadWhole) {
  Write("data", OneColor("mine"));
  Write("shared1", OneColor("first machine"));
  Write("shared2", OneColor("second machine"));
  // The files are not merged: the colours of both shared folders stay out while the user has a
  // file.
  EXPECT_EQ(NamesOf(Open()), std::vector<std::string>{"mine"});
  TovraColorReader::ReadConfiguration(&Model());
  EXPECT_EQ(NamesOf(*Model().GetColors()), std::vector<std::string>{"mine"});

  // With the user's file gone, the first shared folder is next, ahead of the second.
  std::filesystem::remove(user_.UserData() / "colors.xml");
  EXPECT_EQ(NamesOf(Open()), std::vector<std::string>{"first machine"});
}

TEST_F(ColorReaderTest, TheProgramsOwnFileNamesColoursFontsAndSizes) {
  // No file was written for this user, so the search ends at the one that comes with the program.
  const Colors& table = Open();
  for (const char* name :
       {"black", "red", "green", "blue", "cyan", "magenta", "yellow", "warm gray", "cool gray"}) {
    EXPECT_TRUE(table.Has(name)) << name;
  }
  EXPECT_EQ(table.Get("red"), PColor(0xFFFF, 0, 0));
  for (const auto& [name, color] : table) {
    // A colour value that cannot be read is stored as white, so white under another name means a
    // faulty entry.
    if (name != "white") {
      EXPECT_NE(PColor(color), PColor::White()) << name << " is unreadable";
    }
  }
  const auto& values = Prefs();
  EXPECT_EQ(values.at("MapFont"), "DejaVu Sans");
  EXPECT_EQ(values.at("TextFont"), "DejaVu Serif");
  EXPECT_EQ(values.at("MapLabelSize"), "12");
  EXPECT_EQ(values.at("TextSize"), "16");
  EXPECT_EQ(values.at("ParagraphSpacing"), "6");
}

TEST_F(ColorReaderTest, EntriesApplyInOrderAndOthersAreIgnored) {
  Write("data", kNoEntries);
  const Colors& table = Open();
  EXPECT_TRUE(Read(Model(),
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
  // "Color" with a capital and the entry nested in a group are missing: names match by case, and
  // entries count directly under the root. The root itself may be called something other than
  // "colors".
  EXPECT_EQ(NamesOf(table), (std::vector<std::string>{"fog", "sea"}));
  // The components have 16 bits, so 128 in the file is expected as 0x8000.
  EXPECT_EQ(table.Get("sea"), PColor(0, 0, 0x8000)) << "the later entry wins";
  // An unreadable value does not drop the entry; the name is kept with white.
  EXPECT_EQ(table.Get("fog"), PColor::White());
  const auto& values = Prefs();
  // Blanks and line ends around a font name are trimmed, the one inside it stays.
  EXPECT_EQ(values.at("MapFont"), "Gill Sans");
  EXPECT_EQ(values.at("TextFont"), "Palatino");
  // A size is its leading number: " 14 points" gives 14, "large" gives 0, and a number too big for
  // an int stops at INT_MAX.
  EXPECT_EQ(values.at("MapLabelSize"), "14");
  EXPECT_EQ(values.at("TextSize"), "0");
  EXPECT_EQ(values.at("ParagraphSpacing"), std::to_string(INT_MAX));
}

TEST_F(ColorReaderTest, WhatAModelCannotHoldIsLeftOut) {
  const std::string scheme =
      "<colors><color name=\"sea\" color=\"#006080\"/><textsize>9</textsize></colors>";
  // The base model keeps no colour table.
  FakeDocumentServices services;
  Hypertext plain(&services);
  EXPECT_TRUE(Read(plain, scheme));
  // Even the text size, which needs no colour table, is left out.
  EXPECT_TRUE(services.prefs.values.empty()) << "no colour table, nothing at all";

  // Without a document the model reads the application's preferences, which
  // are not its to set.
  Write("data", kNoEntries);
  ApplicationPrefs application;
  // The colour goes into the model's own table, but the size is not written, since the preferences
  // at hand belong to the application.
  Tovra documentless(nullptr);
  EXPECT_TRUE(Read(documentless, scheme));
  EXPECT_TRUE(documentless.GetColors()->Has("sea"));
  EXPECT_TRUE(application.prefs.values.empty());

  // Without a model the text is still parsed, and well-formed XML still answers true.
  TovraColorReader noModel(nullptr);
  EXPECT_TRUE(noModel.Parse(scheme));
}

TEST_F(ColorReaderTest, AFileThatDoesNotParseChangesNothing) {
  // The closing tag of the root is missing. Both entries before the fault are complete, yet
  // neither takes effect, so nothing is applied until the whole file has parsed.
  Write("data", "<colors><color name=\"sea\" color=\"#006080\"/><textsize>9</textsize>");
  EXPECT_TRUE(NamesOf(Open()).empty());
  EXPECT_TRUE(Prefs().empty());
  // An assertion that stops the test, because the lines below index the first warning.
  ASSERT_EQ(dialogs_->Warnings().size(), 1u);
  EXPECT_TRUE(dialogs_->Warnings()[0].starts_with(XMLReader::kParseFailure));
  EXPECT_NE(dialogs_->Warnings()[0].find("The XML parser said:"), std::string::npos);
}

TEST_F(ColorReaderTest, AMissingFileIsNotReadAndNotReported) {
  Write("data", kNoEntries);
  Colors& table = Open();
  // Added by hand so that a read which emptied the table first would be noticed.
  table.Add("kept", PColor::Black());
  TovraColorReader::ReadFile(&Model(), SFile::At(user_.Root() / "nothing/colors.xml"));
  EXPECT_EQ(NamesOf(table), std::vector<std::string>{"kept"});
  EXPECT_TRUE(dialogs_->ShownDialogs().empty());
}

}  // namespace
