/*
 * Fills an attribute registry with its built-in definitions, driven by constant tables. Build
 * walks the category table from top to bottom, makes a category definition for each entry under
 * "System", and hands that category's rows to AddRow. AddRow has Made create the definition, then
 * GiveDefault set its default, and finally applies the row's visibility, inheritance and change
 * facets. The code keeps no state of its own: what it produces goes into the Props passed in. A
 * plain new attribute therefore needs only a new row, while a new implementing class also needs a
 * Kind and a case in Made, Constructed or Counting.
 */
#include "model/attributes/AttributeCatalogue.h"

#include <cstdint>
#include <span>
#include <string>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "model/attributes/AliasAttribute.h"
#include "model/attributes/CachedAttribute.h"
#include "model/attributes/PathAttribute.h"
#include "model/attributes/Props.h"
#include "model/values/StringValue.h"
#include "model/attributes/TimelineScaleColor2Attribute.h"
#include "model/values/Value.h"

namespace {

// The class that implements a row.
enum class Kind {
  // Used by most rows, and the one kind whose factory receives the category itself and not its
  // name.
  kBasic,
  // Goes together with FromPreference() and a preference number in each row that uses it. The
  // number selects the preference, and GiveDefault then leaves the default alone.
  kPreference,
  // From here to kPrototype each kind has its own factory in the registry, which is given the
  // category by name.
  kShadow,
  kName,
  kText,
  kContainer,
  kPrototype,
  // From here to kDisplayName the definitions are built in Constructed with new and then
  // registered.
  kPath,
  kAliasFlag,
  kAdornmentFlag,
  kSecondScaleColor,
  kDisplayName,
  // From here to the end the kinds belong to Counting. Their constructors share one signature:
  // name, category, editable flag and type.
  kChildCount,
  kDescendantCount,
  kOutlineOrder,
  kOutlineDepth,
  kSiblingOrder,
  kInboundLinks,
  kOutboundLinks,
  kWebLinks,
  kTextLength,
  // Serves two rows of "Textual", the hidden "Wordcount" and the visible "WordCount". The names
  // differ only in case and are registered as two separate definitions.
  kWordCount,
};

// How a row's default is given: none (the type's own), text converted by the
// row's type as typed input is, a value of a fixed kind, or the document's
// preferences (the row's preference kind says which).
struct Default {
  // The tag decides which of the other two fields GiveDefault reads: text for kText and kString,
  // number for kInteger, kReal and kUnsigned, and neither for the rest.
  enum class Form {
    kNone,
    kText,
    kString,
    kInteger,
    kReal,
    kTrue,
    kFalse,
    kNever,
    kUnsigned,
    kPreference
  };
  // Starting at kNone is what lets None() return an empty initializer.
  Form form = Form::kNone;
  // Only the pointer is kept, so it must refer to storage that outlives the tables, as the string
  // literals in the rows do. The characters are first copied in GiveDefault.
  const char* text = "";
  // One double serves the signed, unsigned and real forms. It represents every 32-bit integer
  // exactly, so casting back in GiveDefault loses nothing: Integer(-1) is kept as -1.0 and becomes
  // -1 again.
  double number = 0;
};

// For rows such as "Created" or "Xpos", where SetDefault is not called at all. That differs from
// Text(""), which does set a default, made from empty text.
constexpr Default None() {
  return {};
}
// Suits defaults that are easiest to write as a user would type them. "IrisRadius" is a number row
// with Text("1.0"), and "Color" names its colour in words.
constexpr Default Text(const char* text) {
  return {Default::Form::kText, text};
}
// Bypasses the conversion by the row's type: GiveDefault wraps the text in a StringValue whatever
// the type column says. "MapBodyTextColor" gets its "automatic" this way, while "NameColor" passes
// the same word through Text.
constexpr Default String(const char* text) {
  return {Default::Form::kString, text};
}
// The number's form, and not the row's type, picks the kind of value made: "Border" with
// Integer(2) and "Opacity" with Real(100.0) are both kNumber rows, yet one default comes from
// ForInt and the other from ForDouble.
constexpr Default Integer(std::int32_t number) {
  return {Default::Form::kInteger, "", double(number)};
}
// Keeps fractions, as "FillOpacity" needs for 0.75. Integer would not accept that number without
// cutting it to a whole one.
constexpr Default Real(double number) {
  return {Default::Form::kReal, "", number};
}
// The answer lies in the tag itself, so text and number keep their initial values and are not
// read.
constexpr Default True() {
  return {Default::Form::kTrue};
}
constexpr Default False() {
  return {Default::Form::kFalse};
}
// An explicit date made from zero, used by "LastFetched". Other date rows, such as "DueDate", use
// None() and have no default set here.
constexpr Default Never() {
  return {Default::Form::kNever};
}
// Kept apart from Integer so that the default is made by ForUnsigned, matching the kUnsigned type
// of the "Alias" row that uses it.
constexpr Default Unsigned(std::uint32_t number) {
  return {Default::Form::kUnsigned, "", double(number)};
}
// Marks a row whose default is not in the table. It has the same effect in GiveDefault as None();
// the work is done by Kind::kPreference together with the row's preference number, so writing this
// form alone fetches nothing.
constexpr Default FromPreference() {
  return {Default::Form::kPreference};
}

// Gives the bare true at the end of a row or category a readable name. Because initializers go by
// position, a hidden row must also spell out its preference number, which is 0 for a basic row:
// "EntryScript" ends in 0, kHidden.
constexpr bool kHidden = true;

// One built-in attribute. Rows not listed in editors say kHidden.
struct Row {
  // Must be unique over all the categories and not just within its own table, since the registry
  // refuses a name it already holds elsewhere and AddRow treats that as a failure.
  const char* name;
  // One of the Value type constants. It reaches the basic, preference, shadow, display name and
  // counting definitions. The other kinds are created without it, so changing it in the "Path" or
  // "Name" row alters nothing that this code passes on.
  int type;
  // Applied after creation for every kind, and not checked against the type, so the two columns
  // have to be kept in agreement by hand.
  Default value;
  // Passed on for the same kinds as type. For the others, such as kName or kPath, the column does
  // not reach the registry.
  bool editable;
  // Acts in one direction only: false switches inheritance off, while true leaves the definition
  // as it was created.
  bool inherits;
  // Zero means that Changes is not called, so the definition keeps whatever mask it was created
  // with. A nonzero mask is handed over unchanged.
  ChangeMask facets;
  // Must suit the name as well as the type: it chooses the class, and several of those classes
  // exist for one particular row.
  Kind kind;
  // Read only when kind is kPreference. Elsewhere it is a placeholder that lets hidden be written
  // after it.
  int preference = 0;
  // Concerns this row alone. AddRow does not look at the category's own flag, which is why each
  // "Internal" row says kHidden although its category says so too.
  bool hidden = false;
};

// Each category's rows in the order they are made; name, type, default,
// editable, inherits, change facets, kind [, preference kind [, hidden]].
// "Internal"
constexpr Row kInternalRows[] = {
    {"EntryScript", Value::kText, None(), false, true, 0, Kind::kBasic, 0, kHidden},
    {"ExitScript", Value::kText, None(), false, true, 0, Kind::kBasic, 0, kHidden},
    {"WindowPlace", Value::kRectangle, FromPreference(), false, false, 0, Kind::kPreference, 21,
     kHidden},
    {"Alias", Value::kUnsigned, Unsigned(0), false, true, 0, Kind::kBasic, 0, kHidden},
};

// "Agent"
constexpr Row kAgentRows[] = {
    {"AgentQuery", Value::kText, Text(""), true, true, 0, Kind::kBasic},
    {"AgentCaseSensitive", Value::kBoolean, True(), true, true, 0, Kind::kBasic},
    {"AgentAction", Value::kAction, Text(""), true, true, 0, Kind::kBasic},
    {"AgentPriority", Value::kNumber, Integer(1), true, true, 0, Kind::kBasic},
};

// "General"
constexpr Row kGeneralRows[] = {
    {"Created", Value::kDate, None(), false, false, 0, Kind::kBasic},
    {"Modified", Value::kDate, None(), false, false, 0, Kind::kBasic},
    {"ID", Value::kNumber, None(), false, false, 0, Kind::kBasic},
    {"Creator", Value::kText, FromPreference(), false, false, 0, Kind::kPreference, 1},
    {"Checked", Value::kBoolean, False(), true, true, 0x201, Kind::kBasic},
    {"Name", Value::kText, Text("untitled"), true, false, 0, Kind::kName},
    {"ReadCount", Value::kNumber, None(), false, false, 0, Kind::kBasic},
    {"SelectionCount", Value::kNumber, None(), false, false, 0, Kind::kBasic},
    {"OnAdd", Value::kAction, Text(""), true, true, 0, Kind::kBasic},
    {"Rule", Value::kAction, Text(""), true, true, 0, Kind::kBasic},
    {"RuleDisabled", Value::kBoolean, False(), true, false, 0, Kind::kBasic},
    {"DisplayExpression", Value::kAction, Text(""), true, true, 0x201, Kind::kBasic},
    {"HoverExpression", Value::kAction, Text(""), true, true, 0, Kind::kBasic},
    {"DisplayExpressionDisabled", Value::kBoolean, False(), true, false, 0, Kind::kBasic},
    {"Path", Value::kText, None(), false, true, 0, Kind::kPath},
    {"IsAlias", Value::kBoolean, None(), false, true, 0, Kind::kAliasFlag},
    {"IsAdornment", Value::kBoolean, None(), false, true, 0, Kind::kAdornmentFlag},
    {"CleanupAction", Value::kText, Text("grid"), true, true, 0, Kind::kBasic},
    {"DisplayName", Value::kText, None(), false, true, 0, Kind::kDisplayName},
    {"ChildCount", Value::kNumber, None(), false, true, 0, Kind::kChildCount},
    {"DescendantCount", Value::kNumber, None(), false, true, 0, Kind::kDescendantCount},
    {"OutlineOrder", Value::kNumber, None(), false, false, 0, Kind::kOutlineOrder},
    {"OutlineDepth", Value::kNumber, None(), false, false, 0, Kind::kOutlineDepth},
    {"SiblingOrder", Value::kNumber, None(), false, false, 0, Kind::kSiblingOrder},
    {"InboundLinkCount", Value::kNumber, None(), false, false, 0, Kind::kInboundLinks},
    {"OutboundLinkCount", Value::kNumber, None(), false, false, 0, Kind::kOutboundLinks},
    {"WebLinkCount", Value::kNumber, None(), false, false, 0, Kind::kWebLinks},
    {"IsPrototype", Value::kBoolean, False(), true, false, 0, Kind::kBasic},
    {"Prototype", Value::kText, None(), true, true, 0x201, Kind::kPrototype},
    {"Container", Value::kText, None(), true, false, 0, Kind::kContainer},
    {"PrototypeBequeathsChildren", Value::kBoolean, True(), true, true, 0, Kind::kBasic},
    {"Private", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"File", Value::kFile, None(), true, true, 0, Kind::kBasic},
};

// "Textual"
constexpr Row kTextualRows[] = {
    {"Text", Value::kText, None(), true, true, 0, Kind::kText},
    {"ReadOnly", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"TextExportTemplate", Value::kText, FromPreference(), true, true, 0, Kind::kPreference, 10},
    {"TextLength", Value::kNumber, None(), false, true, 0, Kind::kTextLength},
    {"Wordcount", Value::kNumber, None(), false, true, 0, Kind::kWordCount, 0, kHidden},
    {"WordCount", Value::kNumber, None(), false, true, 0, Kind::kWordCount},
};

// "Appearance"
constexpr Row kAppearanceRows[] = {
    {"Color", Value::kColor, Text("dark warm gray"), true, true, 0x201, Kind::kBasic},
    {"Color2", Value::kColor, Text("light warm gray"), true, true, 0x201, Kind::kBasic},
    {"Pattern", Value::kText, Text(""), true, true, 0x201, Kind::kBasic},
    {"Border", Value::kNumber, Integer(2), true, true, 0x201, Kind::kBasic},
    {"BorderColor", Value::kColor, Text("automatic"), true, true, 0x201, Kind::kBasic},
    {"BorderBevel", Value::kText, Text("automatic"), true, true, 0x201, Kind::kBasic},
    {"BorderDash", Value::kNumber, Integer(0), true, true, 0x201, Kind::kBasic},
    {"Shape", Value::kText, String(""), true, true, 0x201, Kind::kBasic},
    {"Opacity", Value::kNumber, Real(100.0), true, true, 0x201, Kind::kBasic},
    {"PlotColor", Value::kColor, Text("black"), true, true, 0x201, Kind::kBasic},
    {"Shadow", Value::kBoolean, True(), true, true, 0x201, Kind::kShadow},
    {"ShadowDistance", Value::kNumber, Integer(5), true, true, 0x201, Kind::kBasic},
    {"ShadowBlur", Value::kNumber, Integer(10), true, true, 0x201, Kind::kBasic},
    {"ShadowColor", Value::kColor, Text("black"), true, true, 0x201, Kind::kBasic},
    {"Badge", Value::kText, None(), true, true, 0x201, Kind::kBasic},
};

// "Iris"
constexpr Row kIrisRows[] = {
    {"IrisRadius", Value::kNumber, Text("1.0"), true, true, 0x201, Kind::kBasic},
    {"IrisAngle", Value::kNumber, Text("0.0"), true, true, 0x201, Kind::kBasic},
};

// "Map"
constexpr Row kMapRows[] = {
    {"Height", Value::kNumber, Text("1.0"), true, false, 0x201, Kind::kBasic},
    {"Width", Value::kNumber, Text("3.0"), true, false, 0x201, Kind::kBasic},
    {"MapBackgroundColor", Value::kColor, FromPreference(), true, true, 0x201, Kind::kPreference,
     3},
    {"MapBackgroundColor2", Value::kColor, FromPreference(), true, true, 0x201, Kind::kPreference,
     25},
    {"MapBackgroundPattern", Value::kText, FromPreference(), true, true, 0x201, Kind::kPreference,
     26},
    {"NameColor", Value::kColor, Text("automatic"), true, true, 0x201, Kind::kBasic},
    {"NameFont", Value::kText, FromPreference(), true, true, 0x201, Kind::kPreference, 2},
    {"NameBold", Value::kBoolean, False(), true, true, 0x201, Kind::kBasic},
    {"NameStrike", Value::kBoolean, False(), true, true, 0x201, Kind::kBasic},
    {"NameLeading", Value::kNumber, Integer(-1), true, true, 0x201, Kind::kBasic},
    {"MapTextSize", Value::kNumber, Real(100.0), true, true, 0x201, Kind::kBasic},
    {"MapBodyTextSize", Value::kNumber, Integer(0), true, true, 0, Kind::kBasic},
    {"MapBodyTextColor", Value::kColor, String("automatic"), true, true, 0, Kind::kBasic},
    {"NameAlignment", Value::kText, String("left"), true, true, 0x200, Kind::kBasic},
    {"TitleHeight", Value::kNumber, Integer(0), true, true, 0x201, Kind::kBasic},
    {"Xpos", Value::kNumber, None(), true, false, 0x201, Kind::kBasic},
    {"Ypos", Value::kNumber, None(), true, false, 0x201, Kind::kBasic},
    {"MapScrollX", Value::kNumber, None(), true, false, 0, Kind::kBasic},
    {"MapScrollY", Value::kNumber, None(), true, false, 0, Kind::kBasic},
    {"Lock", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"Sticky", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"InteriorScale", Value::kNumber, FromPreference(), true, true, 0, Kind::kPreference, 20},
    {"TableExpression", Value::kAction, Text(""), true, true, 0, Kind::kBasic},
    {"TableHeading", Value::kText, Text(""), true, true, 0, Kind::kBasic},
    {"Fill", Value::kText, Text(""), true, true, 0x201, Kind::kBasic},
    {"FillOpacity", Value::kNumber, Real(0.75), true, true, 0x201, Kind::kBasic},
    {"LeafBase", Value::kNumber, Real(0.5), true, true, 0x201, Kind::kBasic},
    {"LeafTip", Value::kNumber, Real(0.5), true, true, 0x201, Kind::kBasic},
    {"LeafBend", Value::kNumber, Real(0.0), true, true, 0x201, Kind::kBasic},
    {"LeafDirection", Value::kBoolean, False(), true, true, 0x201, Kind::kBasic},
};

// "Outline"
constexpr Row kOutlineRows[] = {
    {"OutlineColorSwatch", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"Separator", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"MapPrototypeColor", Value::kColor, FromPreference(), true, true, 0x201, Kind::kPreference,
     13},
    {"OutlineTextSize", Value::kNumber, Real(100.0), true, true, 0x201, Kind::kBasic},
    {"OutlineBackgroundColor", Value::kColor, Text("automatic"), true, true, 0x201, Kind::kBasic},
};

// "Net"
constexpr Row kNetRows[] = {
    {"URL", Value::kURL, None(), true, true, 0, Kind::kBasic},
    {"AutoFetch", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"AutoFetchCommand", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"LastFetched", Value::kDate, Never(), false, false, 0, Kind::kBasic},
    {"ViewInBrowser", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"RSSChannelTemplate", Value::kText, String("RSSChannel"), true, true, 0, Kind::kBasic},
    {"RSSItemTemplate", Value::kText, String("RSSItem"), true, true, 0, Kind::kBasic},
    {"RSSItemLimit", Value::kNumber, Integer(0), true, true, 0, Kind::kBasic},
    {"RawData", Value::kText, None(), true, true, 0, Kind::kBasic},
};

// "TextFormat"
constexpr Row kTextFormatRows[] = {
    {"LineSpacing", Value::kNumber, Real(100.0), true, true, 0, Kind::kBasic},
    {"TextAlign", Value::kText, FromPreference(), true, true, 0, Kind::kPreference, 22},
    {"TextColor", Value::kColor, FromPreference(), true, true, 0, Kind::kPreference, 7},
    {"TextFont", Value::kText, FromPreference(), true, true, 0, Kind::kPreference, 18},
    {"TextFontSize", Value::kNumber, FromPreference(), true, true, 0, Kind::kPreference, 19},
    {"AutomaticIndent", Value::kBoolean, FromPreference(), true, true, 0, Kind::kPreference, 23},
    {"TextBackgroundColor", Value::kColor, FromPreference(), true, true, 0, Kind::kPreference, 8},
    {"ShowTitle", Value::kBoolean, FromPreference(), true, true, 0, Kind::kPreference, 5},
    {"TitleFont", Value::kText, FromPreference(), true, true, 0, Kind::kPreference, 4},
    {"TitleForegroundColor", Value::kColor, FromPreference(), true, true, 0, Kind::kPreference, 11},
    {"TitleBackgroundColor", Value::kColor, FromPreference(), true, true, 0, Kind::kPreference, 12},
    {"ParagraphSpacing", Value::kNumber, FromPreference(), true, true, 0, Kind::kPreference, 14},
    {"LeftMargin", Value::kNumber, FromPreference(), true, true, 0, Kind::kPreference, 15},
    {"RightMargin", Value::kNumber, FromPreference(), true, true, 0, Kind::kPreference, 16},
    {"Tabs", Value::kText, Text("0.25;"), true, true, 0, Kind::kBasic},
    {"KeyAttributes", Value::kSet, Text(""), true, true, 0, Kind::kBasic},
    {"TextSidebar", Value::kBoolean, FromPreference(), true, true, 0, Kind::kPreference, 17},
};

// "Sorting"
constexpr Row kSortingRows[] = {
    {"Sort", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"SortBackward", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"SortAlso", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"SortBackwardAlso", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"SortTransform", Value::kText, String("case-sensitive"), true, true, 0, Kind::kBasic},
    {"SortAlsoTransform", Value::kText, String("case-sensitive"), true, true, 0, Kind::kBasic},
};

// "HTML"
constexpr Row kHTMLRows[] = {
    {"IsTemplate", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"HTMLExportTemplate", Value::kFile, FromPreference(), true, true, 0, Kind::kPreference, 6},
    {"HTMLFileNameMaxLength", Value::kNumber, Integer(24), true, true, 0, Kind::kBasic},
    {"HTMLFileNameLowerCase", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"HTMLEntities", Value::kBoolean, True(), true, true, 0, Kind::kBasic},
    {"HTMLExportExtension", Value::kText, FromPreference(), true, true, 0, Kind::kPreference, 9},
    {"HTMLExportFileName", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"HTMLExportFileNameSpacer", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"HTMLDontExport", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"HTMLExportChildren", Value::kBoolean, True(), true, true, 0, Kind::kBasic},
    {"HTMLMarkupText", Value::kBoolean, True(), true, true, 0, Kind::kBasic},
    {"HTMLQuoteHTML", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
    {"HTMLFirstParagraphStart", Value::kText, String("<p>"), true, true, 0, Kind::kBasic},
    {"HTMLParagraphStart", Value::kText, String("<p>"), true, true, 0, Kind::kBasic},
    {"HTMLFirstParagraphEnd", Value::kText, String("</p>"), true, true, 0, Kind::kBasic},
    {"HTMLParagraphEnd", Value::kText, String("</p>"), true, true, 0, Kind::kBasic},
    {"HTMLIndentedParagraphStart", Value::kText, String("<blockquote>"), true, true, 0,
     Kind::kBasic},
    {"HTMLIndentedParagraphEnd", Value::kText, String("</blockquote>"), true, true, 0,
     Kind::kBasic},
    {"HTMLListStart", Value::kText, String("<ul>"), true, true, 0, Kind::kBasic},
    {"HTMLListEnd", Value::kText, String("</ul>"), true, true, 0, Kind::kBasic},
    {"HTMLOrderedListStart", Value::kText, String("<ol>"), true, true, 0, Kind::kBasic},
    {"HTMLOrderedListEnd", Value::kText, String("</ol>"), true, true, 0, Kind::kBasic},
    {"HTMLListItemStart", Value::kText, String("<li>"), true, true, 0, Kind::kBasic},
    {"HTMLListItemEnd", Value::kText, String("</li>"), true, true, 0, Kind::kBasic},
    {"HTMLExportBefore", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"HTMLExportAfter", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"HTMLItalicStart", Value::kText, String("<i>"), true, true, 0, Kind::kBasic},
    {"HTMLItalicEnd", Value::kText, String("</i>"), true, true, 0, Kind::kBasic},
    {"HTMLBoldStart", Value::kText, String("<b>"), true, true, 0, Kind::kBasic},
    {"HTMLBoldEnd", Value::kText, String("</b>"), true, true, 0, Kind::kBasic},
    {"HTMLUnderlineStart", Value::kText, String("<u>"), true, true, 0, Kind::kBasic},
    {"HTMLUnderlineEnd", Value::kText, String("</u>"), true, true, 0, Kind::kBasic},
    {"HTMLStrikeStart", Value::kText, String("<strike>"), true, true, 0, Kind::kBasic},
    {"HTMLStrikeEnd", Value::kText, String("</strike>"), true, true, 0, Kind::kBasic},
    {"HTMLExportCommand", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"HTMLImageStart", Value::kText, String("<img"), true, true, 0, Kind::kBasic},
    {"HTMLImageEnd", Value::kText, String(">"), true, true, 0, Kind::kBasic},
    {"HTMLCloud1Start", Value::kText, String("<span style=\"font-size: 0.75em\" >"), true, true, 0,
     Kind::kBasic},
    {"HTMLCloud2Start", Value::kText, String("<span style=\"font-size: 1em\" >"), true, true, 0,
     Kind::kBasic},
    {"HTMLCloud3Start", Value::kText, String("<span style=\"font-size: 1.4em\" >"), true, true, 0,
     Kind::kBasic},
    {"HTMLCloud4Start", Value::kText, String("<span style=\"font-size: 2em\" >"), true, true, 0,
     Kind::kBasic},
    {"HTMLCloud5Start", Value::kText, String("<span style=\"font-size: 2.8em\" >"), true, true, 0,
     Kind::kBasic},
    {"HTMLCloud1End", Value::kText, String("</span>"), true, true, 0, Kind::kBasic},
    {"HTMLCloud2End", Value::kText, String("</span>"), true, true, 0, Kind::kBasic},
    {"HTMLCloud3End", Value::kText, String("</span>"), true, true, 0, Kind::kBasic},
    {"HTMLCloud4End", Value::kText, String("</span>"), true, true, 0, Kind::kBasic},
    {"HTMLCloud5End", Value::kText, String("</span>"), true, true, 0, Kind::kBasic},
    {"HTMLOverwriteImages", Value::kBoolean, False(), true, true, 0, Kind::kBasic},
};

// "Events"
constexpr Row kEventsRows[] = {
    {"StartDate", Value::kDate, None(), true, true, 0x1, Kind::kBasic},
    {"EndDate", Value::kDate, None(), true, true, 0x1, Kind::kBasic},
    {"DueDate", Value::kDate, None(), true, true, 0, Kind::kBasic},
    {"TimelineBand", Value::kNumber, None(), true, true, 0x1, Kind::kBasic},
    {"TimelineBandLabels", Value::kBandLabels, None(), true, true, 0x1, Kind::kBasic},
    {"TimelineMarker", Value::kBoolean, None(), true, true, 0, Kind::kBasic},
    {"TimelineStart", Value::kDate, None(), true, true, 0, Kind::kBasic},
    {"TimelineEnd", Value::kDate, None(), true, true, 0, Kind::kBasic},
    {"TimelineColor", Value::kColor, Text("lighter warm gray"), true, true, 0, Kind::kBasic},
    {"TimelineScaleColor", Value::kColor, Text("cool gray"), true, true, 0, Kind::kBasic},
    {"TimelineScaleColor2", Value::kColor, None(), true, true, 0x1, Kind::kSecondScaleColor},
    {"TimelineGridColor", Value::kColor, Text("#EEEEFF"), true, true, 0, Kind::kBasic},
};

// "People"
constexpr Row kPeopleRows[] = {
    {"FullName", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"Email", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"Organization", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"Telephone", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"Address", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"AIM", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"Twitter", Value::kText, None(), true, true, 0, Kind::kBasic},
    {"Latitude", Value::kNumber, None(), true, true, 0, Kind::kBasic},
    {"Longitude", Value::kNumber, None(), true, true, 0, Kind::kBasic},
};

// "Simplenote"
constexpr Row kSimplenoteRows[] = {
    {"SimplenoteKey", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"SimplenoteModified", Value::kDate, None(), true, true, 0, Kind::kBasic},
    {"SimplenoteVersion", Value::kNumber, None(), true, true, 0, Kind::kBasic},
    {"SimplenoteSync", Value::kNumber, None(), true, true, 0, Kind::kBasic},
    {"SimplenoteTags", Value::kSet, None(), true, true, 0, Kind::kBasic},
};

// "Weblog"
constexpr Row kWeblogRows[] = {
    {"WeblogPostID", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"mt_allow_comments", Value::kNumber, Integer(1), true, true, 0, Kind::kBasic},
    {"mt_allow_pings", Value::kNumber, Integer(1), true, true, 0, Kind::kBasic},
    {"mt_convert_breaks", Value::kText, String(""), true, true, 0, Kind::kBasic},
    {"mt_keywords", Value::kText, String(""), true, true, 0, Kind::kBasic},
};
// Ties a category's name to its table of rows. The order of entries in kCategories is the order in
// which the categories are created.
struct Category {
  const char* name;
  // A view, not a copy. The length comes from the array's type, so a row added to a table is
  // picked up with no count to update. The tables live as long as the program, so the view does
  // not dangle.
  std::span<const Row> rows;
  // Hides the category's own definition and does not reach down to its rows.
  bool hidden = false;
};

// A table of rows has no effect until it is listed here. Like the rows, the list is constant data
// fixed at compile time, so Build does not depend on the order in which other static objects are
// initialized.
constexpr Category kCategories[] = {
    {"Internal", kInternalRows, kHidden},
    {"Agent", kAgentRows},
    {"General", kGeneralRows},
    {"Textual", kTextualRows},
    {"Appearance", kAppearanceRows},
    {"Iris", kIrisRows},
    {"Map", kMapRows},
    {"Outline", kOutlineRows},
    {"Net", kNetRows},
    {"TextFormat", kTextFormatRows},
    {"Sorting", kSortingRows},
    {"HTML", kHTMLRows},
    {"Events", kEventsRows},
    {"People", kPeopleRows},
    {"Simplenote", kSimplenoteRows},
    {"Weblog", kWeblogRows},
};

// The definitions made by their own constructors, registered once made.
Attribute* Constructed(Props& props, const Row& row, Attribute* category) {
  const std::string name = row.name;
  switch (row.kind) {
    case Kind::kPath:
      // Returns what the registry answers and not the freshly made pointer, so that a refusal
      // reaches the null check in AddRow. The same holds for the other cases here and in Counting.
      return props.AddAttribute(new PathAttribute(name, category));
    case Kind::kAliasFlag:
      return props.AddAttribute(new AliasAttribute(name, category));
    case Kind::kAdornmentFlag:
      return props.AddAttribute(new AdornmentAttribute(name, category));
    case Kind::kSecondScaleColor:
      return props.AddAttribute(new TimelineScaleColor2Attribute(name, category));
    case Kind::kDisplayName:
      // The only definition in this group that takes the row's editable flag and type; the four
      // above get just a name and a category.
      return props.AddAttribute(new DisplayNameAttribute(name, category, row.editable, row.type));
    default:
      // Tells Made that the kind is not one of these, so it goes on to Counting.
      return nullptr;
  }
}

// The counting definitions.
Attribute* Counting(Props& props, const Row& row, Attribute* category) {
  const std::string name = row.name;
  const bool editable = row.editable;
  const int type = row.type;
  switch (row.kind) {
    case Kind::kChildCount:
      return props.AddAttribute(new ChildCountAttribute(name, category, editable, type));
    case Kind::kDescendantCount:
      return props.AddAttribute(new DescendantCountAttribute(name, category, editable, type));
    case Kind::kOutlineOrder:
      return props.AddAttribute(new OutlineOrderAttribute(name, category, editable, type));
    case Kind::kOutlineDepth:
      return props.AddAttribute(new OutlineDepthAttribute(name, category, editable, type));
    case Kind::kSiblingOrder:
      return props.AddAttribute(new SiblingOrderAttribute(name, category, editable, type));
    case Kind::kInboundLinks:
      return props.AddAttribute(new InboundLinksAttribute(name, category, editable, type));
    case Kind::kOutboundLinks:
      return props.AddAttribute(new OutboundLinksAttribute(name, category, editable, type));
    case Kind::kWebLinks:
      return props.AddAttribute(new WebLinksAttribute(name, category, editable, type));
    case Kind::kTextLength:
      return props.AddAttribute(new TextLengthAttribute(name, category, editable, type));
    case Kind::kWordCount:
      return props.AddAttribute(new WordCountAttribute(name, category, editable, type));
    default:
      // The end of the chain. A Kind without a case in any of the three switches comes out as null
      // here and fails in AddRow while the registry is being built, with the message about a taken
      // name.
      return nullptr;
  }
}

// The row's definition, made through the registry's factory of its kind.
Attribute* Made(Props& props, const Row& row, Attribute* category) {
  const std::string name = row.name;
  // The registry's factories want the category in two forms: CreateBasicAttribute takes the
  // definition itself, the more specialized ones take its name. Both come from the one category
  // that Build passed down.
  const std::string& categoryName = category->Name();
  switch (row.kind) {
    case Kind::kBasic:
      return props.CreateBasicAttribute(name, category, row.editable, row.type);
    case Kind::kPreference:
      // The row's preference number goes in at creation, and so this kind needs nothing from
      // GiveDefault afterwards.
      return props.CreatePreferenceAttribute(name, categoryName, row.preference, row.editable,
                                             row.type);
    case Kind::kShadow:
      return props.CreateShadowAttribute(name, categoryName, row.editable, row.type);
    case Kind::kName:
      // Name, text, container and prototype definitions receive neither the editable flag nor the
      // type from the row. Their default, inheritance and facets are still applied by AddRow.
      return props.CreateNameAttribute(name, categoryName);
    case Kind::kText:
      return props.CreateTextAttribute(name, categoryName);
    case Kind::kContainer:
      return props.CreateParentAttribute(name, categoryName);
    case Kind::kPrototype:
      return props.CreatePrototypeAttribute(name, categoryName);
    default:
      // Null means either a kind that Constructed does not handle or a name the registry refused.
      // Going on is right in both cases, because no kind has a case in both functions: a refused
      // "Path" finds none in Counting and stays null.
      if (Attribute* constructed = Constructed(props, row, category)) return constructed;
      return Counting(props, row, category);
  }
}

// Turns the compact table form into a real value and sets it on the definition. The switch has no
// default label, so a compiler that checks enum switches can point out a Form added without a
// case.
void GiveDefault(Attribute& attribute, const Default& value) {
  using Form = Default::Form;
  switch (value.form) {
    // Both forms leave the definition as its factory or constructor made it. Setting an empty
    // value here instead would replace the default that a preference definition brings with it.
    case Form::kNone:
    case Form::kPreference:
      return;
    case Form::kText:
      // The explicit std::string selects the overload that takes text, as opposed to the
      // ready-made values that the cases below pass.
      return attribute.SetDefault(std::string(value.text));
    case Form::kString:
      return attribute.SetDefault(StringValue::CreateFor(value.text));
    case Form::kInteger:
      // The cast restores the 32-bit integer that Integer() widened to double, so 24 for
      // "HTMLFileNameMaxLength" goes in as an integer and not as 24.0.
      return attribute.SetDefault(Value::ForInt(std::int32_t(value.number)));
    case Form::kReal:
      return attribute.SetDefault(Value::ForDouble(value.number));
    case Form::kTrue:
      return attribute.SetDefault(Value::ForBoolean(true));
    case Form::kFalse:
      return attribute.SetDefault(Value::ForBoolean(false));
    case Form::kNever:
      return attribute.SetDefault(Value::ForDate(std::int64_t(0)));
    case Form::kUnsigned:
      return attribute.SetDefault(Value::ForUnsigned(std::uint32_t(value.number)));
  }
}

// Creates one definition and then adjusts it only where the row departs from the usual. For
// "Checked" this means a basic boolean under "General", a default of false and Changes(0x201).
// "RuleDisabled" also defaults to false but gets CanInherit(false) and no call to Changes.
void AddRow(Props& props, const Row& row, Attribute* category) {
  // Only a registry that already held the name elsewhere gives none.
  Attribute* attribute = ThrowIfNil(Made(props, row, category), "built-in name already taken");
  // The reference is valid only because the null check comes first; every adjustment below relies
  // on it as well.
  GiveDefault(*attribute, row.value);
  if (row.hidden) attribute->VisibleInEditor(false);
  if (!row.inherits) attribute->CanInherit(false);
  if (row.facets != 0) attribute->Changes(row.facets);
}

}  // namespace

// Parents are made before their children: "System" first, then each category under it, then that
// category's rows. If AddRow throws, the definitions made so far stay in the registry, since
// nothing here takes them back.
void AttributeCatalogue::Build(Props& props) {
  Attribute* system = props.CreateBasicAttribute("System");
  for (const Category& entry : kCategories) {
    // A category is itself a basic definition, not editable and of text type. The pointer is
    // passed to each of its rows, and Made reads the category's name from it.
    Attribute* category = props.CreateBasicAttribute(entry.name, system, false, Value::kText);
    if (entry.hidden) category->VisibleInEditor(false);
    for (const Row& row : entry.rows) AddRow(props, row, category);
  }
  // Created last and without a parent, as a second root beside "System". No rows are added to it
  // here.
  props.CreateBasicAttribute("User");
}
