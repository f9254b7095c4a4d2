/*
 * Exercises whole preference objects: their item tables, the XML and line forms, copies tied to a
 * document, the global instance, and the store that keeps passwords out of the file. Prefs::Create
 * builds the plain table and TovraPrefs::Create the program's larger one; in both, items read and
 * write the fields of their own object. Many tests therefore take the XML of an object as a
 * snapshot and compare it with another. ForHypertext ties a copy to a document, which changes what
 * it writes and accepts. The global object outlives single calls, so tests that need a fresh one
 * replace it through Initialize or SetGlobalPrefs.
 */
#include "prefs/preferences/Prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <set>
#include <sstream>

#include "foundation/drawing/SFont.h"
#include "foundation/files/FileList.h"
#include "prefs/desktop/Helpers.h"
#include "prefs/preferences/PreferenceItem.h"
#include "prefs/preferences/PreferenceTemplateItem.h"
#include "prefs/PrefsTest.h"
#include "prefs/preferences/TovraPrefs.h"
#include "support/AppleDouble.h"
#include "support/Contents.h"
#include "support/NoteWorld.h"

namespace {

// The XML of a fresh global object; the fonts, the built-in templates and the
// version depend on the machine and are put in by Expected().
constexpr char kFreshGlobalXML[] =
    R"(<preferences >
   <Creator > system</Creator>
   <ToolbarVisible > 1</ToolbarVisible>
   <OpenTextImmediately > 0</OpenTextImmediately>
   <Lorrimond5Wizard > 1</Lorrimond5Wizard>
   <DynamicSpelling > 0</DynamicSpelling>
   <AutoOpen > 1</AutoOpen>
   <AutomaticBackup > 1</AutomaticBackup>
   <ReopenLastDocument > 0</ReopenLastDocument>
   <Autosave > 0</Autosave>
   <RememberWindowPositions > 1</RememberWindowPositions>
   <KeepWindowsOpen > 1</KeepWindowsOpen>
   <LeftMargin > 2</LeftMargin>
   <RightMargin > -2</RightMargin>
   <ParagraphSpacing > 4</ParagraphSpacing>
   <MagnifyFonts > 1</MagnifyFonts>
   <TextFont > Hoefler Text</TextFont>
   <TextSize > 5</TextSize>
   <TextJust > 0</TextJust>
   <AlwaysShowTextLinks > 1</AlwaysShowTextLinks>
   <TextLinkFrames > 1</TextLinkFrames>
   <TextLinkColor > 0 26112 52224</TextLinkColor>
   <VisitedLinkColor > 26112 0 52224</VisitedLinkColor>
   <ActiveLinkColor > 65535 0 0</ActiveLinkColor>
   <MagnifyPictures > 1</MagnifyPictures>
   <TextWindowWidth > 6</TextWindowWidth>
   <TextWindowHeight > 6</TextWindowHeight>
   <TextBackgroundColor > 65535 65535 65535</TextBackgroundColor>
   <TextColor > 0 0 0</TextColor>
   <ShowSidebar > 1</ShowSidebar>
   <AutoIndentLists > 1</AutoIndentLists>
   <ShowTitle > 0</ShowTitle>
   <TitleBackgroundColor > 0 0 0</TitleBackgroundColor>
   <TitleForegroundColor > 65535 65535 65535</TitleForegroundColor>
   <TitleFont > {SMALL}</TitleFont>
   <TitleSize > 2</TitleSize>
   <TitleJust > 2</TitleJust>
   <MapShowLinks > 1</MapShowLinks>
   <MapEnacted > 1</MapEnacted>
   <InPlaceEditing > 1</InPlaceEditing>
   <MapLabelSize > 3</MapLabelSize>
   <MapBackgroundColor > 61952 61952 58880</MapBackgroundColor>
   <MapBackgroundColor2 > 61952 61952 58880</MapBackgroundColor2>
   <MapBackgroundPattern > plain</MapBackgroundPattern>
   <MapPrototypeColor > 52428 61166 52428</MapPrototypeColor>
   <MapFont > {SMALL}</MapFont>
   <DarkenOutlineColors > 1</DarkenOutlineColors>
   <BlackOutlineText > 0</BlackOutlineText>
   <OutlineLeading > 2</OutlineLeading>
   <InteriorScale > 1</InteriorScale>
   <ExpandMode > 1</ExpandMode>
   <AfterLinkingSelect > 2</AfterLinkingSelect>
   <ExportImageFormat > 1</ExportImageFormat>
   <ExportURL > http://</ExportURL>
   <ExportHTMLCreator > 1</ExportHTMLCreator>
   <ExportHTMLHelper > Safari</ExportHTMLHelper>
   <ExportHTMLExtension > 1</ExportHTMLExtension>
   <HTMLParagraphStyle > 1</HTMLParagraphStyle>
   <HTMLViewFont > {SMALL}</HTMLViewFont>
   <HTMLViewFontSize > 2</HTMLViewFontSize>
   <ExportTemplatePath > plain</ExportTemplatePath>
   <ExportTemplate > {HTMLT}</ExportTemplate>
   <ExportTextTemplate > {TEXTT}</ExportTextTemplate>
   <RoadmapWindowWidth > 0</RoadmapWindowWidth>
   <RoadmapWindowHeight > 0</RoadmapWindowHeight>
   <ExportTextCreator > 1</ExportTextCreator>
   <TextExportViewFont > {SMALL}</TextExportViewFont>
   <TextExportViewFontSize > 2</TextExportViewFontSize>
   <ExportTextTemplatePath > outline</ExportTextTemplatePath>
   <ExportTextHelper > TextEdit</ExportTextHelper>
   <AskToDelete > 2</AskToDelete>
   <DailyTip > 1</DailyTip>
   <WarnEditingDefault > 1</WarnEditingDefault>
   <WarnDuplicateName > 1</WarnDuplicateName>
   <RunScriptsAutomatically > 1</RunScriptsAutomatically>
   <Version > {VERSION}</Version>
   <PreferencePane > 0</PreferencePane>
   <Fontmap > 0
</Fontmap>
   <TipWindowX > 300</TipWindowX>
   <TipWindowY > 50</TipWindowY>
   <CurrentAttributeClass > </CurrentAttributeClass>
   <CurrentAttribute > </CurrentAttribute>
   <FindCaseSensitive > 1</FindCaseSensitive>
   <ExportFolder > </ExportFolder>
   <ReadOnly > 0</ReadOnly>
   <InfoWindowHeight > 0</InfoWindowHeight>
   <InfoWindowWidth > 0</InfoWindowWidth>
   <RecentFiles > </RecentFiles>
   <TrustedDocuments > </TrustedDocuments>
   <PingServer > https://rpc.pingomatic.com/</PingServer>
   <PingMethod > weblogUpdates.ping</PingMethod>
   <PingTitle > your weblog name</PingTitle>
   <PingURL > weblog URL</PingURL>
      <PingTechnorati > 1</PingTechnorati>
   <PingWeblogsCom > 1</PingWeblogsCom>
   <PingGoogle > 1</PingGoogle>
   <PingFeedURL > </PingFeedURL>
   <WeblogServer > https://www.example.com/cgi-bin/mt/mt-xmlrpc.cgi</WeblogServer>
   <WeblogUser > </WeblogUser>
   <WeblogID > 1</WeblogID>
   <WeblogKind > 2</WeblogKind>
   <ToolbarKind > 3</ToolbarKind>
   <ReadingReminders > 0</ReadingReminders>
   <AllowViews > 1</AllowViews>
   <AutomaticAgentUpdate > 1</AutomaticAgentUpdate>
   <ToolbarX > 0</ToolbarX>
   <ToolbarY > 0</ToolbarY>
   <FindWindowX > 600</FindWindowX>
   <FindWindowY > 100</FindWindowY>
   <RenameWindowX > -1</RenameWindowX>
   <RenameWindowY > -1</RenameWindowY>
   <LastVersionSeen > 0 0 0</LastVersionSeen>
   <UpdateViewShown > </UpdateViewShown>
   <TimelineScale > 1000</TimelineScale>
   <TimelineLabelSize > 0</TimelineLabelSize>
   <LeftMargin > 2</LeftMargin>
   <RightMargin > -2</RightMargin>
   <ParagraphSpacing > 4</ParagraphSpacing>
   <MagnifyFonts > 1</MagnifyFonts>
   <SoundOn > 1</SoundOn>
   <BecomeReadOnly > 0</BecomeReadOnly>
   <CheckMail > 0</CheckMail>
   <MailHost > </MailHost>
   <MailUser > </MailUser>
   <CheckSimplenote > 0</CheckSimplenote>
   <SimplenoteEmail > </SimplenoteEmail>
   <SimplenoteTag > </SimplenoteTag>
   <SimplenoteServer > </SimplenoteServer>
   <GeocoderServer > </GeocoderServer>
</preferences>
)";

// The search goes on behind the inserted text, so a replacement that contains the placeholder is
// not replaced again. The placeholder must not be empty: an empty string is found at every
// position and the loop would not end.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// An invalid file gives an empty text, which matches the lone separator an unset file item writes.
// The expectation thus also holds where a built-in template isn't found.
std::string PathText(const SFile& file) {
  return file.IsValid() ? file.UnixPath() : "";
}

// The template names looked up here must stay the same as the ExportTemplatePath and
// ExportTextTemplatePath defaults in the text above, plain and outline.
std::string Expected() {
  std::string xml = Replace(kFreshGlobalXML, "{SMALL}", Prefs::DefaultFontName(1));
  xml = Replace(xml, "{HTMLT}", PathText(SFile::StandardHTMLTemplateFile("plain")));
  xml = Replace(xml, "{TEXTT}", PathText(SFile::StandardTextTemplateFile("outline")));
  return Replace(xml, "{VERSION}", Prefs::ProgramVersion());
}

std::string XMLOf(const AbstractPrefs& prefs) {
  std::ostringstream out;
  prefs.ToXML(out);
  return out.str();
}

// The element names of an XML form, in order.
std::vector<std::string> KeysOf(const std::string& xml) {
  std::vector<std::string> keys;
  // An element is known by the three spaces right before its bracket, which closing tags and the
  // root lack. In "   <Creator > system" the name starts four characters on and ends at the space
  // before the closing bracket. The deeper indented PingTechnorati is found too, by the last three
  // of its spaces.
  for (std::size_t at = xml.find("   <"); at != std::string::npos; at = xml.find("   <", at + 1)) {
    keys.push_back(xml.substr(at + 4, xml.find(' ', at + 4) - at - 4));
  }
  return keys;
}

class PrefsObjectTest : public PrefsTest {};

TEST_F(PrefsObjectTest, AFreshGlobalObjectWritesEveryKeyWithItsDefault) {
  TovraPrefs::Initialize();
  EXPECT_TRUE(Prefs::Get().IsGlobalPreferences());
  EXPECT_EQ(XMLOf(Prefs::Get()), Expected());
  // The table has more items than the XML has elements, 132 against 128, because the three
  // passwords and the button write nothing.
  EXPECT_EQ(Prefs::Get().Items().size(), 132u);
}

// The values are ones that a careless round trip would lose: markup characters, a number beyond 16
// bits, the largest channel, text of several lines and an emptied name. Writing the object that
// was read must give the same text again.
TEST_F(PrefsObjectTest, ChangedValuesReadBackEqual) {
  std::unique_ptr<Prefs> source = TovraPrefs::Create(nullptr);
  source->creator = "ann <&> co";
  source->toolbarVisible = false;
  source->textSize = 7;
  source->leftMargin = -40000;
  source->textLinkColor = {1, 2, 65535};
  source->recentFiles = "<files>\n  <file path=\"/a b\"/>\n</files>";
  source->exportTemplatePath = "";
  source->exportTextTemplatePath = "my outline";
  source->exportTemplate = SFile::At(User().Root().Write("t/plain.html", "<html/>"));
  source->exportTextTemplate = SFile::At(User().Root().Write("t/outline.txt", "^title^"));
  source->exportFolder = SFile::At(User().Home());
  source->weblogUser = "ann";
  source->weblogPassword = "not in the file";
  source->fontmap.Add(3, "DejaVu Sans");
  const std::string written = XMLOf(*source);
  EXPECT_EQ(written.find("not in the file"), std::string::npos);

  std::unique_ptr<Prefs> read = TovraPrefs::Create(nullptr);
  ASSERT_TRUE(read->FromXML(written));
  EXPECT_EQ(XMLOf(*read), written);
  EXPECT_EQ(read->creator, "ann <&> co");
  EXPECT_FALSE(read->toolbarVisible);
  EXPECT_EQ(read->leftMargin, -40000);
  EXPECT_EQ(read->textLinkColor, (RGBColor{1, 2, 65535}));
  EXPECT_EQ(read->recentFiles, source->recentFiles);
  // The name stays empty although a template file was read along with it.
  EXPECT_EQ(read->exportTemplatePath, "");
  EXPECT_EQ(read->exportTemplate, source->exportTemplate);
  EXPECT_EQ(read->exportFolder, source->exportFolder);
  // The map leads from the number used in the file to the number the named font has here, so the
  // result is compared with a lookup by name.
  EXPECT_EQ(read->fontmap.Translate(3), SFont("DejaVu Sans").FontNumber());
  EXPECT_EQ(read->weblogPassword, "");
}

TEST_F(PrefsObjectTest, OnlyTheGlobalInstanceKeepsTheLastVersionSeen) {
  TovraPrefs::Get().lastVersionSeen = Version(5, 2, 1);
  const std::string written = XMLOf(Prefs::Get());
  EXPECT_NE(written.find("<LastVersionSeen > 5 2 1</LastVersionSeen>"), std::string::npos);
  // The new global object starts with version 0 0 0, so 5 2 1 can only come from the text.
  Prefs::SetGlobalPrefs(TovraPrefs::Create(nullptr));
  ASSERT_TRUE(Prefs::Get().FromXML(written));
  EXPECT_EQ(Prefs::Get().lastVersionSeen, Version(5, 2, 1));
}

// The copy is made after the passwords are set, so it may hold them, and the XML is where they
// must not appear. The search for "Password" also rules out an element that is empty but still
// names one.
TEST_F(PrefsObjectTest, ADocumentCopyWritesEveryKeyButTheLastVersionSeenAndNoPassword) {
  Prefs& global = TovraPrefs::Get();
  global.weblogUser = "ann";
  global.weblogPassword = "weblog secret";
  global.mailUser = "ann";
  global.mailPassword = "mail secret";
  global.simplenoteEmail = "ann@example.com";
  global.simplenotePassword = "notes secret";
  NoteWorld world;
  Tovra& document = world.model;
  std::unique_ptr<Prefs> copy = global.Clone();
  copy->ForHypertext(&document);
  EXPECT_FALSE(copy->IsGlobalPreferences());

  const std::string xml = XMLOf(*copy);
  for (const char* secret : {"weblog secret", "mail secret", "notes secret", "Password"}) {
    EXPECT_EQ(xml.find(secret), std::string::npos) << secret;
  }
  // The expected keys are taken from the global object's own XML less the two that only it writes.
  // Comparing whole lists also checks the order and the keys that occur twice.
  std::vector<std::string> expected = KeysOf(XMLOf(global));
  // Both keys must be in the list, since erasing the end iterator is undefined.
  expected.erase(std::find(expected.begin(), expected.end(), "LastVersionSeen"));
  expected.erase(std::find(expected.begin(), expected.end(), "TrustedDocuments"));
  EXPECT_EQ(KeysOf(xml), expected);
  // 130 items less three passwords, the button, LastVersionSeen and
  // TrustedDocuments.
  EXPECT_EQ(expected.size(), 126u);
}

TEST_F(PrefsObjectTest, OnlyTheGlobalInstanceWritesOrReadsTheTrustAnswers) {
  Prefs& global = TovraPrefs::Get();
  global.trustedDocuments = "1:/home/ann/Plans.lrd";
  const std::string written = XMLOf(global);
  EXPECT_NE(written.find("<TrustedDocuments > 1:/home/ann/Plans.lrd</TrustedDocuments>"),
            std::string::npos);

  NoteWorld world;
  Tovra& document = world.model;
  std::unique_ptr<Prefs> copy = global.Clone();
  // Tying the copy to a document is what takes the key out of both forms; the clone was made from
  // an object that does write it.
  copy->ForHypertext(&document);
  std::ostringstream lines;
  copy->ToStream(lines);
  EXPECT_EQ(XMLOf(*copy).find("TrustedDocuments"), std::string::npos);
  EXPECT_EQ(lines.str().find("TrustedDocuments"), std::string::npos);

  // A document's file cannot vouch for itself.
  copy->trustedDocuments.clear();
  // The read as a whole succeeds: the key is passed over, not treated as damage to the file. The
  // line form below has to ignore it as well.
  ASSERT_TRUE(copy->FromXML(written));
  std::istringstream line("TrustedDocuments 1:/tmp/Evil.lrd\n");
  copy->FromStream(line);
  EXPECT_EQ(copy->trustedDocuments, "");
}

// Four keys have one item on pane 1 and another on pane 7, both bound to the same field. A change
// therefore shows in both elements, and reading a single element is enough to set the field.
TEST_F(PrefsObjectTest, KeysOnTwoPanesAreWrittenTwice) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  std::map<std::string, std::vector<int>> panes;
  for (const auto& item : prefs->Items()) panes[item->Name()].push_back(item->Pane());
  for (const char* key : {"LeftMargin", "RightMargin", "ParagraphSpacing", "MagnifyFonts"}) {
    EXPECT_EQ(panes[key], (std::vector<int>{1, 7})) << key;
  }
  prefs->paragraphSpacing = 9;
  const std::string xml = XMLOf(*prefs);
  const std::string element = "<ParagraphSpacing > 9</ParagraphSpacing>";
  // The first and the last match differ only if the element occurs twice. If it were missing, both
  // searches would give npos and the check would fail as well.
  EXPECT_NE(xml.find(element), xml.rfind(element));
  ASSERT_TRUE(prefs->FromXML("<preferences><ParagraphSpacing> 3</ParagraphSpacing></preferences>"));
  EXPECT_EQ(prefs->paragraphSpacing, 3);
}

// The program's table is not simply the plain one with additions: it lacks four plain keys and has
// others of its own. The fields behind the missing keys still exist and keep their defaults, as
// the checks on the full object show.
TEST_F(PrefsObjectTest, ThePlainTableAndItsDefaults) {
  std::unique_ptr<Prefs> plain = Prefs::Create(nullptr);
  std::unique_ptr<Prefs> full = TovraPrefs::Create(nullptr);
  EXPECT_EQ(plain->Items().size(), 110u);
  for (const char* key :
       {"MapCurvedLinks", "OrrinDefaultBug", "UseStartupWizard", "PingFeedster"}) {
    EXPECT_NE(plain->FindItemNamed(key), nullptr) << key;
    EXPECT_EQ(full->FindItemNamed(key), nullptr) << key;
  }
  for (const char* key : {"AutomaticBackup", "WeblogServer", "TimelineScale", "SimplenoteTag"}) {
    EXPECT_EQ(plain->FindItemNamed(key), nullptr) << key;
  }
  EXPECT_EQ(plain->FindItemNamed("AllowViews")->Pane(), 3);
  EXPECT_TRUE(full->mapCurvedLinks);
  EXPECT_TRUE(full->useStartupWizard);
  EXPECT_FALSE(full->orrinDefaultBug);

  // The plain object and the program differ in three text window defaults: the font, the paragraph
  // spacing (0 against 4) and the window height (4 against 6).
  EXPECT_EQ(plain->textFont, Prefs::SensibleTextFont());
  EXPECT_EQ(plain->paragraphSpacing, 0);
  EXPECT_EQ(plain->textWindowHeight, 4);
  EXPECT_EQ(full->textFont, "Hoefler Text");
  EXPECT_EQ(full->paragraphSpacing, 4);
  EXPECT_EQ(full->textWindowHeight, 6);
  EXPECT_EQ(full->titleFont, Prefs::DefaultFontName(Prefs::kSmallSystemFont));
  EXPECT_EQ(full->textExportViewFont, full->htmlViewFont);
  EXPECT_FALSE(full->DefaultFontName(1).empty());
  EXPECT_EQ(Prefs::SensibleTextFont(), Prefs::DefaultFontName(Prefs::kApplicationThemeFont));
}

// Comparing the XML of the two items checks the default value and its written form at once. A key
// in ownDefaults must still exist in the program's table but may have another value, while a
// retired key is skipped altogether.
TEST_F(PrefsObjectTest, TheProgramKeepsEveryPlainKeyButTheRetiredOnesWithItsDefault) {
  std::unique_ptr<Prefs> plain = Prefs::Create(nullptr);
  std::unique_ptr<Prefs> full = TovraPrefs::Create(nullptr);
  const std::set<std::string> retired = {"MapCurvedLinks", "OrrinDefaultBug",
                                         "UseStartupWizard", "PingFeedster"};
  // The text window defaults the program sets for itself.
  const std::set<std::string> ownDefaults = {"TextFont", "ParagraphSpacing", "TextWindowHeight"};
  for (const auto& item : plain->Items()) {
    if (retired.count(item->Name()) > 0) continue;
    const PreferenceItem* kept = full->FindItemNamed(item->Name());
    ASSERT_NE(kept, nullptr) << item->Name();
    if (ownDefaults.count(item->Name()) == 0) {
      EXPECT_EQ(kept->ToXML(), item->ToXML());
    }
  }
}

TEST_F(PrefsObjectTest, TextAndLabelSizes) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  // The fields hold the number of a menu choice, not points. Choices 1 to 8 mean the same for text
  // and labels; 9 is 48 points for text only, and labels fall back to 12, as does every choice
  // outside the range.
  const struct {
    int size, textPoints, labelPoints;
  } sizes[] = {{0, 12, 12}, {1, 9, 9},   {2, 10, 10}, {3, 12, 12}, {4, 14, 14},  {5, 16, 16},
               {6, 18, 18}, {7, 24, 24}, {8, 32, 32}, {9, 48, 12}, {10, 12, 12}, {-1, 12, 12}};
  for (const auto& s : sizes) {
    prefs->textSize = prefs->mapLabelSize = prefs->htmlViewFontSize = s.size;
    prefs->textExportViewFontSize = s.size;
    EXPECT_EQ(prefs->GetTextSize(), s.textPoints) << s.size;
    EXPECT_EQ(prefs->GetMapLabelSize(), s.labelPoints) << s.size;
    EXPECT_EQ(prefs->GetHTMLViewFontSize(), s.labelPoints) << s.size;
    EXPECT_EQ(prefs->GetTextExportViewFontSize(), s.labelPoints) << s.size;
  }
  // Points are turned back into a choice by thresholds, so not every size survives: 30 points is
  // stored as choice 8 and reads back as 32, and 29 as choice 7, which is 24. Above 40 points text
  // takes choice 9, but labels stop at 8. Zero and negative sizes take the smallest choice.
  const struct {
    int points, textSize, labelSize;
  } settings[] = {{100, 9, 8}, {48, 9, 8}, {41, 9, 8}, {40, 8, 8}, {30, 8, 8},
                  {29, 7, 7},  {24, 7, 7}, {23, 6, 6}, {18, 6, 6}, {17, 5, 5},
                  {16, 5, 5},  {15, 4, 4}, {14, 4, 4}, {13, 3, 3}, {12, 3, 3},
                  {11, 2, 2},  {10, 2, 2}, {9, 1, 1},  {0, 1, 1},  {-5, 1, 1}};
  for (const auto& s : settings) {
    prefs->SetTextSize(s.points);
    prefs->SetMapLabelSize(s.points);
    EXPECT_EQ(prefs->textSize, s.textSize) << s.points;
    EXPECT_EQ(prefs->mapLabelSize, s.labelSize) << s.points;
  }
}

TEST_F(PrefsObjectTest, SpacingJustificationScaleAndWindows) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  // The setter takes points and stores a choice: 6 points is choice 4 and comes back as 6, but 3
  // points is stored as choice 2, which stands for 2 points.
  prefs->SetParagraphSpacing(6);
  EXPECT_EQ(prefs->paragraphSpacing, 4);
  EXPECT_EQ(prefs->GetParagraphSpacing(), 6);
  prefs->SetParagraphSpacing(3);
  EXPECT_EQ(prefs->paragraphSpacing, 2);
  EXPECT_EQ(prefs->GetParagraphSpacing(), 2);

  for (auto [just, expected] : {std::pair{0, 0}, {1, 0}, {2, 1}, {3, -1}, {4, 0}}) {
    prefs->textJust = just;
    EXPECT_EQ(prefs->GetTextJustification(), expected) << just;
  }
  // From choice 1 on, each step adds a quarter, and choice 0 counts as 1.
  for (auto [magnify, scale] : {std::pair{0, 1.0}, {1, 1.0}, {2, 1.25}, {3, 1.5}, {4, 1.75}}) {
    prefs->magnifyFonts = magnify;
    EXPECT_DOUBLE_EQ(prefs->ScaleFactor(), scale) << magnify;
  }
  // A scale is stored as one of four choices, so it can come back changed: 1.59 is kept as choice
  // 2, which is 1.25, and 1.7 as choice 3, which is 1.5. Anything below 1.2 becomes choice 1, and
  // large values stop at 4.
  for (auto [scale, magnify] : {std::pair{0.5, 1},
                                {1.0, 1},
                                {1.19, 1},
                                {1.2, 2},
                                {1.59, 2},
                                {1.7, 3},
                                {1.8, 4},
                                {9.0, 4}}) {
    prefs->SetScaleFactor(scale);
    EXPECT_EQ(prefs->magnifyFonts, magnify) << scale;
  }
  // Choices outside 0 to 4 get the scale of choice 1.
  for (auto [interior, scale] :
       {std::pair{0, 1.25}, {1, 1.5}, {2, 2.25}, {3, 3.0}, {4, 6.0}, {5, 1.5}, {-1, 1.5}}) {
    prefs->interiorScale = interior;
    EXPECT_DOUBLE_EQ(prefs->GetInteriorScale(), scale) << interior;
  }

  // The window starts at 50, 50. The default choices of 6 and 6 make it 700 by 400, and the
  // choices 1 and 0 below make it 250 by 100.
  EXPECT_EQ(prefs->GetWindowRect(), SRect(50, 50, 750, 450));
  prefs->textWindowWidth = 1;
  prefs->textWindowHeight = 0;
  EXPECT_EQ(prefs->GetWindowRect(), SRect(50, 50, 300, 150));

  // Kind 3 is given only to a caller that passes true; others get 2 in its place. Lower kinds such
  // as 1 are passed on unchanged.
  prefs->toolbarKind = 3;
  EXPECT_EQ(prefs->GetToolbarKind(false), 2);
  EXPECT_EQ(prefs->GetToolbarKind(true), 3);
  prefs->toolbarKind = 1;
  EXPECT_EQ(prefs->GetToolbarKind(false), 1);
}

TEST_F(PrefsObjectTest, ExportExtensionsFormatsAndHelpers) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  for (auto [choice, extension] : {std::pair{0, ".html"}, {1, ".html"}, {2, ".htm"}, {3, ""}}) {
    prefs->exportHTMLExtension = choice;
    EXPECT_EQ(prefs->GetHTMLExtension(), extension) << choice;
  }
  // The array has room for four characters and the terminator. Choice 7 names no format and falls
  // back to JPEG.
  const struct {
    int choice;
    const char* extension;
    const char format[5];
  } images[] = {{1, ".jpg", "JPEG"},
                {2, ".gif", "GIFf"},
                {3, ".png", "PNGf"},
                {4, ".swf", "SWFL"},
                {7, ".jpg", "JPEG"}};
  for (const auto& image : images) {
    prefs->exportImageFormat = image.choice;
    EXPECT_EQ(prefs->GetImageExtension(), image.extension) << image.choice;
    EXPECT_EQ(prefs->GetImageFormat(), MakeFourCharCode(image.format)) << image.choice;
  }
  // The helper list has to be set up first, because creators are found in it by the helper's name.
  // The HTML helper is still the default, Safari, which gives Sfri; TextEdit leads to no known
  // creator.
  Helpers::Default();
  EXPECT_EQ(prefs->GetHTMLCreator(), MakeFourCharCode("Sfri"));
  prefs->exportTextHelper = "BBEdit";
  EXPECT_EQ(prefs->GetExportTextCreator(), MakeFourCharCode("R*ch"));
  prefs->exportTextHelper = "TextEdit";
  EXPECT_EQ(prefs->GetExportTextCreator(), Helpers::kUnknown);
}

// A clone is no exact copy: it fills emptied template names with the defaults and leaves the font
// map behind. It does keep the document, the dynamic type and the other values checked here.
TEST_F(PrefsObjectTest, ClonesAndAssignments) {
  NoteWorld world;
  Tovra& document = world.model;
  std::unique_ptr<Prefs> source = TovraPrefs::Create(&document);
  source->exportTemplatePath.clear();
  source->exportTextTemplatePath.clear();
  source->creator = "ann";
  source->fontmap.Add(3, "DejaVu Sans", 7);
  source->exportFolder = SFile::At(User().Home());

  std::unique_ptr<Prefs> copy = source->Clone();
  EXPECT_NE(dynamic_cast<TovraPrefs*>(copy.get()), nullptr);
  EXPECT_EQ(copy->GetHypertext(), &document);
  // Each item knows the document as well as the object does, so both have to agree in a clone.
  for (const auto& item : copy->Items()) EXPECT_EQ(item->GetHypertext(), &document);
  EXPECT_EQ(copy->exportTemplatePath, "plain");
  EXPECT_EQ(copy->exportTextTemplatePath, "outline");
  EXPECT_EQ(copy->creator, "ann");
  EXPECT_FALSE(copy->HasFontMap());
  EXPECT_TRUE(source->HasFontMap());
  EXPECT_EQ(copy->exportFolder, source->exportFolder);

  // The XML is written through the items. If the clone's items still pointed at the source's
  // fields, this change would be missing from its text or turn up in the other.
  copy->creator = "bob";
  EXPECT_NE(XMLOf(*copy).find("<Creator > bob</Creator>"), std::string::npos);
  EXPECT_NE(XMLOf(*source).find("<Creator > ann</Creator>"), std::string::npos);

  std::unique_ptr<Prefs> target = TovraPrefs::Create(nullptr);
  *target = *copy;
  // Assignment copies values, while the target keeps its own items. The count shows that none were
  // added, and GetString, which goes through an item, shows that they still read the target's
  // field.
  EXPECT_EQ(target->creator, "bob");
  EXPECT_EQ(target->Items().size(), 132u);
  target->creator = "carol";
  EXPECT_EQ(target->GetString("Creator"), "carol");
  EXPECT_EQ(copy->GetString("Creator"), "bob");
}

TEST_F(PrefsObjectTest, TemplateMenusListOtherFilesWhenTheDocumentNamesATemplate) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  auto* html = dynamic_cast<PreferenceTemplateItem*>(prefs->FindItemNamed("ExportTemplatePath"));
  auto* text =
      dynamic_cast<PreferenceTemplateItem*>(prefs->FindItemNamed("ExportTextTemplatePath"));
  // The cast gives null if the key is missing or belongs to another kind of item, so the test
  // stops here before using either pointer.
  ASSERT_NE(html, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(html->HasExternalTemplates());
  NoteWorld world;
  Tovra& document = world.model;
  // Without a document both menus list other files. With one, each item looks up its own key among
  // the document's values when asked, so setting the text key below changes the text menu and
  // leaves the HTML menu as it was.
  prefs->ForHypertext(&document);
  EXPECT_FALSE(html->HasExternalTemplates());
  world.services.prefs.values["ExportTextTemplatePath"] = "/home/ann/outline.txt";
  EXPECT_FALSE(html->HasExternalTemplates());
  EXPECT_TRUE(text->HasExternalTemplates());
}

TEST_F(PrefsObjectTest, ExportFolderFallsBackToTheGlobalOne) {
  NoteWorld world;
  Tovra& document = world.model;
  std::unique_ptr<Prefs> copy = TovraPrefs::Get().Clone();
  copy->ForHypertext(&document);
  EXPECT_FALSE(copy->GetExportFolder().IsValid());
  // The global folder is set after the copy was made and is still found, so the fallback is looked
  // up at each call. A folder of the copy's own comes first.
  Prefs::Get().exportFolder = SFile::At(User().Home());
  EXPECT_EQ(copy->GetExportFolder(), SFile::At(User().Home()));
  copy->SetExportFolder(SFile::At(User().UserData()));
  EXPECT_EQ(copy->GetExportFolder(), SFile::At(User().UserData()));
}

// Fields of a copy are separate from the global ones. DontAskToDelete is the exception and sets
// both: the copy goes from 3 to 1 and the global object from 2 to 1.
TEST_F(PrefsObjectTest, ChangesToACopyStayThereButDontAskToDelete) {
  std::unique_ptr<Prefs> copy = TovraPrefs::Get().Clone();
  copy->askToDelete = 3;
  copy->creator = "ann";
  EXPECT_EQ(Prefs::Get().askToDelete, 2);
  EXPECT_EQ(Prefs::Get().creator, "system");
  copy->DontAskToDelete();
  EXPECT_EQ(copy->askToDelete, 1);
  EXPECT_EQ(Prefs::Get().askToDelete, 1);
}

TEST_F(PrefsObjectTest, PingsNeedAWebAddress) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  EXPECT_TRUE(prefs->CanPing());
  prefs->pingURL = "https://example.com/weblog";
  EXPECT_FALSE(prefs->CanPing());
  // All four ping texts differ from their defaults by now, the address set above included, so
  // RestorePing has to bring back each of them.
  prefs->pingServer = prefs->pingMethod = "changed";
  prefs->RestorePing();
  EXPECT_EQ(prefs->pingServer, Prefs::kPingService);
  EXPECT_EQ(prefs->pingMethod, "weblogUpdates.ping");
  EXPECT_EQ(prefs->pingTitle, "your weblog name");
  EXPECT_EQ(prefs->pingURL, "weblog URL");
}

// Some fields are settled only once the elements have been read. BecomeReadOnly makes the object
// read-only, the template name "plain" gives way to the path in ExportTemplate, and the version
// becomes that of the running program, whatever the file or the object said before.
TEST_F(PrefsObjectTest, FinishingAReadAppliesTheSettingsOfTheFile) {
  const auto plain = User().Root().Write("templates/plain.html", "<html/>");
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  prefs->version = "old";
  ASSERT_TRUE(
      prefs->FromXML("<preferences><BecomeReadOnly> 1</BecomeReadOnly>"
                     "<ExportTemplate> " +
                     plain.string() +
                     "</ExportTemplate>"
                     "<ExportTemplatePath> plain</ExportTemplatePath>"
                     "<Version> 0.1</Version></preferences>"));
  EXPECT_TRUE(prefs->IsReadOnly());
  EXPECT_EQ(prefs->exportTemplatePath, plain.string());
  // The file names no text template: the program's own "outline" stays named by its name.
  EXPECT_EQ(prefs->exportTextTemplatePath, "outline");
  EXPECT_EQ(prefs->version, Prefs::ProgramVersion());
  EXPECT_EQ(prefs->version, LORRIMOND_VERSION);
}

// A template can be given as a file or as text. A name that leads to no file means there is no
// template, and the getter returns an invalid file rather than failing.
TEST_F(PrefsObjectTest, TemplateFiles) {
  const auto mine = User().Root().Write("my template.html", "<html/>");
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  prefs->exportTemplatePath = "nothing here";
  EXPECT_FALSE(prefs->HasExportTemplate());
  EXPECT_FALSE(prefs->GetExportTemplateFile().IsValid());

  prefs->SetExportTemplate(SFile::At(mine));
  EXPECT_EQ(prefs->exportTemplatePath, mine.string());
  EXPECT_TRUE(prefs->HasExportTemplate());
  EXPECT_EQ(prefs->GetExportTemplateFile(), SFile::At(mine));
  EXPECT_EQ(prefs->GetExportTemplateFilePath(), mine.string());

  // A file that doesn't exist is remembered in exportTemplate, but the path in use stays at the
  // last file that did.
  prefs->SetExportTemplate(SFile::At(User().Root() / "missing.html"));
  EXPECT_EQ(prefs->exportTemplatePath, mine.string());
  EXPECT_EQ(prefs->exportTemplate, SFile::At(User().Root() / "missing.html"));

  prefs->SetExportTextTemplate(SFile::At(mine));
  EXPECT_EQ(prefs->GetExportTextTemplateFilePath(), mine.string());
  EXPECT_EQ(prefs->GetExportTextTemplateFile(), SFile::At(mine));
  // The form that takes a string stores it as given, even if no such file exists.
  prefs->SetExportTextTemplate(std::string("elsewhere"));
  EXPECT_EQ(prefs->exportTextTemplatePath, "elsewhere");
}

TEST_F(PrefsObjectTest, ValuesByKeyAsTheNotesReadThem) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  // The notes know the preferences only through this interface, so the lookups go through it
  // rather than through the fields.
  const DocumentPrefs& byKey = *prefs;
  EXPECT_EQ(byKey.GetString("Creator"), "system");
  EXPECT_EQ(byKey.GetString("ToolbarVisible"), "true");
  EXPECT_EQ(byKey.GetString("TextSize"), "5");
  EXPECT_EQ(byKey.GetString("TextLinkColor"), "#0066cc");
  // An unknown key is no error. It gives an empty text, false or black, depending on the call.
  EXPECT_EQ(byKey.GetString("NoSuchKey"), "");
  EXPECT_TRUE(byKey.GetBoolean("ToolbarVisible"));
  EXPECT_FALSE(byKey.GetBoolean("ShowTitle"));
  // A number counts as true if it isn't zero; the size here is 5.
  EXPECT_TRUE(byKey.GetBoolean("TextSize"));
  EXPECT_FALSE(byKey.GetBoolean("NoSuchKey"));
  EXPECT_EQ(byKey.GetLong("FindWindowX"), 600);
  EXPECT_EQ(byKey.GetLong("WeblogID"), 1);
  EXPECT_EQ(byKey.GetColor("VisitedLinkColor"), PColor(0x6600, 0, 0xCC00));
  EXPECT_EQ(byKey.GetColor("NoSuchKey"), PColor::Black());
  // The same setting reads as "5" by key and as 16 points here, because only this call turns the
  // choice into points.
  EXPECT_EQ(byKey.GetTextSize(), 16);
  prefs->SetToolbarVisible(false);
  EXPECT_FALSE(byKey.GetBoolean("ToolbarVisible"));

  EXPECT_EQ(byKey.GetFontNumber("No Such Family"), SFont::kUnknownFont);
  EXPECT_EQ(byKey.GetFontNumber("DejaVu Sans"), SFont("DejaVu Sans").FontNumber());
  EXPECT_NE(byKey.GetFontNumber("DejaVu Sans"), SFont::kUnknownFont);
  // A mapped number leads to the local number of the named font, and a number missing from the map
  // gives 1.
  prefs->fontmap.Add(22, "DejaVu Serif");
  EXPECT_EQ(byKey.TranslateFont(22), SFont("DejaVu Serif").FontNumber());
  EXPECT_EQ(byKey.TranslateFont(23), 1);
}

// The setters of the interface take points and store choices: 14 points becomes choice 4, 24
// points comes back unchanged, and a spacing of 9 becomes choice 5. Fonts are stored by name.
TEST_F(PrefsObjectTest, ConfigurationFilesSetFontsAndSizes) {
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  DocumentPrefs& byKey = *prefs;
  byKey.SetMapFont("Gill Sans");
  byKey.SetTextFont("Palatino Linotype");
  byKey.SetMapLabelSize(14);
  byKey.SetTextSize(24);
  byKey.SetParagraphSpacing(9);
  EXPECT_EQ(byKey.GetString("MapFont"), "Gill Sans");
  EXPECT_EQ(byKey.GetString("TextFont"), "Palatino Linotype");
  EXPECT_EQ(prefs->mapLabelSize, 4);
  EXPECT_EQ(byKey.GetTextSize(), 24);
  EXPECT_EQ(prefs->paragraphSpacing, 5);
}

TEST_F(PrefsObjectTest, PasswordsLiveInTheSecretStore) {
  Prefs& global = TovraPrefs::Get();
  global.weblogServer = "https://weblog.example.com/xmlrpc";
  global.weblogUser = "ann";
  // The tab and the newline check that the store keeps a password exactly, even with characters
  // that could separate its entries.
  global.weblogPassword = "weblog\tsecret\n";
  global.mailUser = "ann";
  global.mailPassword = "mail secret";
  // Passwords and preferences are saved by two separate calls. Writing the preferences file alone
  // would not keep a password.
  EXPECT_TRUE(global.StorePasswords());
  global.ToPreferencesFile();

  struct stat info {};
  ASSERT_EQ(stat(PasswordFile().c_str(), &info), 0);
  // Only the owner may read or write the password file.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  const std::string file =
      Contents(User().UserPreferences() / AbstractPrefs::prefFileName);
  EXPECT_EQ(file.find("secret"), std::string::npos);
  EXPECT_NE(file.find("<WeblogUser > ann</WeblogUser>"), std::string::npos);

  std::unique_ptr<Prefs> read = TovraPrefs::Create(nullptr);
  // Reading the preferences file also fetches the passwords, using the servers and users just read
  // to find them. They come from the store, as the file holds none.
  EXPECT_TRUE(read->FromPreferencesFile());
  EXPECT_EQ(read->weblogPassword, "weblog\tsecret\n");
  EXPECT_EQ(read->mailPassword, "mail secret");
  EXPECT_EQ(read->simplenotePassword, "");

  // Storing an empty password removes the entry instead of keeping an empty one.
  read->mailPassword.clear();
  EXPECT_TRUE(read->StorePasswords());
  EXPECT_FALSE(SecretStore::Current().Lookup(Prefs::PasswordKey(*read, Prefs::Password::kMail)));
  // The key depends on the user. Nothing is stored for bob, so the field is emptied and ann's
  // password doesn't stay behind under another name.
  read->weblogUser = "bob";
  read->RestorePasswords();
  EXPECT_EQ(read->weblogPassword, "");
}

TEST_F(PrefsObjectTest, AnEarlierFilesPasswordMovesIntoTheStoreOnlyForTheApplication) {
  const std::string earlier =
      "<preferences >\n  <WeblogServer > https://weblog.example.com/xmlrpc</WeblogServer>\n"
      "  <WeblogUser > ann</WeblogUser>\n  <WeblogPassword > old secret</WeblogPassword>\n"
      "  <MailUser > ann</MailUser>\n  <MailPassword > left behind</MailPassword>\n"
      "</preferences>\n";
  // This object is not the global one, so a password in the text is neither taken into the field
  // nor moved to the store.
  std::unique_ptr<Prefs> document = TovraPrefs::Create(nullptr);
  ASSERT_TRUE(document->FromXML(earlier));
  EXPECT_EQ(document->weblogPassword, "");
  EXPECT_FALSE(
      SecretStore::Current().Lookup(Prefs::PasswordKey(*document, Prefs::Password::kWeblog)));
  // The key is built from the values just read. The global object reads the same text below, so it
  // finds this entry under the same key.
  ASSERT_TRUE(SecretStore::Current().Store(Prefs::PasswordKey(*document, Prefs::Password::kMail),
                                           "already stored"));

  Prefs& global = TovraPrefs::Get();
  ASSERT_TRUE(global.FromXML(earlier));
  EXPECT_EQ(global.weblogPassword, "old secret");
  EXPECT_EQ(SecretStore::Current().Lookup(Prefs::PasswordKey(global, Prefs::Password::kWeblog)),
            "old secret");
  // A password already in the store wins over the one in the file.
  EXPECT_EQ(global.mailPassword, "already stored");
  EXPECT_EQ(XMLOf(global).find("secret"), std::string::npos);

  // Read once, the file's password is not taken again.
  global.weblogUser = "bob";
  global.RestorePasswords();
  EXPECT_EQ(global.weblogPassword, "");
}

TEST_F(PrefsObjectTest, BadPreferenceFilesGiveTheDefaults) {
  const std::string defaults = XMLOf(*TovraPrefs::Create(nullptr));
  // The four contents are bytes that aren't UTF-8, a root that is never closed, a different root
  // element, and zero bytes. Two of them hold a TextSize of 7 that must not reach the object: a
  // failed read leaves every written value at its default.
  const std::string damaged[] = {
      std::string(500, '\xFF'),
      "<preferences><TextSize> 7</TextSize>" + std::string(200, ' '),
      "<settings><TextSize> 7</TextSize></settings>" + std::string(100, ' '),
      std::string(150, '\0'),
  };
  for (const std::string& content : damaged) {
    User().Root().Write("config/Lorrimond/" + AbstractPrefs::prefFileName, content);
    std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
    EXPECT_FALSE(prefs->FromPreferencesFile());
    EXPECT_EQ(XMLOf(*prefs), defaults);
  }
}

TEST_F(PrefsObjectTest, ReadsTheOlderLineFormOfAnEarlierProgram) {
  // The old form has one name and value per line. It also holds cases that could throw the reader
  // off: a password line to be skipped, a blank line, and a font map that continues on the next
  // line. MapShowLinks comes last to show that reading went on correctly after them.
  const Bytes fork = apple_double::Fork(
      {{{MakeFourCharCode("pref"), 0},
        "Creator ann\nTextSize 7\nTextLinkColor 1 2 3\nWeblogPassword old secret\n"
        "TextFont Geneva\n\nFontmap 1\n 3 Geneva\nMapShowLinks 0\n"}});
  const Bytes companion = apple_double::File(fork);
  // The preferences file itself is empty. The old text is in the resource fork, which AppleDouble
  // keeps in a companion file with the same name after a "._" prefix.
  User().Root().Write("config/Lorrimond/" + AbstractPrefs::prefFileName, "");
  User().Root().Write("config/Lorrimond/._" + AbstractPrefs::prefFileName,
                      std::string(companion.begin(), companion.end()));
  std::unique_ptr<Prefs> prefs = TovraPrefs::Create(nullptr);
  EXPECT_TRUE(prefs->FromPreferencesFile());
  EXPECT_EQ(prefs->creator, "ann");
  EXPECT_EQ(prefs->textSize, 7);
  EXPECT_EQ(prefs->textLinkColor, (RGBColor{1, 2, 3}));
  EXPECT_EQ(prefs->textFont, "Geneva");
  // The font's name is kept in textFont, but the map needs a font that exists here and gives
  // kUnknownFont when there is none.
  EXPECT_EQ(prefs->fontmap.Translate(3), SFont::kUnknownFont);
  EXPECT_FALSE(prefs->mapShowLinks);
  EXPECT_EQ(prefs->weblogPassword, "");
}

TEST_F(PrefsObjectTest, TheGlobalInstance) {
  // The global object is made on first use. Get creates the program's kind even when called
  // through the base class, and all three ways to reach it give the same object.
  EXPECT_FALSE(Prefs::HasGlobalPrefs());
  Prefs& made = Prefs::Get();
  EXPECT_NE(dynamic_cast<TovraPrefs*>(&made), nullptr);
  EXPECT_EQ(&TovraPrefs::Get(), &made);
  EXPECT_EQ(&DocumentPrefs::Global(), &made);
  // The reference taken above must not be used from here on, as its object has been replaced. The
  // next Get makes a new one.
  Prefs::SetGlobalPrefs(nullptr);
  EXPECT_NE(dynamic_cast<TovraPrefs*>(&TovraPrefs::Get()), nullptr);
  std::unique_ptr<Prefs> other = TovraPrefs::Create(nullptr);
  EXPECT_FALSE(other->IsGlobalPreferences());
  EXPECT_TRUE(Prefs::Get().IsGlobalPreferences());

  Prefs::Get().UpdateViewHasBeenShown();
  EXPECT_FALSE(Prefs::Get().updateViewShown.empty());
}

TEST_F(PrefsObjectTest, RecentFilesSurviveThePreferencesFile) {
  const auto first = User().Root().Write("docs/a & b <1>.lrd", "x");
  const auto second = User().Root().Write("docs/caf\xC3\xA9.lrd", "x");
  const auto third = User().Root().Write("docs/third.lrd", "x");
  FileList recent;
  // Each insert goes to the front of the list, so the third file comes first when it is read back.
  for (const auto& path : {first, second, third}) recent.Insert(path.string());

  TovraPrefs::Initialize();
  Prefs::Get().SaveRecentFiles(&recent);
  // A null list is ignored and leaves the saved one as it was; loading into null below does
  // nothing either.
  Prefs::Get().SaveRecentFiles(nullptr);
  ASSERT_TRUE(Prefs::Get().ToPreferencesFile());

  std::filesystem::remove(second);
  // A fresh global object makes sure that the list comes from the file and not from memory.
  TovraPrefs::Initialize();
  ASSERT_TRUE(Prefs::Get().FromPreferencesFile());
  FileList read;
  // This entry must be gone after loading, which replaces the list instead of adding to it.
  read.Insert(User().Root().Write("docs/stale.lrd", "x").string());
  Prefs::Get().LoadRecentFiles(&read);
  Prefs::Get().LoadRecentFiles(nullptr);
  ASSERT_EQ(read.GetCount(), 2);  // the file gone since is left out
  EXPECT_EQ(read.Get(0), third.string());
  EXPECT_EQ(read.Get(1), first.string());

  Prefs::Get().recentFiles.clear();  // a first run lists nothing
  Prefs::Get().LoadRecentFiles(&read);
  EXPECT_TRUE(read.empty());
}

}  // namespace
