/*
 * Binds each kind of preference item to a local variable and converts that variable to and from
 * text. The items work through a pointer, so a read shows in the variable and a change of the
 * variable shows in the next write. Two forms are covered: the XML element of ToXML and FromXML,
 * and the line of name and value that Put writes and FromStream reads back without the name. The
 * text given to a read begins with the separator that follows the name or tag, not with the value.
 * The alias tests also need the fixture's user folders and scripted dialogs, as their values are
 * files.
 */
#include <gtest/gtest.h>

#include <climits>
#include <sstream>

#include "prefs/preferences/PreferenceAliasItem.h"
#include "prefs/preferences/PreferenceBooleanItem.h"
#include "prefs/preferences/PreferenceButtonItem.h"
#include "prefs/preferences/PreferenceColorItem.h"
#include "prefs/preferences/PreferenceNumberItem.h"
#include "prefs/preferences/PreferenceStringItem.h"
#include "prefs/preferences/PreferenceTemplateItem.h"
#include "prefs/preferences/PreferenceText.h"
#include "prefs/preferences/PreferenceVersionItem.h"
#include "prefs/PrefsTest.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

// The result keeps a final newline if the item wrote one, so the tests can tell the items that end
// their own line from those that don't.
std::string LineForm(const PreferenceItem& item) {
  std::ostringstream out;
  item.Put(out);
  return out.str();
}

void ReadLine(PreferenceItem& item, const std::string& value) {
  std::istringstream in(value);
  item.FromStream(in);
}

// The text is read as a number and its low byte decides: 256 is 0x100 with a low byte of 0, so
// false, while 257 leaves 1 and -1 leaves 0xFF, both true. Text that is no number, or too large
// for one, leaves the field alone.
TEST(PreferenceBooleanItemTest, WritesTheDigitAndReadsTheLowByte) {
  bool field = true;
  PreferenceBooleanItem item(9050, &field, 0, "ToolbarVisible");
  EXPECT_EQ(item.ToXML(), "<ToolbarVisible > 1</ToolbarVisible>\n");
  EXPECT_EQ(LineForm(item), "ToolbarVisible 1");

  const struct {
    const char* text;
    bool value;
  } cases[] = {{" 1", true},    {"  1", true},  {" 0", false}, {" 2", true},
               {" 256", false}, {" 257", true}, {" -1", true}};
  for (const auto& c : cases) {
    // Starting from the opposite value keeps a read that does nothing from passing.
    field = !c.value;
    item.FromXML(c.text);
    EXPECT_EQ(field, c.value) << c.text;
  }
  field = true;
  for (const char* bad : {" yes", " ", "", " 99999999999999999999999"}) {
    item.FromXML(bad);
    EXPECT_TRUE(field) << bad;
  }
  EXPECT_EQ(item.Text(), "true");
  EXPECT_EQ(item.Number(), 1);
}

// Channels have 16 bits and are written in decimal, 0x6600 as 26112 and 0xCC00 as 52224. Text()
// shows the high byte of each in hexadecimal, hence #0066cc.
TEST(PreferenceColorItemTest, ChannelsInDecimal) {
  RGBColor field{0, 0x6600, 0xCC00};
  PreferenceColorItem item(9048, &field, 1, "TextLinkColor");
  EXPECT_EQ(item.ToXML(), "<TextLinkColor > 0 26112 52224</TextLinkColor>\n");
  EXPECT_EQ(LineForm(item), "TextLinkColor 0 26112 52224");
  EXPECT_EQ(item.Color(), PColor(0, 0x6600, 0xCC00));
  EXPECT_EQ(item.Text(), "#0066cc");

  item.FromXML(" 65535 1 2");
  EXPECT_EQ(field, (RGBColor{65535, 1, 2}));
  // A color is taken whole or not at all: in " 1 2 65536" the first two channels are good, yet
  // none of the three is stored.
  for (const char* bad : {" 1 2", " 1 2 65536", " -1 2 3", " a b c"}) {
    item.FromXML(bad);
    EXPECT_EQ(field, (RGBColor{65535, 1, 2})) << bad;
  }
}

// Quotes stay as they are because the value is element content, not an attribute. The line form
// escapes nothing and ends with a newline.
TEST(PreferenceStringItemTest, EscapesOnlyMarkupCharacters) {
  std::string field = "a<b & c>d \"q\" 'a'";
  PreferenceStringItem item(9156, &field, 3, "MapBackgroundPattern");
  EXPECT_EQ(item.ToXML(),
            "<MapBackgroundPattern > a&lt;b &amp; c&gt;d \"q\" 'a'</MapBackgroundPattern>\n");
  EXPECT_EQ(LineForm(item), "MapBackgroundPattern a<b & c>d \"q\" 'a'\n");
}

// A carriage return is written as a reference because an XML parser turns a raw one into a
// newline. The control character 1 and U+FFFE, which XML 1.0 doesn't allow, are dropped, and a
// byte that isn't UTF-8 becomes U+FFFD.
TEST(PreferenceStringItemTest, KeepsTheFileReadable) {
  EXPECT_EQ(PreferenceText::ToUnicode("tab\there\nline\rcr\x01\x7F"), "tab\there\nline&#13;cr\x7F");
  EXPECT_EQ(PreferenceText::ToUnicode("caf\xC3\xA9 \xFF!"), "caf\xC3\xA9 \xEF\xBF\xBD!");
  EXPECT_EQ(PreferenceText::ToUnicode("\xEF\xBF\xBE"), "");
}

TEST(PreferenceStringItemTest, ReadsTheWholeTextButEditFieldsOnlyTheFirstLine) {
  std::string text = "unchanged", edit = "unchanged";
  PreferenceStringItem string(9137, &text, -1, "CurrentAttribute");
  PreferenceEditStringItem editString(9033, &edit, 0, "Creator");

  string.FromXML("");
  editString.FromXML("");
  EXPECT_EQ(text, "unchanged");
  EXPECT_EQ(edit, "unchanged");

  string.FromXML(" first\nsecond");
  editString.FromXML(" first\nsecond");
  EXPECT_EQ(text, "first\nsecond");
  EXPECT_EQ(edit, "first");

  // A lone separator is an empty value and empties the field, whereas content without even the
  // separator leaves it unchanged.
  string.FromXML(" ");
  EXPECT_EQ(text, "");
  // The first character is dropped even when it isn't a space, and as a whole character: both
  // bytes of the accented letter go.
  editString.FromXML("\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(edit, "t\xC3\xA9");
}

// The line holds 700 letters of two bytes each, 1400 bytes. The cuts at 1020 and 252 bytes leave
// 510 and 126 whole letters; an odd size would mean that one was split.
TEST(PreferenceStringItemTest, LineFormCutsLongLinesOnCharacterBoundaries) {
  std::string text, font;
  PreferenceStringItem string(9137, &text, -1, "CurrentAttribute");
  PreferenceFontItem fontItem(9044, &font, 1, "TextFont");
  std::string longLine = " ";
  for (int i = 0; i < 700; ++i) longLine += "\xC3\xA9";
  ReadLine(string, longLine + "\nnext");
  EXPECT_EQ(text.size(), 1020u);
  ReadLine(fontItem, longLine);
  EXPECT_EQ(font.size(), 252u);
  EXPECT_EQ(font.substr(0, 2), "\xC3\xA9");
}

TEST(PreferenceEditStringItemTest, LineFormHasNoLineEnd) {
  std::string field = "system";
  PreferenceEditStringItem item(9033, &field, 0, "Creator");
  EXPECT_EQ(LineForm(item), "Creator system");
  EXPECT_EQ(item.ToXML(), "<Creator > system</Creator>\n");
}

TEST(PreferencePasswordItemTest, NeverWrittenNorRead) {
  std::string field = "secret";
  PreferencePasswordItem item(9103, &field, 9, "WeblogPassword");
  EXPECT_FALSE(item.IsStored());
  EXPECT_EQ(item.ToXML(), "");
  EXPECT_EQ(LineForm(item), "");
  item.FromXML(" stolen");
  EXPECT_EQ(field, "secret");
  // A password item still consumes its line, or the next item's name would be read from the middle
  // of the password.
  std::istringstream in(" stolen\nNext 1");
  item.FromStream(in);
  std::string next;
  in >> next;
  EXPECT_EQ(field, "secret");
  EXPECT_EQ(next, "Next");
}

TEST(PreferenceNumberItemTest, ThirtyTwoBitNumbers) {
  int field = 5;
  PreferencePopupItem item(9045, &field, 1, "TextSize");
  EXPECT_EQ(item.ToXML(), "<TextSize > 5</TextSize>\n");
  EXPECT_EQ(LineForm(item), "TextSize 5");
  item.FromXML(" -40000");
  EXPECT_EQ(field, -40000);
  // 2147483648 is one more than INT_MAX and is refused rather than wrapped to a negative number.
  for (const char* bad : {" 2147483648", " x", " "}) {
    item.FromXML(bad);
    EXPECT_EQ(field, -40000) << bad;
  }
  item.FromXML(" 2147483647");
  EXPECT_EQ(field, INT_MAX);
  EXPECT_EQ(item.Text(), "2147483647");
}

// Unlike a string item, a template item takes content without a separator as an empty value.
TEST(PreferenceTemplateItemTest, AnEmptyElementEmptiesTheField) {
  std::string html = "plain", text = "outline";
  PreferenceTemplateItem htmlItem(9134, &html, 4, "ExportTemplatePath");
  PreferenceTextTemplateItem textItem(9135, &text, 5, "ExportTextTemplatePath");
  htmlItem.FromXML(" /home/ann/my template.html");
  EXPECT_EQ(html, "/home/ann/my template.html");
  htmlItem.FromXML("");
  textItem.FromXML("");
  EXPECT_EQ(html, "");
  EXPECT_EQ(text, "");

  EXPECT_EQ(htmlItem.GetAttribute(), "HTMLExportTemplate");
  EXPECT_EQ(textItem.GetAttribute(), "TextExportTemplate");
  EXPECT_TRUE(htmlItem.HasExternalTemplates());
  EXPECT_EQ(htmlItem.BuiltInTemplates(), SFile::StandardHTMLTemplateFolder());
  EXPECT_EQ(textItem.BuiltInTemplates(), SFile::StandardTextTemplateFolder());
}

// Missing numbers become 0. Majors 17 and 15 are both read as 5, while 4 and 6 are kept. The minor
// keeps its low byte, so 300 becomes 300 - 256 = 44.
TEST(PreferenceVersionItemTest, NumbersWithMissingOnesAndUnknownMajors) {
  Version field(1, 2, 3);
  PreferenceVersionItem item(9125, &field, -1, "LastVersionSeen");
  EXPECT_EQ(item.ToXML(), "<LastVersionSeen > 1 2 3</LastVersionSeen>\n");
  EXPECT_EQ(LineForm(item), "LastVersionSeen 1 2 3");

  const struct {
    const char* text;
    Version version;
  } cases[] = {{" 17 2 0", Version(5, 2, 0)},
               {" 4 5", Version(4, 5, 0)},
               {" 15 300 7", Version(15, 44, 7)},
               {" 6", Version(6, 0, 0)}};
  for (const auto& c : cases) {
    item.FromXML(c.text);
    EXPECT_EQ(field, c.version) << c.text;
  }
  item.FromXML(" none");
  EXPECT_EQ(field, Version(6, 0, 0));
  EXPECT_EQ(item.Text(), "6.0.0");
}

TEST(PreferenceButtonItemTest, WritesAndReadsNothing) {
  PreferenceButtonItem item(9100, 8, "PingRestoreDefaults");
  EXPECT_EQ(item.ToXML(), "");
  EXPECT_EQ(LineForm(item), "");
  // A button has no value to write but still counts as stored, unlike a password item.
  EXPECT_TRUE(item.IsStored());
}

class PreferenceAliasItemTest : public PrefsTest {};

TEST_F(PreferenceAliasItemTest, PathsAndNothingForNothing) {
  SFile field;
  PreferenceFolderItem item(9030, &field, -1, "ExportFolder");
  EXPECT_EQ(item.ToXML(), "<ExportFolder > </ExportFolder>\n");
  EXPECT_EQ(item.Text(), "");

  item.FromXML(" ~/Documents");
  EXPECT_EQ(field.UnixPath(), (User().Home() / "Documents").string());
  // Nothing, as written now and as files written before wrote it.
  for (const char* nothing : {" ", " ~/Desktop"}) {
    // The field is made valid before each read, so the read itself has to clear it.
    field = SFile::At(User().Home());
    item.FromXML(nothing);
    EXPECT_FALSE(field.IsValid()) << nothing;
    EXPECT_EQ(item.ToXML(), "<ExportFolder > </ExportFolder>\n");
  }

  const std::string odd = (User().Root() / "a&b <c>").string();
  // FromXML gets text that is already unescaped, so the path goes in raw and only ToXML escapes
  // it.
  item.FromXML(" " + odd);
  EXPECT_EQ(field.UnixPath(), odd);
  EXPECT_EQ(item.ToXML(),
            "<ExportFolder > " + PreferenceText::ToUnicode(odd) + "</ExportFolder>\n");
  EXPECT_EQ(LineForm(item), "ExportFolder " + odd + "\n");

  ReadLine(item, " " + (User().Root() / "other").string() + "\nrest");
  EXPECT_EQ(field.UnixPath(), (User().Root() / "other").string());
  item.FromXML("");
  EXPECT_EQ(field.UnixPath(), (User().Root() / "other").string());
}

// An empty answer stands for a cancelled dialog: Ask returns false and the field stays as it was.
// The file item stores a choice in its field at once; the folder item only reports it through
// Chosen and leaves the field to its caller.
TEST_F(PreferenceAliasItemTest, ChoosingAFileOrAFolder) {
  ScopedInstall<ScriptedDialogs> dialogs;
  const auto chosen = User().Root().Write("chosen.txt", "text");
  SFile file, folder;
  PreferenceAliasItem fileItem(1, &file, 0, "File");
  PreferenceFolderItem folderItem(2, &folder, 0, "Folder");

  dialogs->AnswerChooseFiles({});
  EXPECT_FALSE(fileItem.Ask());
  EXPECT_FALSE(file.IsValid());
  dialogs->AnswerChooseFiles({chosen});
  EXPECT_TRUE(fileItem.Ask());
  EXPECT_EQ(file, SFile::At(chosen));
  EXPECT_EQ(fileItem.Chosen(), SFile::At(chosen));

  dialogs->AnswerChooseFolder(User().Home());
  EXPECT_TRUE(folderItem.Ask());
  EXPECT_EQ(folderItem.Chosen(), SFile::At(User().Home()));
  EXPECT_FALSE(folder.IsValid());

  // ChooseExportFolder does store the folder, but only when one was chosen.
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  dialogs->AnswerChooseFolder(std::nullopt);
  EXPECT_FALSE(prefs->ChooseExportFolder(SFile::At(User().Home())));
  dialogs->AnswerChooseFolder(User().UserData());
  EXPECT_TRUE(prefs->ChooseExportFolder(SFile::At(User().Home())));
  EXPECT_EQ(prefs->exportFolder, SFile::At(User().UserData()));
  EXPECT_EQ(dialogs->ShownDialogs().back(),
            (ScriptedDialogs::Shown{"ChooseFolder", "Select export folder"}));
  EXPECT_TRUE(dialogs->AllAnswered());
}

}  // namespace
