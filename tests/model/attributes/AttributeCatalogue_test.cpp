/*
 * Checks the built-in attribute catalogue of a note document against a table kept here as text.
 * Rows() parses that table into Row records, and the first two catalogue tests compare them with
 * the live attribute tree in both directions: each row must be found with its properties, and the
 * tree must hold nothing beyond the rows. The remaining tests go through real notes to see how
 * defaults, prototypes, preferences, change notices and computed counts behave when read or set.
 * The fixtures build a NoteWorld first and take the model, attributes and note from it, so that
 * order of members matters.
 */
#include "model/attributes/AttributeCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "model/attributes/AliasAttribute.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/CachedAttribute.h"
#include "model/attributes/NameAttribute.h"
#include "model/attributes/ParentAttribute.h"
#include "model/attributes/PathAttribute.h"
#include "model/attributes/PreferenceAttribute.h"
#include "model/attributes/Props.h"
#include "model/attributes/PrototypeAttribute.h"
#include "model/attributes/ShadowAttribute.h"
#include "model/attributes/TextAttribute.h"
#include "model/attributes/TimelineScaleColor2Attribute.h"
#include "model/links/LinkRecord.h"
#include "model/values/DoubleValue.h"
#include "model/values/LongValue.h"
#include "model/values/StringValue.h"
#include "model/values/UnsignedValue.h"
#include "model/values/Value.h"
#include "support/NoteWorld.h"

namespace {

// The built-in attributes by category, one row each: name, type code, default,
// editable, inherits, change facets, kind and remarks.
struct CategoryTable {
  // Must equal the name of the parent attribute in the tree, since the tests compare it with
  // Father()->Name().
  const char* category;
  // Holds one line per attribute. The raw string opens with a line break, so its first line is
  // empty and Rows() skips it.
  const char* rows;
};

// Each row needs exactly seven cells between bars, and no cell may hold a bar itself, because
// parsing splits on that character. The word before a default picks how it is checked: "integer 1"
// demands a LongValue, while a bare quoted "1.0" is built through Value::Create with the row's
// type. A dash means no default is stated, or no facets in that column. Adding or removing a row
// also means changing the total of 210 in the first test.
const CategoryTable kTables[] = {
    {"Internal",
     R"rows(
| `EntryScript` | 0 string | — | no | yes | — | basic; hidden in editors |
| `ExitScript` | 0 string | — | no | yes | — | basic; hidden in editors |
| `WindowPlace` | 100 rectangle | from `TextWindowWidth`, `TextWindowHeight` | no | no | — | preference 21; hidden in editors |
| `Alias` | 6 unsigned | unsigned 0 | no | yes | — | basic; hidden in editors |
)rows"},
    {"Agent",
     R"rows(
| `AgentQuery` | 0 string | "" | yes | yes | — | basic |
| `AgentCaseSensitive` | 4 boolean | true | yes | yes | — | basic |
| `AgentAction` | 7 action | "" | yes | yes | — | basic |
| `AgentPriority` | 2 number | integer 1 | yes | yes | — | basic |
)rows"},
    {"General",
     R"rows(
| `Created` | 5 date | — | no | no | — | basic |
| `Modified` | 5 date | — | no | no | — | basic |
| `ID` | 2 number | — | no | no | — | basic |
| `Creator` | 0 string | from `Creator` | no | no | — | preference 1 |
| `Checked` | 4 boolean | false | yes | yes | 0x201 | basic |
| `Name` | 0 string | "untitled" | yes | no | — | name |
| `ReadCount` | 2 number | — | no | no | — | basic |
| `SelectionCount` | 2 number | — | no | no | — | basic |
| `OnAdd` | 7 action | "" | yes | yes | — | basic |
| `Rule` | 7 action | "" | yes | yes | — | basic |
| `RuleDisabled` | 4 boolean | false | yes | no | — | basic |
| `DisplayExpression` | 7 action | "" | yes | yes | 0x201 | basic |
| `HoverExpression` | 7 action | "" | yes | yes | — | basic |
| `DisplayExpressionDisabled` | 4 boolean | false | yes | no | — | basic |
| `Path` | 0 string | — | no | yes | — | path |
| `IsAlias` | 4 boolean | — | no | yes | — | alias flag |
| `IsAdornment` | 4 boolean | — | no | yes | — | adornment flag |
| `CleanupAction` | 0 string | "grid" | yes | yes | — | basic |
| `DisplayName` | 0 string | — | no | yes | — | display name |
| `ChildCount` | 2 number | — | no | yes | — | count: children |
| `DescendantCount` | 2 number | — | no | yes | — | count: descendants |
| `OutlineOrder` | 2 number | — | no | no | — | count: outline order |
| `OutlineDepth` | 2 number | — | no | no | — | count: outline depth |
| `SiblingOrder` | 2 number | — | no | no | — | count: sibling order |
| `InboundLinkCount` | 2 number | — | no | no | — | count: inbound links |
| `OutboundLinkCount` | 2 number | — | no | no | — | count: outbound links |
| `WebLinkCount` | 2 number | — | no | no | — | count: web links |
| `IsPrototype` | 4 boolean | false | yes | no | — | basic |
| `Prototype` | 0 string | — | yes | yes | 0x201 | prototype |
| `Container` | 0 string | — | yes | no | — | container |
| `PrototypeBequeathsChildren` | 4 boolean | true | yes | yes | — | basic |
| `Private` | 4 boolean | false | yes | yes | — | basic |
| `File` | 3 file | — | yes | yes | — | basic |
)rows"},
    {"Textual",
     R"rows(
| `Text` | 0 string | — | yes | yes | — | text |
| `ReadOnly` | 4 boolean | false | yes | yes | — | basic |
| `TextExportTemplate` | 0 string | from `ExportTextTemplatePath` | yes | yes | — | preference 10 |
| `TextLength` | 2 number | — | no | yes | — | count: text length |
| `Wordcount` | 2 number | — | no | yes | — | count: words; hidden in editors |
| `WordCount` | 2 number | — | no | yes | — | count: words |
)rows"},
    {"Appearance",
     R"rows(
| `Color` | 1 colour | "dark warm gray" | yes | yes | 0x201 | basic |
| `Color2` | 1 colour | "light warm gray" | yes | yes | 0x201 | basic |
| `Pattern` | 0 string | "" | yes | yes | 0x201 | basic |
| `Border` | 2 number | integer 2 | yes | yes | 0x201 | basic |
| `BorderColor` | 1 colour | "automatic" | yes | yes | 0x201 | basic |
| `BorderBevel` | 0 string | "automatic" | yes | yes | 0x201 | basic |
| `BorderDash` | 2 number | integer 0 | yes | yes | 0x201 | basic |
| `Shape` | 0 string | string "" | yes | yes | 0x201 | basic |
| `Opacity` | 2 number | real 100.0 | yes | yes | 0x201 | basic |
| `PlotColor` | 1 colour | "black" | yes | yes | 0x201 | basic |
| `Shadow` | 4 boolean | true | yes | yes | 0x201 | shadow |
| `ShadowDistance` | 2 number | integer 5 | yes | yes | 0x201 | basic |
| `ShadowBlur` | 2 number | integer 10 | yes | yes | 0x201 | basic |
| `ShadowColor` | 1 colour | "black" | yes | yes | 0x201 | basic |
| `Badge` | 0 string | — | yes | yes | 0x201 | basic |
)rows"},
    {"Iris",
     R"rows(
| `IrisRadius` | 2 number | "1.0" | yes | yes | 0x201 | basic |
| `IrisAngle` | 2 number | "0.0" | yes | yes | 0x201 | basic |
)rows"},
    {"Map",
     R"rows(
| `Height` | 2 number | "1.0" | yes | no | 0x201 | basic |
| `Width` | 2 number | "3.0" | yes | no | 0x201 | basic |
| `MapBackgroundColor` | 1 colour | from `MapBackgroundColor` | yes | yes | 0x201 | preference 3 |
| `MapBackgroundColor2` | 1 colour | from `MapBackgroundColor2` | yes | yes | 0x201 | preference 25 |
| `MapBackgroundPattern` | 0 string | from `MapBackgroundPattern` | yes | yes | 0x201 | preference 26 |
| `NameColor` | 1 colour | "automatic" | yes | yes | 0x201 | basic |
| `NameFont` | 0 string | from `MapFont` | yes | yes | 0x201 | preference 2 |
| `NameBold` | 4 boolean | false | yes | yes | 0x201 | basic |
| `NameStrike` | 4 boolean | false | yes | yes | 0x201 | basic |
| `NameLeading` | 2 number | integer -1 | yes | yes | 0x201 | basic |
| `MapTextSize` | 2 number | real 100.0 | yes | yes | 0x201 | basic |
| `MapBodyTextSize` | 2 number | integer 0 | yes | yes | — | basic |
| `MapBodyTextColor` | 1 colour | string "automatic" | yes | yes | — | basic |
| `NameAlignment` | 0 string | string "left" | yes | yes | 0x200 | basic |
| `TitleHeight` | 2 number | integer 0 | yes | yes | 0x201 | basic |
| `Xpos` | 2 number | — | yes | no | 0x201 | basic |
| `Ypos` | 2 number | — | yes | no | 0x201 | basic |
| `MapScrollX` | 2 number | — | yes | no | — | basic |
| `MapScrollY` | 2 number | — | yes | no | — | basic |
| `Lock` | 4 boolean | false | yes | yes | — | basic |
| `Sticky` | 4 boolean | false | yes | yes | — | basic |
| `InteriorScale` | 2 number | from `InteriorScale` | yes | yes | — | preference 20 |
| `TableExpression` | 7 action | "" | yes | yes | — | basic |
| `TableHeading` | 0 string | "" | yes | yes | — | basic |
| `Fill` | 0 string | "" | yes | yes | 0x201 | basic |
| `FillOpacity` | 2 number | real 0.75 | yes | yes | 0x201 | basic |
| `LeafBase` | 2 number | real 0.5 | yes | yes | 0x201 | basic |
| `LeafTip` | 2 number | real 0.5 | yes | yes | 0x201 | basic |
| `LeafBend` | 2 number | real 0.0 | yes | yes | 0x201 | basic |
| `LeafDirection` | 4 boolean | false | yes | yes | 0x201 | basic |
)rows"},
    {"Outline",
     R"rows(
| `OutlineColorSwatch` | 4 boolean | false | yes | yes | — | basic |
| `Separator` | 4 boolean | false | yes | yes | — | basic |
| `MapPrototypeColor` | 1 colour | from `MapPrototypeColor` | yes | yes | 0x201 | preference 13 |
| `OutlineTextSize` | 2 number | real 100.0 | yes | yes | 0x201 | basic |
| `OutlineBackgroundColor` | 1 colour | "automatic" | yes | yes | 0x201 | basic |
)rows"},
    {"Net",
     R"rows(
| `URL` | 9 URL | — | yes | yes | — | basic |
| `AutoFetch` | 4 boolean | false | yes | yes | — | basic |
| `AutoFetchCommand` | 0 string | — | yes | yes | — | basic |
| `LastFetched` | 5 date | date 0 | no | no | — | basic |
| `ViewInBrowser` | 4 boolean | false | yes | yes | — | basic |
| `RSSChannelTemplate` | 0 string | string "RSSChannel" | yes | yes | — | basic |
| `RSSItemTemplate` | 0 string | string "RSSItem" | yes | yes | — | basic |
| `RSSItemLimit` | 2 number | integer 0 | yes | yes | — | basic |
| `RawData` | 0 string | — | yes | yes | — | basic |
)rows"},
    {"TextFormat",
     R"rows(
| `LineSpacing` | 2 number | real 100.0 | yes | yes | — | basic |
| `TextAlign` | 0 string | from `TextJust` | yes | yes | — | preference 22 |
| `TextColor` | 1 colour | from `TextColor` | yes | yes | — | preference 7 |
| `TextFont` | 0 string | from `TextFont` | yes | yes | — | preference 18 |
| `TextFontSize` | 2 number | from `TextSize` | yes | yes | — | preference 19 |
| `AutomaticIndent` | 4 boolean | from `AutoIndentLists` | yes | yes | — | preference 23 |
| `TextBackgroundColor` | 1 colour | from `TextBackgroundColor` | yes | yes | — | preference 8 |
| `ShowTitle` | 4 boolean | from `ShowTitle` | yes | yes | — | preference 5 |
| `TitleFont` | 0 string | from `TitleFont` | yes | yes | — | preference 4 |
| `TitleForegroundColor` | 1 colour | from `TitleForegroundColor` | yes | yes | — | preference 11 |
| `TitleBackgroundColor` | 1 colour | from `TitleBackgroundColor` | yes | yes | — | preference 12 |
| `ParagraphSpacing` | 2 number | from `ParagraphSpacing` | yes | yes | — | preference 14 |
| `LeftMargin` | 2 number | from `LeftMargin` | yes | yes | — | preference 15 |
| `RightMargin` | 2 number | from `RightMargin` | yes | yes | — | preference 16 |
| `Tabs` | 0 string | "0.25;" | yes | yes | — | basic |
| `KeyAttributes` | 8 set | "" | yes | yes | — | basic |
| `TextSidebar` | 4 boolean | from `ShowSidebar` | yes | yes | — | preference 17 |
)rows"},
    {"Sorting",
     R"rows(
| `Sort` | 0 string | string "" | yes | yes | — | basic |
| `SortBackward` | 4 boolean | false | yes | yes | — | basic |
| `SortAlso` | 0 string | string "" | yes | yes | — | basic |
| `SortBackwardAlso` | 4 boolean | false | yes | yes | — | basic |
| `SortTransform` | 0 string | string "case-sensitive" | yes | yes | — | basic |
| `SortAlsoTransform` | 0 string | string "case-sensitive" | yes | yes | — | basic |
)rows"},
    {"HTML",
     R"rows(
| `IsTemplate` | 4 boolean | false | yes | yes | — | basic |
| `HTMLExportTemplate` | 3 file | from `ExportTemplatePath` | yes | yes | — | preference 6 |
| `HTMLFileNameMaxLength` | 2 number | integer 24 | yes | yes | — | basic |
| `HTMLFileNameLowerCase` | 4 boolean | false | yes | yes | — | basic |
| `HTMLEntities` | 4 boolean | true | yes | yes | — | basic |
| `HTMLExportExtension` | 0 string | from `ExportHTMLExtension` | yes | yes | — | preference 9 |
| `HTMLExportFileName` | 0 string | string "" | yes | yes | — | basic |
| `HTMLExportFileNameSpacer` | 0 string | string "" | yes | yes | — | basic |
| `HTMLDontExport` | 4 boolean | false | yes | yes | — | basic |
| `HTMLExportChildren` | 4 boolean | true | yes | yes | — | basic |
| `HTMLMarkupText` | 4 boolean | true | yes | yes | — | basic |
| `HTMLQuoteHTML` | 4 boolean | false | yes | yes | — | basic |
| `HTMLFirstParagraphStart` | 0 string | string "<p>" | yes | yes | — | basic |
| `HTMLParagraphStart` | 0 string | string "<p>" | yes | yes | — | basic |
| `HTMLFirstParagraphEnd` | 0 string | string "</p>" | yes | yes | — | basic |
| `HTMLParagraphEnd` | 0 string | string "</p>" | yes | yes | — | basic |
| `HTMLIndentedParagraphStart` | 0 string | string "<blockquote>" | yes | yes | — | basic |
| `HTMLIndentedParagraphEnd` | 0 string | string "</blockquote>" | yes | yes | — | basic |
| `HTMLListStart` | 0 string | string "<ul>" | yes | yes | — | basic |
| `HTMLListEnd` | 0 string | string "</ul>" | yes | yes | — | basic |
| `HTMLOrderedListStart` | 0 string | string "<ol>" | yes | yes | — | basic |
| `HTMLOrderedListEnd` | 0 string | string "</ol>" | yes | yes | — | basic |
| `HTMLListItemStart` | 0 string | string "<li>" | yes | yes | — | basic |
| `HTMLListItemEnd` | 0 string | string "</li>" | yes | yes | — | basic |
| `HTMLExportBefore` | 0 string | string "" | yes | yes | — | basic |
| `HTMLExportAfter` | 0 string | string "" | yes | yes | — | basic |
| `HTMLItalicStart` | 0 string | string "<i>" | yes | yes | — | basic |
| `HTMLItalicEnd` | 0 string | string "</i>" | yes | yes | — | basic |
| `HTMLBoldStart` | 0 string | string "<b>" | yes | yes | — | basic |
| `HTMLBoldEnd` | 0 string | string "</b>" | yes | yes | — | basic |
| `HTMLUnderlineStart` | 0 string | string "<u>" | yes | yes | — | basic |
| `HTMLUnderlineEnd` | 0 string | string "</u>" | yes | yes | — | basic |
| `HTMLStrikeStart` | 0 string | string "<strike>" | yes | yes | — | basic |
| `HTMLStrikeEnd` | 0 string | string "</strike>" | yes | yes | — | basic |
| `HTMLExportCommand` | 0 string | string "" | yes | yes | — | basic |
| `HTMLImageStart` | 0 string | string "<img" | yes | yes | — | basic |
| `HTMLImageEnd` | 0 string | string ">" | yes | yes | — | basic |
| `HTMLCloud1Start` | 0 string | string "<span style="font-size: 0.75em" >" | yes | yes | — | basic |
| `HTMLCloud2Start` | 0 string | string "<span style="font-size: 1em" >" | yes | yes | — | basic |
| `HTMLCloud3Start` | 0 string | string "<span style="font-size: 1.4em" >" | yes | yes | — | basic |
| `HTMLCloud4Start` | 0 string | string "<span style="font-size: 2em" >" | yes | yes | — | basic |
| `HTMLCloud5Start` | 0 string | string "<span style="font-size: 2.8em" >" | yes | yes | — | basic |
| `HTMLCloud1End` | 0 string | string "</span>" | yes | yes | — | basic |
| `HTMLCloud2End` | 0 string | string "</span>" | yes | yes | — | basic |
| `HTMLCloud3End` | 0 string | string "</span>" | yes | yes | — | basic |
| `HTMLCloud4End` | 0 string | string "</span>" | yes | yes | — | basic |
| `HTMLCloud5End` | 0 string | string "</span>" | yes | yes | — | basic |
| `HTMLOverwriteImages` | 4 boolean | false | yes | yes | — | basic |
)rows"},
    {"Events",
     R"rows(
| `StartDate` | 5 date | — | yes | yes | 0x1 | basic |
| `EndDate` | 5 date | — | yes | yes | 0x1 | basic |
| `DueDate` | 5 date | — | yes | yes | — | basic |
| `TimelineBand` | 2 number | — | yes | yes | 0x1 | basic |
| `TimelineBandLabels` | 10 list | — | yes | yes | 0x1 | basic |
| `TimelineMarker` | 4 boolean | — | yes | yes | — | basic |
| `TimelineStart` | 5 date | — | yes | yes | — | basic |
| `TimelineEnd` | 5 date | — | yes | yes | — | basic |
| `TimelineColor` | 1 colour | "lighter warm gray" | yes | yes | — | basic |
| `TimelineScaleColor` | 1 colour | "cool gray" | yes | yes | — | basic |
| `TimelineScaleColor2` | 1 colour | — | yes | yes | 0x1 | second scale colour |
| `TimelineGridColor` | 1 colour | "#EEEEFF" | yes | yes | — | basic |
)rows"},
    {"People",
     R"rows(
| `FullName` | 0 string | — | yes | yes | — | basic |
| `Email` | 0 string | — | yes | yes | — | basic |
| `Organization` | 0 string | — | yes | yes | — | basic |
| `Telephone` | 0 string | — | yes | yes | — | basic |
| `Address` | 0 string | — | yes | yes | — | basic |
| `AIM` | 0 string | — | yes | yes | — | basic |
| `Twitter` | 0 string | — | yes | yes | — | basic |
| `Latitude` | 2 number | — | yes | yes | — | basic |
| `Longitude` | 2 number | — | yes | yes | — | basic |
)rows"},
    {"Simplenote",
     R"rows(
| `SimplenoteKey` | 0 string | string "" | yes | yes | — | basic |
| `SimplenoteModified` | 5 date | — | yes | yes | — | basic |
| `SimplenoteVersion` | 2 number | — | yes | yes | — | basic |
| `SimplenoteSync` | 2 number | — | yes | yes | — | basic |
| `SimplenoteTags` | 8 set | — | yes | yes | — | basic |
)rows"},
    {"Weblog",
     R"rows(
| `WeblogPostID` | 0 string | string "" | yes | yes | — | basic |
| `mt_allow_comments` | 2 number | integer 1 | yes | yes | — | basic |
| `mt_allow_pings` | 2 number | integer 1 | yes | yes | — | basic |
| `mt_convert_breaks` | 0 string | string "" | yes | yes | — | basic |
| `mt_keywords` | 0 string | string "" | yes | yes | — | basic |
)rows"},
};

// The preference that supplies each preference kind's default.
const std::map<int, std::string> kPreferenceKeys = {
    {1, "`Creator`"},
    {2, "`MapFont`"},
    {3, "`MapBackgroundColor`"},
    {4, "`TitleFont`"},
    {5, "`ShowTitle`"},
    {6, "`ExportTemplatePath`"},
    {7, "`TextColor`"},
    {8, "`TextBackgroundColor`"},
    {9, "`ExportHTMLExtension`"},
    {10, "`ExportTextTemplatePath`"},
    {11, "`TitleForegroundColor`"},
    {12, "`TitleBackgroundColor`"},
    {13, "`MapPrototypeColor`"},
    {14, "`ParagraphSpacing`"},
    {15, "`LeftMargin`"},
    {16, "`RightMargin`"},
    {17, "`ShowSidebar`"},
    {18, "`TextFont`"},
    {19, "`TextSize`"},
    {20, "`InteriorScale`"},
    {21, "`TextWindowWidth`, `TextWindowHeight`"},
    {22, "`TextJust`"},
    {23, "`AutoIndentLists`"},
    {25, "`MapBackgroundColor2`"},
    {26, "`MapBackgroundPattern`"},
};

// One parsed table line. Rows() fills in each field, so the initial values matter only for a Row
// built elsewhere.
struct Row {
  std::string category;
  std::string name;
  // The leading number of the type cell, compared directly with GetType(), so "10 list" is stored
  // as 10.
  int type = 0;
  // The default cell as written, with its type word and quotes still in place, because
  // ExpectDefault chooses its check from them.
  std::string value;
  bool editable = true;
  bool inherits = true;
  // A bit mask, so 0x201 is the bits 0x200 and 0x1 together. Zero stands for a dash, meaning a
  // change raises no notice.
  ChangeMask facets = 0;
  // The last cell without its hidden remark. IsOfKind looks it up by exact text, so stray words
  // left here would make the lookup fail.
  std::string kind;
  bool hidden = false;
};

// Strips spaces only, not tabs. For " yes " the first kept index is 1 and the last is 3, giving
// three characters. A blank cell has no such index and returns an empty string, where substr with
// npos as its start would throw.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  const auto last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Removes one outer pair of quotes and leaves inner ones alone, which the HTMLCloud rows rely on,
// as their markup has quotes inside. The size test keeps a single quote character from counting as
// both ends. Text without the pair comes back unchanged.
std::string Unquoted(const std::string& text, char quote) {
  return text.size() >= 2 && text.front() == quote && text.back() == quote
             ? text.substr(1, text.size() - 2)
             : text;
}

// Turns the tables into records in table order, splitting each line into cells and reading each
// cell by its column position. A malformed line is reported as a test failure and left out, so the
// caller gets the rows that did parse.
std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (const CategoryTable& table : kTables) {
    std::istringstream lines(table.rows);
    std::string line;
    while (std::getline(lines, line)) {
      if (line.empty()) continue;
      std::vector<std::string> cells;
      // Cuts the outer bars off before splitting. With the leading bar left in, an empty first
      // cell would appear and shift each column by one.
      std::istringstream cellText(line.substr(1, line.size() - 2));
      for (std::string cell; std::getline(cellText, cell, '|');) cells.push_back(Trimmed(cell));
      // ASSERT_EQ cannot be used here because it returns without a value, and this function
      // returns a vector. The check therefore only records the failure, and the test below it
      // skips the line before cells[6] could be read out of range.
      EXPECT_EQ(cells.size(), 7u) << line;
      if (cells.size() != 7) continue;
      Row row;
      row.category = table.category;
      row.name = Unquoted(cells[0], '`');
      // atoi stops at the first character that is not a digit, so "4 boolean" gives 4 and the word
      // is there for readers alone.
      row.type = std::atoi(cells[1].c_str());
      row.value = cells[2];
      row.editable = cells[3] == "yes";
      row.inherits = cells[4] == "yes";
      // The dash is compared as a whole string because it takes several bytes in UTF-8. Base 16
      // accepts the 0x prefix, so "0x201" becomes 513.
      row.facets = cells[5] == "—" ? 0 : ChangeMask(std::strtoul(cells[5].c_str(), nullptr, 16));
      row.kind = cells[6];
      const std::string hiddenMark = "; hidden in editors";
      // Moves the remark into its own flag and leaves the bare kind: "count: words; hidden in
      // editors" becomes "count: words" with hidden set. The remark has to come last in the cell
      // to be recognised.
      if (row.kind.ends_with(hiddenMark)) {
        row.hidden = true;
        row.kind.erase(row.kind.size() - hiddenMark.size());
      }
      rows.push_back(row);
    }
  }
  return rows;
}

// Whether the definition is of the class the row's kind names.
bool IsOfKind(const Attribute* attribute, const std::string& kind) {
  // Dereferencing gives the class of the object itself rather than the pointer's type, so the
  // pointer must not be null. The match is exact: an attribute of a class derived from
  // BasicAttribute does not pass as "basic".
  const std::type_info& type = typeid(*attribute);
  if (kind == "basic") return type == typeid(BasicAttribute);
  // Only the word is tested here. The number after it is compared with GetKind() in ExpectDefault.
  if (kind.starts_with("preference")) return type == typeid(PreferenceAttribute);
  // Each special kind in the table needs an entry here. Pointers are stored because std::type_info
  // cannot be copied.
  const std::map<std::string, const std::type_info*> kinds = {
      {"shadow", &typeid(ShadowAttribute)},
      {"name", &typeid(NameAttribute)},
      {"text", &typeid(TextAttribute)},
      {"container", &typeid(ParentAttribute)},
      {"prototype", &typeid(PrototypeAttribute)},
      {"path", &typeid(PathAttribute)},
      {"alias flag", &typeid(AliasAttribute)},
      {"adornment flag", &typeid(AdornmentAttribute)},
      {"second scale colour", &typeid(TimelineScaleColor2Attribute)},
      {"display name", &typeid(DisplayNameAttribute)},
      {"count: children", &typeid(ChildCountAttribute)},
      {"count: descendants", &typeid(DescendantCountAttribute)},
      {"count: outline order", &typeid(OutlineOrderAttribute)},
      {"count: outline depth", &typeid(OutlineDepthAttribute)},
      {"count: sibling order", &typeid(SiblingOrderAttribute)},
      {"count: inbound links", &typeid(InboundLinksAttribute)},
      {"count: outbound links", &typeid(OutboundLinksAttribute)},
      {"count: web links", &typeid(WebLinksAttribute)},
      {"count: text length", &typeid(TextLengthAttribute)},
      {"count: words", &typeid(WordCountAttribute)},
  };
  auto found = kinds.find(kind);
  // A kind with no entry counts as a mismatch, so a misspelt kind in the table fails the test
  // instead of passing unnoticed.
  return found != kinds.end() && type == *found->second;
}

// Checks the stored default against the row's Default column.
void ExpectDefault(const Attribute* attribute, const Row& row) {
  // Adds the row's name and default to each failure message below, since the same checks run for
  // many rows.
  SCOPED_TRACE(row.name + " default " + row.value);
  const std::string& text = row.value;
  if (text.starts_with("from ")) {
    // Takes the number after the eleven characters of "preference ", so "preference 21" gives 21.
    // A default starting with "from" must therefore be paired with a preference kind, or substr
    // would start past the end of a shorter kind and throw.
    const int kind = std::atoi(row.kind.substr(std::string("preference ").size()).c_str());
    EXPECT_EQ(attribute->GetKind(), kind);
    // at() throws on a number that has no entry, so this stops the function first. ASSERT leaves
    // only this helper, and the calling test goes on to its next row.
    ASSERT_TRUE(kPreferenceKeys.contains(kind));
    // Compares what follows "from " including the backquotes, which is why the map's values carry
    // them too. Kind 21 names two preferences in one string.
    EXPECT_EQ(text.substr(5), kPreferenceKeys.at(kind));
    // A preference row ends here, as its default is read from the document's preferences and not
    // from a stored value.
    return;
  }
  const Value* value = attribute->GetTheDefaultValue();
  ASSERT_NE(value, nullptr);
  // With no default stated, the expected value depends on the type: zero, false, date 0, or an
  // empty string for the types not named in the switch.
  if (text == "—") {
    switch (row.type) {
      case Value::kNumber:
        // Compares pointers, not numbers: the default must be the shared zero object itself. The
        // boolean cases here and below test identity in the same way.
        EXPECT_EQ(value, Value::Zero());
        break;
      case Value::kBoolean:
        EXPECT_EQ(value, Value::False());
        break;
      case Value::kDate:
        EXPECT_EQ(value->AsDate(), 0);
        break;
      default:
        // Covers strings, colours, files, URLs, actions, sets and lists: a missing default for
        // these must be stored as plain empty text, whatever the row's type.
        EXPECT_NE(dynamic_cast<const StringValue*>(value), nullptr);
        EXPECT_EQ(value->AsString(), "");
    }
  } else if (text == "true" || text == "false") {
    EXPECT_EQ(value, text == "true" ? Value::True() : Value::False());
  } else if (text == "date 0") {
    EXPECT_EQ(value->AsDate(), 0);
    // The zero date is shown as a word, which a note without a fetch date also reads back in
    // AFreshNoteReadsTheDefaults.
    EXPECT_EQ(value->AsString(), "never");
  } else if (text.starts_with("integer ")) {
    // The class is checked as well as the number, so an integer default stored as a real would
    // fail even when both compare equal. The offset 8 skips "integer ", leaving "-1" for
    // NameLeading.
    EXPECT_NE(dynamic_cast<const LongValue*>(value), nullptr);
    EXPECT_EQ(value->AsLong(), std::atoi(text.substr(8).c_str()));
  } else if (text.starts_with("real ")) {
    EXPECT_NE(dynamic_cast<const DoubleValue*>(value), nullptr);
    // Exact comparison works because both sides should be the same double; the table's reals, such
    // as 0.75 and 100.0, have exact binary forms.
    EXPECT_EQ(value->AsDouble(), std::atof(text.substr(5).c_str()));
  } else if (text.starts_with("unsigned ")) {
    EXPECT_NE(dynamic_cast<const UnsignedValue*>(value), nullptr);
    EXPECT_EQ(value->AsUnsignedLong(), std::strtoul(text.substr(9).c_str(), nullptr, 10));
  } else if (text.starts_with("string ")) {
    EXPECT_NE(dynamic_cast<const StringValue*>(value), nullptr);
    // The default must be a StringValue even where the row's type is something else, as with
    // MapBodyTextColor, which is a colour row written as string "automatic".
    EXPECT_EQ(value->AsString(), Unquoted(text.substr(7), '"'));
  } else {
    // A quoted default without a type word is rebuilt from its text and the row's type, then
    // compared by class and XML form. IrisRadius, for example, must match what Value::Create gives
    // for type 2 and "1.0".
    const OwnedValue typed(Value::Create(row.type, Unquoted(text, '"')));
    EXPECT_EQ(typeid(*value), typeid(*typed));
    EXPECT_EQ(value->AsXML(), typed->AsXML());
  }
}

// GoogleTest makes a new fixture object for each test, so the defaults, preferences and notes
// changed in one test belong to that test's own NoteWorld.
class AttributeCatalogueTest : public ::testing::Test {
 protected:
  // Must stay the first member. Members are initialised in order of declaration, and both
  // references below are bound through it.
  NoteWorld document_;
  Tovra& model_ = document_.model;
  Props& props_ = *model_.Attributes();
};

TEST_F(AttributeCatalogueTest, EveryBuiltInAttributeIsInItsCategoryAsTabled) {
  const std::vector<Row> rows = Rows();
  // Catches rows lost while parsing and rows added or dropped by accident, which the loop alone
  // would not notice.
  EXPECT_EQ(rows.size(), 210u);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.category + "/" + row.name);
    const Attribute* attribute = props_.GetAttribute(row.name);
    // An unknown name yields an invalid attribute and not a null pointer, so validity is what
    // tells a missing entry. ASSERT ends the whole test at the first one.
    ASSERT_TRUE(attribute->IsValid());
    // The parent is dereferenced on the next line, so a null one has to end the test here.
    ASSERT_NE(attribute->Father(), nullptr);
    EXPECT_EQ(attribute->Father()->Name(), row.category);
    EXPECT_EQ(attribute->GetType(), row.type);
    EXPECT_EQ(attribute->IsEditable(), row.editable);
    EXPECT_EQ(attribute->CanInherit(), row.inherits);
    EXPECT_EQ(attribute->GetChangeFacets(), row.facets);
    // Being kept out of editors is separate from IsHidden(), which must be false for each row,
    // including those with the hidden remark.
    EXPECT_EQ(attribute->VisibleInEditor(), !row.hidden);
    EXPECT_FALSE(attribute->IsSequential());
    EXPECT_FALSE(attribute->IsHidden());
    EXPECT_TRUE(IsOfKind(attribute, row.kind)) << typeid(*attribute).name() << " for " << row.kind;
    ExpectDefault(attribute, row);
  }
}

// Looks from the tree towards the table, so an attribute in the program without a row shows up
// here, where the row-by-row test would miss it. Names are collected in sets, which makes the
// order of siblings irrelevant.
TEST_F(AttributeCatalogueTest, TheCategoriesHoldTheirRowsAndNothingElse) {
  std::map<std::string, std::set<std::string>> expected;
  for (const Row& row : Rows()) expected[row.category].insert(row.name);

  std::set<std::string> topLevel;
  for (Attribute* top = props_.Root()->Son(); top != nullptr; top = top->Brother()) {
    // Entries that are not valid may sit beside the real groups under the root and are passed
    // over.
    if (top->IsValid()) topLevel.insert(top->Name());
  }
  EXPECT_EQ(topLevel, (std::set<std::string>{"System", "User"}));
  // The group for user attributes exists from the start but holds none in a new document.
  EXPECT_EQ(props_.GetAttribute("User")->ChildCount(), 0);

  const Attribute* system = props_.GetAttribute("System");
  EXPECT_FALSE(system->IsEditable());
  std::map<std::string, std::set<std::string>> found;
  for (Attribute* category = system->Son(); category != nullptr; category = category->Brother()) {
    SCOPED_TRACE(category->Name());
    EXPECT_EQ(typeid(*category), typeid(BasicAttribute));
    EXPECT_FALSE(category->IsEditable());
    EXPECT_EQ(category->GetType(), Value::kText);
    // Internal is the one category kept out of editors, in line with the hidden remark on each of
    // its rows.
    EXPECT_EQ(category->VisibleInEditor(), category->Name() != "Internal");
    // Indexing creates the entry even if the category has no members, so an unexpected empty
    // category still makes the two maps differ.
    std::set<std::string>& names = found[category->Name()];
    for (Attribute* member = category->Son(); member != nullptr; member = member->Brother()) {
      names.insert(member->Name());
    }
  }
  EXPECT_EQ(found, expected);
  EXPECT_EQ(found.size(), 16u);
}

// Asks for names that must not resolve and expects invalid attributes or null. The last two checks
// show that lookup is case-sensitive: "name" fails while "Name" is found. The table depends on
// that, as it lists Wordcount and WordCount as separate attributes.
TEST_F(AttributeCatalogueTest, TheEarlierProductsAttributesAreGone) {
  EXPECT_FALSE(props_.GetAttribute("Quennscape")->IsValid());
  EXPECT_FALSE(props_.GetAttribute("red")->IsValid());
  EXPECT_EQ(model_.FindQuennscapeColorAttribute(PColor::Black()), nullptr);
  EXPECT_FALSE(props_.GetAttribute("name")->IsValid());
  EXPECT_TRUE(props_.GetAttribute("Name")->IsValid());
}

// Adds a note to the catalogue fixture. The base class is constructed first, so document_ is ready
// when note_ is made from it.
class CatalogueNoteTest : public AttributeCatalogueTest {
 protected:
  CNode& note_ = document_.Make("note");
};

// Reads defaults as text through a note that has had nothing set beyond what Make does. Name
// therefore shows "note" instead of the table's "untitled", and SimplenoteVersion, which has no
// stated default, shows "0".
TEST_F(CatalogueNoteTest, AFreshNoteReadsTheDefaults) {
  const std::map<std::string, std::string> shown = {
      {"AgentPriority", "1"},
      {"Name", "note"},
      {"CleanupAction", "grid"},
      {"SortTransform", "case-sensitive"},
      {"SortAlsoTransform", "case-sensitive"},
      {"SortBackward", "false"},
      {"Sort", ""},
      {"HTMLFileNameMaxLength", "24"},
      {"HTMLExportChildren", "true"},
      {"HTMLDontExport", "false"},
      {"mt_allow_comments", "1"},
      {"mt_keywords", ""},
      {"Tabs", "0.25;"},
      {"KeyAttributes", ""},
      {"NameLeading", "-1"},
      {"Border", "2"},
      {"LastFetched", "never"},
      {"SimplenoteTags", ""},
      {"Email", ""},
      {"SimplenoteVersion", "0"},
  };
  for (const auto& [name, text] : shown) EXPECT_EQ(note_.GetString(name), text) << name;
  EXPECT_EQ(note_.GetString("HTMLCloud1Start"), "<span style=\"font-size: 0.75em\" >");
  // The length confirms that the inner quotes and the space before the closing bracket survive: 33
  // characters in all.
  EXPECT_EQ(note_.GetString("HTMLCloud1Start").size(), 33u);
  EXPECT_EQ(note_.GetDouble("Opacity"), 100.0);
}

// Gives a prototype its own size and scroll position, then checks that a note based on it reads
// the table's defaults instead. These rows say "no" under inherits, so Width reads 3.0 and
// MapScrollX reads 0.0 although the prototype holds 12.
TEST_F(CatalogueNoteTest, SizeAndPositionNeverComeFromAPrototype) {
  CNode& prototype = document_.Make("prototype", nullptr, 7, 8, 9, 4);
  prototype.SetBoolean("IsPrototype", true);
  prototype.SetDouble("MapScrollX", 12);
  // Built directly and not with Make, which takes position and size arguments, so that the reads
  // below are not answered by values set on the note.
  CNode& fresh = *new CNode(&model_);
  fresh.SetName("fresh");
  document_.Root()->AddSon(&fresh);
  fresh.SetPrototype(&prototype, false);
  // Without this link the default readings below would prove nothing about inheritance.
  ASSERT_EQ(fresh.GetPrototype(), &prototype);
  EXPECT_EQ(fresh.GetDouble("Width"), 3.0);
  EXPECT_EQ(fresh.GetDouble("Height"), 1.0);
  EXPECT_EQ(fresh.GetDouble("MapScrollX"), 0.0);
  // Clears any position the note itself holds, so the next read has to fall back past the note. It
  // must give 0.0 and not the prototype's position.
  fresh.Remove("Xpos");
  EXPECT_EQ(fresh.GetDouble("Xpos"), 0.0);
}

// The stored default of Shadow is true for both, yet the adornment reads false, so the answer
// depends on who is asking. A value set on the adornment itself takes precedence over that rule.
TEST_F(CatalogueNoteTest, AnAdornmentCastsNoShadowUnlessGivenOne) {
  Adornment& adornment = document_.MakeAdornment("adornment");
  EXPECT_TRUE(note_.GetBoolean("Shadow"));
  EXPECT_FALSE(adornment.GetBoolean("Shadow"));
  adornment.SetBoolean("Shadow", true);
  EXPECT_TRUE(adornment.GetBoolean("Shadow"));
}

// Sets preferences after the note exists and still sees them, so they are looked up when read.
// SetDefault on such an attribute changes nothing a reader sees: TextFontSize stays "12" after
// "30" is set, and Creator stays "ann".
TEST_F(CatalogueNoteTest, PreferenceRowsFollowTheDocumentsPreferences) {
  document_.services.prefs.values["Creator"] = "ann";
  document_.services.prefs.values["ShowTitle"] = "true";
  // Neither this preference nor the extension's is set in this test; both values come from what
  // NoteWorld supplies.
  EXPECT_EQ(note_.GetString("TextFontSize"), "12");
  EXPECT_EQ(note_.GetString("HTMLExportExtension"), ".html");
  EXPECT_TRUE(note_.GetBoolean("ShowTitle"));
  props_.GetAttribute("TextFontSize")->SetDefault(std::string("30"));
  props_.GetAttribute("Creator")->SetDefault(std::string("bob"));
  EXPECT_EQ(note_.GetString("TextFontSize"), "12");
  EXPECT_EQ(props_.GetAttribute("Creator")->GetDefaultValueAsString(&note_), "ann");
}

// Sets one attribute at a time and compares the notices the view received with the facets column.
// Rows with a dash, such as DueDate, must produce none.
TEST_F(CatalogueNoteTest, ChangesRaiseOnlyTheRowsFacets) {
  struct Case {
    const char* name;
    const char* text;
    // The note's name and the mask in hex, as the view records them, or empty when no notice is
    // expected.
    const char* notice;
  };
  const Case cases[] = {
      {"NameAlignment", "center", "note 0x200"},
      {"Color", "red", "note 0x201"},
      {"StartDate", "1/2/2020", "note 0x1"},
      {"MapBodyTextSize", "4", ""},
      {"DueDate", "1/2/2020", ""},
      {"TextFontSize", "20", ""},
      {"TimelineBandLabels", "a;b", "note 0x1"},
      {"MapScrollX", "3", ""},
  };
  for (const Case& change : cases) {
    // Making the note and the earlier cases may have left notices behind, so each case starts from
    // an empty record.
    document_.view.deliveries.clear();
    note_.Set(change.name, std::string(change.text));
    std::vector<std::string> told;
    for (const auto& delivery : document_.view.deliveries) {
      // Each delivery is itself a list of notices. Joining them makes the check independent of how
      // they were grouped, while a second or repeated notice still fails it.
      told.insert(told.end(), delivery.begin(), delivery.end());
    }
    EXPECT_EQ(told, change.notice[0] != '\0' ? std::vector<std::string>{change.notice}
                                             : std::vector<std::string>{})
        << change.name;
  }
}

// With no value of its own, TimelineScaleColor2 reads as the note's MapBackgroundColor, although
// its stored default is empty text. Once "#405060" is set on the note, that colour is returned and
// the link to the background ends.
TEST_F(CatalogueNoteTest, TheSecondScaleColourFollowsTheMapBackground) {
  note_.Set("MapBackgroundColor", std::string("#102030"));
  EXPECT_EQ(note_.GetString("TimelineScaleColor2"), note_.GetString("MapBackgroundColor"));
  note_.Set("TimelineScaleColor2", std::string("#405060"));
  EXPECT_NE(note_.GetString("TimelineScaleColor2"), note_.GetString("MapBackgroundColor"));
}

// Setting a computed count has no effect: after "7" is written, ChildCount still reads 1 and the
// note holds no value of its own for it. Adding a second child brings it to 2 without any set.
TEST_F(CatalogueNoteTest, CountsAreReadOnlyAndRecomputed) {
  document_.Make("child", &note_);
  EXPECT_EQ(note_.GetLong("ChildCount"), 1);
  note_.Set("ChildCount", std::string("7"));
  EXPECT_EQ(note_.GetLong("ChildCount"), 1);
  EXPECT_FALSE(note_.HasImmediate("ChildCount"));
  document_.Make("second", &note_);
  EXPECT_EQ(note_.GetLong("ChildCount"), 2);
  note_.SetText("two words");
  EXPECT_EQ(note_.GetLong("WordCount"), 2);
  // The older spelling is a separate attribute hidden from editors, but it must give the same
  // count as WordCount.
  EXPECT_EQ(note_.GetLong("Wordcount"), 2);
  EXPECT_EQ(note_.GetString("DisplayName"), "note");
}

}  // namespace
