/*
 * Tests that a document saved through TovraWriter comes out byte for byte as expected and reads
 * back through TovraReader to the same content. Small string builders compose the XML source,
 * ReadDocument turns it into a live document, and Complete adds what such a text cannot carry. A
 * test then takes the stream form from Written() as the reference and compares it with a second
 * writing, a saved file or fixed fragments. Complete looks notes up by name, so it must be given a
 * document made from EveryKind. Later tests choose where the writer's runs start, through
 * StartRunsAt before Write, and check that the result does not depend on it.
 */
#include "document/TovraWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/FormatTest.h"
#include "document/NoteRangeWriter.h"
#include "document/TovraReader.h"
#include "document/TovraSections.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/files/SFile.h"
#include "model/content/CAppleScript.h"
#include "model/content/Content.h"
#include "model/content/ScriptingPolicy.h"
#include "model/links/LinkManager.h"
#include "model/attributes/Props.h"
#include "model/content/Picture.h"
#include "model/links/Link.h"
#include "model/notes/NodeID.h"
#include "model/values/Value.h"
#include "support/Contents.h"
#include "support/PictureBytes.h"

using picture_bytes::GIF;
using picture_bytes::PNG;
using testing::HasSubstr;
using testing::Not;

namespace format_test {
namespace {

// A document of the given notes, in the root "Desk", with the given sections
// before and after the notes.
std::string DocumentOf(const std::string& notes, const std::string& before = "",
                       const std::string& after = "") {
  // The root has Creator "a", while the numbered helpers below use "system", so a reference to the
  // root must name that creator, as the "web" link in EveryKind does.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" "
         ">\n" +
         before + "<item ID=\"1\" Creator=\"a\" >\n<attribute name=\"Name\" >Desk</attribute>\n" +
         notes + "</item>\n" + after + "</lorrimond>\n";
}

// The name and inside go in as raw XML, so callers escape markup themselves. No ID is given, so a
// test needing this note's number must ask the note that was read.
std::string Item(const std::string& name, const std::string& inside = "") {
  return "<item ><attribute name=\"Name\" >" + name + "</attribute>\n" + inside + "</item>\n";
}

// An item with an identity, for links and aliases to name.
std::string Numbered(int id, const std::string& name, const std::string& inside = "") {
  // Ids must be unique within one document. EveryKind uses 1 to 9, so notes added to it take
  // others, such as 50.
  return "<item ID=\"" + std::to_string(id) + "\" Creator=\"system\" ><attribute name=\"Name\" >" +
         name + "</attribute>\n" + inside + "</item>\n";
}

// An alias of the note numbered `original`, numbered `own` when not 0.
std::string AliasOf(int original, int own = 0) {
  // AliasOf(4) gives an item without an ID, while AliasOf(4, 9) adds ID 9 with Creator "system",
  // which lets a link start at the alias itself.
  const std::string id =
      own != 0 ? " ID=\"" + std::to_string(own) + "\" Creator=\"system\"" : std::string();
  return "<item" + id + " ><attribute name=\"Alias\" >" + std::to_string(original) +
         "</attribute></item>\n";
}

// Both ends are written with creator "system", so this can join numbered notes but not the root,
// whose creator is "a".
std::string LinkOf(const std::string& name, int source, int dest) {
  return "<link name=\"" + name + "\" sourceid=\"" + std::to_string(source) +
         "\" sourcecreator=\"system\" sstart=\"-1\" slen=\"0\" style=\"0\" destid=\"" +
         std::to_string(dest) + "\" destcreator=\"system\" />\n";
}

std::string Links(const std::string& links) { return "<links >\n" + links + "</links>\n"; }

// Definitions of values of every type, some with defaults to escape.
const char* const kDefinitions =
    "<attrib Name=\"Words\" parent=\"User\" editable=\"1\" type=\"0\" "
    "default=\"line one&#13;line two &quot;quoted&quot;\" >\n</attrib>\n"
    "<attrib Name=\"Cost\" parent=\"User\" editable=\"1\" type=\"2\" default=\"1.5\" >\n</attrib>\n"
    "<attrib Name=\"Done\" parent=\"User\" editable=\"1\" type=\"4\" >\n</attrib>\n"
    "<attrib Name=\"Due\" parent=\"User\" editable=\"1\" type=\"5\" >\n</attrib>\n"
    "<attrib Name=\"Shade\" parent=\"User\" editable=\"1\" type=\"1\" >\n</attrib>\n"
    "<attrib Name=\"Place\" parent=\"User\" editable=\"1\" type=\"100\" >\n</attrib>\n"
    "<attrib Name=\"Source\" parent=\"User\" editable=\"1\" type=\"3\" >\n</attrib>\n"
    "<attrib Name=\"Tags\" parent=\"User\" editable=\"1\" type=\"8\" >\n</attrib>\n"
    "<attrib Name=\"Count\" parent=\"User\" editable=\"1\" type=\"6\" default=\"0\" >\n</attrib>\n"
    "<attrib Name=\"Home\" parent=\"User\" editable=\"1\" type=\"9\" >\n</attrib>\n";

// A document holding every kind of value and note the format carries, with
// more notes in "Plans" and at the end of the root when given.
std::string EveryKind(const std::string& inPlans = "", const std::string& atEnd = "") {
  // Content of note 2, "Plans". The values are picked for their edges: a tab and a return given as
  // character references, a list entry quoted because it holds the separator, and 4000000000,
  // which is above the signed 32-bit limit of 2147483647. Task names its prototype, note 5, before
  // that note appears, so the reference has to be resolved after the reader has passed it. Task
  // also has a Cost of its own, 1e-7, against the prototype's 2.75.
  const std::string plans =
      "<attribute name=\"Words\" >tab&#9;here&#13;return &amp; &lt;angle&gt; 'quote' "
      "\xC3\xA9t\xC3\xA9</attribute>\n"
      "<attribute name=\"Cost\" >0.1</attribute>\n"
      "<attribute name=\"Done\" >true</attribute>\n"
      "<attribute name=\"Due\" >2024-03-10T09:30:00-05:00</attribute>\n"
      "<attribute name=\"Shade\" >#12ab34</attribute>\n"
      "<attribute name=\"Place\" >Rect[ -5 10 600 400]</attribute>\n"
      "<attribute name=\"Source\" >/tmp/notes/a b.txt</attribute>\n"
      "<attribute name=\"Tags\" >red;green;&quot;a;b&quot;</attribute>\n"
      "<attribute name=\"Count\" >4000000000</attribute>\n"
      "<attribute name=\"Home\" >https://example.org/?a=1&amp;b=2</attribute>\n"
      "<attribute name=\"Xpos\" >12.25</attribute>\n"
      "<attribute name=\"Ypos\" >-3.5</attribute>\n"
      "<text >First line&#13;Second line with a \xE2\x80\x94 dash</text>\n"
      "<strike >0 4 11 2 </strike>\n"
      "<styles >\n"
      "<tstyle font=\"DejaVu Sans\" start=\"0\" size=\"12\" height=\"15\" ascent=\"11\" />\n"
      "<tstyle font=\"DejaVu Sans\" bold=\"1\" underline=\"1\" start=\"6\" size=\"12\" "
      "height=\"15\" ascent=\"11\" color=\"#ff0000\" />\n"
      "</styles>\n"
      "<item ID=\"3\" Creator=\"system\" proto=\"Prototype note\" >"
      "<attribute name=\"Name\" >Task</attribute>\n"
      "<attribute name=\"Cost\" >1e-7</attribute>\n" +
      Numbered(4, "Subtask", "<text >x &lt; y</text>\n") + "</item>\n" +
      inPlans;
  // The root's children, in file order. Alias 9 points at note 4, which lies deeper, inside Plans
  // and Task. The optional atEnd notes come last, so a test can rely on them following all the
  // others.
  const std::string notes =
      Numbered(2, "Plans &lt;&amp; &quot;draft&quot;&gt;", plans) +
      Numbered(5, "Prototype note",
               "<attribute name=\"IsPrototype\" >true</attribute>\n"
               "<attribute name=\"Cost\" >2.75</attribute>\n") +
      "<agent ID=\"6\" Creator=\"system\" ><attribute name=\"Name\" >Agent of change</attribute>"
      "</agent>\n"
      "<adornment ID=\"7\" Creator=\"system\" ><attribute name=\"Name\" >Backdrop</attribute>"
      "</adornment>\n" +
      AliasOf(4, 9) +
      "<item ID=\"8\" Creator=\"system\" ><attribute name=\"Name\" >Rich</attribute>"
      "<text >rich</text><rtf >{\\rtf1 rich}</rtf></item>\n" +
      atEnd;
  // Sections placed ahead of the notes. The stamps refer to the Done and Cost definitions, and the
  // "supports" link type is used by the first link after the notes.
  const std::string before =
      std::string(kDefinitions) +
      "<colors >\n<color name=\"sky\" color=\"#3366cc\" />\n<color name=\"sand\" "
      "color=\"#ccbb99\" />\n</colors>\n"
      "<menu name=\"Value\" kind=\"stamps\" >\n<stamp name=\"Finish\" attribute=\"Done\" "
      ">$Done=true</stamp>\n<stamp name=\"Price\" attribute=\"Cost\" >$Cost=2</stamp>\n</menu>\n"
      "<linkTypes >\n<linkType name=\"supports\" label=\"backs up\" color=\"#00ff00\" "
      "colorString=\"green\" style=\"3\" />\n</linkTypes>\n";
  // The "web" link is spelled out because it ends at the root, with creator "a", and carries a
  // URL. The "prototype" link runs from note 5 to note 3, matching the proto attribute of Task,
  // and the unnamed link starts at alias 9 rather than at its original. The macro holds a line
  // break, which reads back as a return.
  const std::string after =
      Links("<link name=\"supports\" sourceid=\"2\" sourcecreator=\"system\" sstart=\"6\" "
            "slen=\"4\" style=\"5\" destid=\"4\" destcreator=\"system\" dstart=\"2\" dlen=\"1\" "
            "title=\"see &quot;there&quot;&#10;now\" class=\"strong\" target=\"_blank\" />\n"
            "<link name=\"web\" sourceid=\"4\" sourcecreator=\"system\" sstart=\"-1\" slen=\"0\" "
            "style=\"0\" destid=\"1\" destcreator=\"a\" URL=\"https://example.org/x?y=1&amp;z=2\" "
            "/>\n" +
            LinkOf("prototype", 5, 3) + LinkOf("", 9, 6)) +
      "<macros >\n<macro name=\"greet\" >Hello, ^1^\nand more</macro>\n</macros>\n";
  return DocumentOf(notes, before, after);
}

// What the format carries that a text cannot well give: pictures, a script,
// preferences with paths of this user's, and the open windows.
void Complete(ReadDocument& document, FakeWindows& windows, const std::filesystem::path& home) {
  // The note is looked up by its decoded name, not by the escaped form used in the source text.
  Node& plans = document.Note("Plans <& \"draft\">");
  plans.GetContent().AddPicture(10, SRect(0, 0, 1, 1), Picture(PNG()), false);
  // A run of 0xA5 bytes is not valid UTF-8, so the script checks that binary data survives a text
  // format. The round trip test counts the 300 bytes again.
  plans.GetScriptingPolicy()->SetScript(
      std::make_unique<CAppleScript>(Bytes(300, 0xA5), CAppleScript::kNoteMode));
  document.Note("Backdrop").ForPicture(Picture(GIF()));

  // The angle brackets make the preferences pass through escaping as well, not just the notes.
  document.preferences->creator = "writer <test>";
  // Paths the preferences write as they read them back.
  document.preferences->exportTemplatePath = "";
  document.preferences->exportTextTemplatePath = "";
  document.preferences->exportTemplate = SFile::At(home);
  document.preferences->exportTextTemplate = SFile::At(home);
  document.preferences->exportFolder = SFile::At(home);

  // The window refers to notes of this document by pointer, through note, expanded and collapsed,
  // so it is of use only while the document exists.
  SavedWindow map;
  map.note = &plans;
  map.kind = "map";
  map.frame = SRect(40, 60, 640, 460);
  map.x = -12;
  map.y = 30;
  map.scale = 2;
  map.checkbox = true;
  map.columns = "Name;Cost";
  map.split = 120;
  map.expanded.Add(&document.Note("Task"));
  map.collapsed.Add(&document.Note("Subtask"));
  // Sets just the note and the kind, so that a window with its other fields left at their defaults
  // is written too.
  SavedWindow outline;
  outline.note = &plans;
  outline.kind = "outline";
  windows.open = {map, outline};
  // The document holds a pointer to the caller's windows, which must therefore still exist at each
  // later writing.
  document.windows = &windows;
}

// The document's real sections, counting the checks after each read.
class CheckedSections : public TovraSections {
 public:
  using TovraSections::TovraSections;
  // Counts first and then hands on to the real check, so the reading behaves as it would with
  // plain TovraSections.
  void Check(Hypertext& model) override {
    ++checks;
    TovraSections::Check(model);
  }
  int checks = 0;
};

// Equal bytes alone would not be enough: something dropped by the very first read would be missing
// from both writings and they would still match. The checks after the comparison therefore look
// for values known from the source text.
TEST_F(FormatTest, ADocumentWritesReadsAndWritesAgainToTheSameBytes) {
  ReadDocument original(EveryKind(), Preferences());
  FakeWindows windows;
  Complete(original, windows, User().Home());
  const std::string first = original.Written();

  ReadDocument copy(Preferences());
  FakeWindows copyWindows;
  copy.windows = &copyWindows;
  // The counting sections work on the copy's model and are set on the reader after Attach, so they
  // are the last ones it is given before Parse.
  CheckedSections sections(copy.model);
  TovraReader reader(copy.model.Root(), nullptr, true);
  copy.Attach(reader);
  reader.SetSections(&sections);
  ASSERT_TRUE(reader.Parse(first));
  // Reading leaves the windows in restored, while writing takes them from open, as Complete fills
  // it. Without this step the second writing would lack the windows of the first.
  copyWindows.open = copyWindows.restored;
  EXPECT_EQ(copy.Written(), first);

  Node* task = copy.model.FindNodeNamed("Task");
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->GetPrototype(), copy.model.FindNodeNamed("Prototype note"));
  Node* plans = copy.model.FindNodeNamed("Plans <& \"draft\">");
  ASSERT_NE(plans, nullptr);
  // Character references and entities must come back as the characters themselves: &#9; as a tab,
  // &#13; as a return, &lt; as an angle bracket.
  EXPECT_EQ(plans->GetString("Words"), "tab\there\rreturn & <angle> 'quote' \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(plans->GetText(), "First line\rSecond line with a \xE2\x80\x94 dash");
  EXPECT_EQ(plans->GetContent().GetStyleCount(), 2);
  EXPECT_TRUE(plans->GetContent().GetStyle(1).Bold());
  EXPECT_EQ(plans->GetContent().GetPicture(0)->Data(), PNG());
  EXPECT_EQ(plans->GetScriptingPolicy()->GetScript()->size(), 300u);
  EXPECT_EQ(task->GetDouble("Cost"), 1e-7);
  // Walks the whole tree from the root. The count matters because the check inside the loop would
  // pass unnoticed if no alias had been read; the source holds one, number 9.
  int aliases = 0;
  for (Node* note = copy.model.Root(); note != nullptr; note = note->Next()) {
    if (note->IsAlias()) {
      ++aliases;
      EXPECT_EQ(note->GetOriginal(), copy.model.FindNodeNamed("Subtask"));
    }
  }
  EXPECT_EQ(aliases, 1);
  // The source text has a newline here, and the macro in the model holds a return in its place.
  EXPECT_EQ(copy.model.GetMacro("greet"), "Hello, ^1^\rand more");
  EXPECT_EQ(copy.preferences->creator, "writer <test>");
  EXPECT_TRUE(copy.model.InitializedPreferences());
  // One Parse must lead to one Check, neither skipped nor repeated.
  EXPECT_EQ(sections.checks, 1);
}

// The file a save makes holds exactly the bytes of the stream form, whether it
// is new or replaces a longer or a shorter file (whose size the save's room is
// reckoned from).
TEST_F(FormatTest, ASaveToAFileWritesTheStreamsBytesOverAnyOldFile) {
  ReadDocument document(EveryKind(), Preferences());
  FakeWindows windows;
  Complete(document, windows, User().Home());
  const std::string expected = document.Written();
  const std::filesystem::path path = User().Root() / "saved.lrd";
  // An empty string stands for no old file. The one three times as long would leave a tail of x
  // characters if the save did not cut the file to its new length.
  const std::string olds[] = {"", std::string(expected.size() * 3, 'x'), "short"};
  for (const std::string& old : olds) {
    // Removing a file that does not exist is no error, so the first pass needs no special case.
    std::filesystem::remove(path);
    // The stream is a temporary, closed at the end of this statement, so the old bytes are in the
    // file before the writer starts.
    if (!old.empty()) std::ofstream(path, std::ios::binary) << old;
    SFile file = SFile::At(path);
    TovraWriter(document.model, &document.sections, &windows).Write(file);
    EXPECT_EQ(Contents(path), expected) << old.size() << " bytes before";
  }
}

// Nothing chosen stays nothing chosen: the application's preference applies,
// and the user's home folder never enters the file.
TEST_F(FormatTest, UnchosenFoldersAndTemplatesStayUnchosenFromSaveToSave) {
  // Gives the application an export folder of its own, so that the fallback checked at the end has
  // something definite to return.
  Prefs::SetGlobalPrefs(TovraPrefs::Create(nullptr));
  Prefs::Get().exportFolder = SFile::At(User().Root() / "exports");
  ReadDocument original(DocumentOf(Item("Note")), Preferences());
  // An SFile made without a path is not valid, and that is how the preferences show that nothing
  // was chosen.
  original.preferences->exportFolder = SFile();
  original.preferences->exportTemplate = SFile();
  original.preferences->exportTextTemplate = SFile();
  const std::string first = original.Written();

  ReadDocument copy(Preferences());
  ASSERT_TRUE(copy.Read(first));
  const std::string second = copy.Written();
  EXPECT_EQ(second, first);
  EXPECT_THAT(second, Not(HasSubstr(User().Home().string())));
  // An unchosen entry is still written, as an element holding one space, for example <ExportFolder
  // > </ExportFolder>.
  for (const char* key : {"ExportFolder", "ExportTemplate", "ExportTextTemplate"}) {
    EXPECT_THAT(second, HasSubstr(std::string("<") + key + " > </" + key + ">")) << key;
  }
  // The field itself must stay unset, and the getter must supply the global folder. If reading
  // copied the fallback into the field, the document would from then on carry a folder nobody
  // chose for it.
  EXPECT_FALSE(copy.preferences->exportFolder.IsValid());
  EXPECT_EQ(copy.preferences->GetExportFolder(), Prefs::Get().exportFolder);
}

// The map is rebuilt before the preferences are written, so each file names the
// fonts of its own text, not those of the save before.
TEST_F(FormatTest, TheFontMapNamesTheFontsOfTheTextBeingSaved) {
  ReadDocument document(DocumentOf(Item("Styled", "<text >styled</text>\n")), Preferences());
  Node* note = &document.Note("Styled");
  // Gives the whole text one run in the given font and returns that font's number as the map
  // writes it. SetStyle replaces the earlier styles, so after the second call the first font is no
  // longer in use.
  auto styleWith = [note](const std::string& family) {
    StyleElement run;
    run.SetFont(SFont(family).FontNumber());
    run.SetSize(12);
    note->GetContent().SetStyle(std::vector<StyleElement>{run}, 1.0, PColor::Black());
    return std::to_string(run.Font());
  };
  // The closing tag follows directly after the one font line, so a font left over from the save
  // before would break the match.
  auto mapOf = [](const std::string& number, const std::string& family) {
    return "<Fontmap > 1\n " + number + " " + family + "\n</Fontmap>";
  };

  const std::string sans = styleWith("DejaVu Sans");
  EXPECT_THAT(document.Written(), HasSubstr(mapOf(sans, "DejaVu Sans")));
  const std::string serif = styleWith("DejaVu Serif");
  EXPECT_THAT(document.Written(), HasSubstr(mapOf(serif, "DejaVu Serif")));
}

// Compares literal fragments, spaces and line ends included, because a round trip would also pass
// if the reader and writer changed the layout together. The bell and 0x1F characters put into
// Words must vanish and leave the spaces around them, giving "bell and unit".
TEST_F(FormatTest, TheLayoutIsTheFormatsOwn) {
  ReadDocument document(
      DocumentOf(
          Item("Empty") +
              Item("Struck", "<text >a&lt;b &amp; \"c\" 'd'</text>\n<strike >0 4 </strike>\n"),
          kDefinitions),
      Preferences());
  Node* empty = &document.Note("Empty");
  Node* struck = &document.Note("Struck");
  // No file can give these characters.
  struck->Set("Words", "bell\x07 and\x1F unit");
  // The start is not 0 and the line height is negative, so both must be written as set rather than
  // as defaults.
  StyleElement run;
  run.SetFont(SFont("DejaVu Sans").FontNumber());
  run.SetStart(2);
  run.SetSize(12);
  run.SetLineHeight(-15);
  run.SetAscent(11);
  run.SetItalic(true);
  run.SetColor(PColor("#ff80a0"));
  struck->GetContent().SetStyle(std::vector<StyleElement>{run}, 1.0, PColor::Black());
  // A document without stamps still writes their menu.
  document.sections.ClearStamps();
  const std::string written = document.Written();

  // Searching backwards from position 0 can match only at the very start, so this checks the
  // beginning of the file without scanning the rest.
  EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" "
                          "revision=\"9\" savedBy=\"" LORRIMOND_VERSION "\" >\n",
                          0),
            0u);
  // The source gives this item no ID, so the number expected in the file is taken from the note.
  EXPECT_THAT(written, HasSubstr("<item ID=\"" + std::to_string(empty->GetID().GetID()) +
                                 "\" Creator=\"system\" >\n"));
  // The quotes and apostrophes stood bare in the source, yet they are written as entities even
  // inside text.
  EXPECT_THAT(written, HasSubstr("<text >a&lt;b &amp; &quot;c&quot; &apos;d&apos;</text>\n"));
  EXPECT_THAT(written, HasSubstr("<strike >0 4 </strike>\n"));
  // Flags that are off are written out as "0", although the styles in EveryKind are read without
  // them.
  EXPECT_THAT(written, HasSubstr("<styles >\n <tstyle font=\"DejaVu Sans\" bold=\"0\" italic=\"1\" "
                                 "underline=\"0\" start=\"2\" size=\"12\" height=\"-15\" "
                                 "ascent=\"11\" color=\"#ff80a0\"  />\n</styles>\n"));
  // Characters XML cannot carry are left out, so that the file always reads.
  EXPECT_THAT(written, HasSubstr("<attribute name=\"Words\" >bell and unit</attribute>\n"));
  // Sections with nothing in them are still written, as an opening and a closing tag. The last
  // fragment includes the document's end tag, which pins the windows as the final section.
  for (const char* section :
       {"<menu name=\"Value\" kind=\"stamps\" >\n</menu>\n", "<links >\n</links>\n",
        "<macros >\n</macros>\n", "<windows >\n</windows>\n</lorrimond>\n"}) {
    EXPECT_THAT(written, HasSubstr(section));
  }
}

namespace {
// The names of the note's values in the order the file holds them.
std::vector<std::string> WrittenNames(const std::string& written, const std::string& note) {
  // Names such as "Alpha" and "B" sort before "Name", so the scan cannot begin where the note is
  // found; it goes back to the start of the item. The end is the next text element, so the note
  // must have a text and no child notes before it, or names of other notes would be collected too.
  const std::size_t start = written.find("<attribute name=\"Name\" >" + note + "<");
  const std::size_t item = written.rfind("<item ", start);
  const std::size_t end = written.find("<text >", start);
  std::vector<std::string> names;
  const std::string tag = "<attribute name=\"";
  // Each step moves past the tag's fixed part to the name and reads up to the closing quote. When
  // no tag is left, find returns npos, which is not below end, and the loop stops.
  for (std::size_t at = written.find(tag, item); at < end; at = written.find(tag, at)) {
    at += tag.size();
    names.push_back(written.substr(at, written.find('"', at) - at));
  }
  return names;
}
}  // namespace

// Byte order of the names, whatever order the values were set in, and a renamed
// definition's value moves to its new name's place.
TEST_F(FormatTest, ValuesAreWrittenInTheByteOrderOfTheirNames) {
  std::string definitions;
  std::string values;
  // Deliberately unsorted, with names differing only in case, alpha and Alpha, and one that is the
  // beginning of another, alpha and alphabet.
  for (const char* name : {"beta", "Zed", "alpha", "Alpha", "B", "alphabet", "Zeal"}) {
    definitions +=
        "<attrib Name=\"" + std::string(name) + "\" parent=\"User\" editable=\"1\" >\n</attrib>\n";
    values += "<attribute name=\"" + std::string(name) + "\" >v " + name + "</attribute>\n";
  }
  ReadDocument document(DocumentOf(Item("Ordered", values + "<text >text</text>\n"), definitions),
                        Preferences());
  Node* note = &document.Note("Ordered");
  std::vector<std::string> names = WrittenNames(document.Written(), "Ordered");
  std::vector<std::string> sorted = names;
  // std::string compares characters as unsigned bytes, which is the order the file has to follow.
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names, sorted);
  // An empty or shortened list would also be sorted, so each name must be found exactly once.
  for (const char* name : {"Alpha", "B", "Zeal", "Zed", "alpha", "alphabet", "beta"}) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  // Z is 0x5A and a is 0x61, so Zed comes before alpha; an order that ignored case would put it
  // after.
  EXPECT_LT(std::find(names.begin(), names.end(), "Zed"),
            std::find(names.begin(), names.end(), "alpha"));

  document.model.RenameAttribute(document.model.GetAttribute("Zed"), "aardvark");
  names = WrittenNames(document.Written(), "Ordered");
  sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names, sorted);
  // The value must follow its definition: the old name is gone from the file, the new one appears
  // once, and the text set under the old name is still there.
  EXPECT_EQ(std::count(names.begin(), names.end(), "Zed"), 0);
  EXPECT_EQ(std::count(names.begin(), names.end(), "aardvark"), 1);
  EXPECT_EQ(note->GetString("aardvark"), "v Zed");
}

// A definition the reading document already has, without a default, is
// written with an empty one and must read back without one, whatever its type.
TEST_F(FormatTest, DefinitionsWithoutADefaultReadBackWithoutOne) {
  const std::pair<const char*, int> definitions[] = {
      {"Count", Value::kUnsigned}, {"Amount", Value::kNumber}, {"Due", Value::kDate},
      {"Shade", Value::kColor},    {"Flag", Value::kBoolean},  {"Phrase", Value::kText},
  };
  // Both documents get the same definitions from this, with the default cleared by an empty value.
  auto define = [&](ReadDocument& document) {
    for (const auto& [name, type] : definitions) {
      document.model.Attributes()->CreateBasicAttribute(name, "User", true, type)->SetDefault(
          OwnedValue());
    }
  };
  ReadDocument original(DocumentOf(""), Preferences());
  define(original);
  // A document read from a file names the built-in templates by their paths.
  original.preferences->exportTemplatePath = SFile::StandardHTMLTemplateFile("plain").UnixPath();
  original.preferences->exportTextTemplatePath =
      SFile::StandardTextTemplateFile("outline").UnixPath();
  const std::string first = original.Written();
  // Makes sure the definitions are in the file at all; otherwise the copy would keep its own
  // cleared defaults and the test would prove nothing.
  EXPECT_THAT(first, HasSubstr("<attrib Name=\"Count\" "));
  for (const auto& [name, type] : definitions) {
    EXPECT_EQ(original.model.GetAttribute(name)->GetDefaultValueAsXML(&original.model), "")
        << name;
  }
  ReadDocument copy(Preferences());
  // Must come before Read, so that the file's definitions meet ones the document already has.
  define(copy);
  ASSERT_TRUE(copy.Read(first));
  // An empty default taken as a value of its type, such as 0 for a number, would show up here as a
  // non-empty string.
  for (const auto& [name, type] : definitions) {
    EXPECT_EQ(copy.model.GetAttribute(name)->GetDefaultValueAsXML(&copy.model), "") << name;
  }
  EXPECT_EQ(copy.Written(), first);
}

// The alias is not hidden itself; it is left out because its original, note 2, is.
TEST_F(FormatTest, HiddenNotesAndAliasesOfHiddenNotesAreLeftOut) {
  ReadDocument document(
      DocumentOf(Item("Kept") + Numbered(2, "Gone", Item("Below gone")) + AliasOf(2)),
      Preferences());
  Node* root = document.model.Root();
  Node* gone = &document.Note("Gone");
  gone->Hide(true);
  const std::string written = document.Written();
  EXPECT_THAT(written, Not(HasSubstr("Gone")));
  EXPECT_THAT(written, Not(HasSubstr("<attribute name=\"Alias\"")));
  EXPECT_THAT(written, HasSubstr("Kept"));
  // After showing the note again the test also puts it back under the root, its parent in the
  // source. The test of runs uses DoHide, which leaves the note in the tree and needs no such
  // step.
  gone->Hide(false);
  root->AddSon(gone);
}

// First lies inside Parent and is also selected by itself, yet it must be copied once. Counting
// down the tree, Parent gets next, First next + 1, the alias next + 2 and Second next + 3; a
// second copy of First would shift these numbers.
TEST_F(FormatTest, TheClipboardFormRenumbersTheCopiedNotesAndTheirReferences) {
  ReadDocument document(
      DocumentOf(
          Numbered(2, "Outside") +
              Numbered(3, "Parent", Numbered(4, "First") + AliasOf(4) + Numbered(5, "Second")),
          "", Links(LinkOf("out", 4, 2) + LinkOf("in", 5, 4) + LinkOf("not copied", 2, 4))),
      Preferences());
  Node* outside = &document.Note("Outside");
  Node* parent = &document.Note("Parent");
  Node* first = &document.Note("First");

  // Read just before the copy, since a note created in between would take this number and throw
  // off all the expected ones.
  const std::uint64_t next = NodeID::NextFreeNumber();
  std::ostringstream clip;
  TovraWriter(document.model).ToClip(clip, NodeVector({first, parent}));
  const std::string text = clip.str();
  auto id = [](std::uint64_t n) { return "ID=\"" + std::to_string(n) + "\""; };
  EXPECT_THAT(text, HasSubstr("<item " + id(next) + " Creator=\"system\" >"));
  EXPECT_THAT(text, HasSubstr(id(next + 1)));
  EXPECT_THAT(text, HasSubstr(id(next + 2)));
  // The alias names its original by the new number, here that of First.
  EXPECT_THAT(text, HasSubstr("<attribute name=\"Alias\" >" + std::to_string(next + 1)));
  // Outside is not copied, so the link to it keeps the number it has in the document.
  EXPECT_THAT(text, HasSubstr("destid=\"" + std::to_string(outside->GetID().GetID()) + "\""));
  EXPECT_THAT(text, HasSubstr("sourceid=\"" + std::to_string(next + 3) + "\""));
  // This link starts at Outside, and a link is copied along with its source, not with its
  // destination.
  EXPECT_THAT(text, Not(HasSubstr("not copied")));
  // The space after the tag name matters: without it the pattern would also match the attribute
  // elements, which the clip does contain.
  EXPECT_THAT(text, Not(HasSubstr("<attrib ")));
  EXPECT_THAT(text, Not(HasSubstr("<preferences")));
}

TEST_F(FormatTest, PastedNotesGetFreshIdentitiesAndTheirLinksAndAliasesFollowThem) {
  ReadDocument document(
      DocumentOf(Numbered(2, "Outside") + Numbered(3, "Parent", Numbered(4, "Child") + AliasOf(4)) +
                     Item("Target"),
                 "", Links(LinkOf("out", 4, 2) + LinkOf("in", 3, 4))),
      Preferences());
  Node* outside = &document.Note("Outside");
  Node* parent = &document.Note("Parent");
  Node* child = &document.Note("Child");
  std::ostringstream clip;
  TovraWriter(document.model).ToClip(clip, parent);

  Node* target = &document.Note("Target");
  // Reads the clip into the same document it came from, under Target, while the original notes
  // still exist and hold their numbers.
  TovraReader reader(target, nullptr, false);
  ASSERT_TRUE(reader.Parse(clip.str()));
  NodeVector made;
  reader.GetNodeList(made);
  // The list holds the topmost pasted note alone; its child and the alias are reached through it.
  ASSERT_EQ(made.size(), 1u);
  Node* pasted = made.at(0);
  EXPECT_EQ(reader.FirstNode(), pasted);
  EXPECT_EQ(pasted->Father(), target);
  Node* pastedChild = pasted->Son();
  ASSERT_NE(pastedChild, nullptr);
  EXPECT_EQ(pastedChild->Name(), "Child");
  EXPECT_FALSE(pasted->GetID().Equal(parent->GetID()));
  EXPECT_FALSE(pastedChild->GetID().Equal(child->GetID()));
  // The fresh number must lead back to the pasted note, so the model has to know it under its new
  // identity.
  EXPECT_EQ(document.model.FindNode(pastedChild->GetID().GetID()), pastedChild);

  // The link out of the copied group still ends at the original Outside, whereas the link within
  // the group must end at the pasted child and not at Child.
  LinkBundle fromChild = document.model.Links()->ListLinksFrom(pastedChild, false);
  ASSERT_EQ(fromChild.size(), 1u);
  EXPECT_EQ((*fromChild.begin())->DestNode(), outside);
  LinkBundle fromPasted = document.model.Links()->ListLinksFrom(pasted, false);
  ASSERT_EQ(fromPasted.size(), 1u);
  EXPECT_EQ((*fromPasted.begin())->DestNode(), pastedChild);
  // The alias follows Child in the source, so it is the next sibling here, and its original must
  // be the pasted child.
  Node* alias = pastedChild->Brother();
  ASSERT_NE(alias, nullptr);
  EXPECT_TRUE(alias->IsAlias());
  EXPECT_EQ(alias->GetOriginal(), pastedChild);
}

// A save built in runs on several threads writes the bytes of one run wherever
// the runs start: inside deep nesting, beside a hidden note kept in the tree
// and an alias left out with it, around prototypes, agents, adornments and
// notes with styled text, pictures and scripts.
TEST_F(FormatTest, ASaveBuiltInRunsWritesTheBytesOfOneRunWhereverTheRunsStart) {
  std::string deep = "<text >deepest &lt;text&gt;</text>\n";
  // Builds from the inside out: the text is wrapped in "Depth 6" first and "Depth 1" ends up
  // outermost, so runs can start at six levels below the root.
  for (int depth = 6; depth >= 1; --depth) deep = Item("Depth " + std::to_string(depth), deep);
  ReadDocument document(
      EveryKind(Numbered(50, "Hidden", Item("Below hidden")) + AliasOf(50), deep + Item("Last")),
      Preferences());
  FakeWindows windows;
  Complete(document, windows, User().Home());
  Node* root = document.model.Root();
  Node* hidden = &document.Note("Hidden");
  // Done before the reference is written, so the expected bytes leave out the hidden note just as
  // the runs must.
  hidden->DoHide(true);
  const std::string expected = document.Written();
  // Run starts are places in this outline, so its size bounds the splits tried below. The check on
  // the size keeps the loops from passing with hardly any places to try.
  const std::size_t notes = NoteRangeWriter::Outline(root, true).Size();
  ASSERT_GT(notes, 15u);

  // Every place alone, every run of one or two notes between two others, and
  // a run for each note.
  std::vector<std::vector<std::size_t>> splits;
  std::vector<std::size_t> everywhere;
  // Place 0 is not tried, because the first run begins there in any case.
  for (std::size_t first = 1; first < notes; ++first) {
    everywhere.push_back(first);
    splits.push_back({first});
    // With first at 5 this adds {5, 6} and {5, 7}, giving middle runs of one and two notes. At the
    // last place there is no second start left, and the single split stands alone.
    for (std::size_t second = first + 1; second < std::min(notes, first + 3); ++second) {
      splits.push_back({first, second});
    }
  }
  splits.push_back(everywhere);
  const std::filesystem::path path = User().Root() / "runs.lrd";
  for (const std::vector<std::size_t>& starts : splits) {
    SFile file = SFile::At(path);
    TovraWriter writer(document.model, &document.sections, &windows);
    // The starts must be set before Write, which builds the runs from them.
    writer.StartRunsAt(starts);
    writer.Write(file);
    // Names the split in the failure message, since otherwise nothing would tell which of the many
    // went wrong.
    std::string places;
    for (const std::size_t place : starts) places += std::to_string(place) + ' ';
    ASSERT_EQ(Contents(path), expected) << "runs starting at " << places;
  }
  hidden->DoHide(false);
}

// A document large enough for the writer to build it on several threads of
// its own choosing is saved with the bytes of the stream form.
TEST_F(FormatTest, ALargeDocumentIsSavedWithTheBytesOfTheStreamForm) {
  std::string groups;
  // Adds 60 groups of 50 items, 3060 notes in all, on top of those of EveryKind.
  for (int group = 0; group < 60; ++group) {
    std::string items;
    for (int item = 0; item < 50; ++item) {
      items +=
          Item("Item " + std::to_string(item), "<attribute name=\"Cost\" >" + std::to_string(item) +
                                                   ".5</attribute>\n<text >text of item " +
                                                   std::to_string(item) + " &amp; more</text>\n");
    }
    groups += Item("Group " + std::to_string(group), items);
  }
  ReadDocument document(EveryKind("", groups), Preferences());
  FakeWindows windows;
  Complete(document, windows, User().Home());
  const std::string expected = document.Written();
  const std::filesystem::path path = User().Root() / "large.lrd";
  SFile file = SFile::At(path);
  // No starts are given here, so the division into runs is left to the writer.
  TovraWriter(document.model, &document.sections, &windows).Write(file);
  EXPECT_EQ(Contents(path), expected);
}

// A failure while any run is built, on the saving thread or another, fails the
// save and leaves the old file as it was, with no new file beside it.
TEST_F(FormatTest, AFailureInAnyRunFailsTheSaveAndKeepsTheOldFile) {
  ReadDocument document(
      EveryKind("", Item("Broken", "<text >its runs are gone</text>\n") + Item("After")),
      Preferences());
  FakeWindows windows;
  Complete(document, windows, User().Home());
  Node* root = document.model.Root();
  Node* broken = &document.Note("Broken");
  const NoteRangeWriter::Outline outline(root, true);
  // Finds the place of Broken in the outline the runs are counted by. The loop has no bound of its
  // own and relies on the note being there.
  std::size_t place = 0;
  while (outline.At(place) != broken) ++place;
  // Without its content the note cannot be written, and the run that holds it fails. The places
  // before and after it stay intact, so each case below decides which run meets the failure.
  broken->GetContent().Dispose();

  // A folder of its own, so that the listing below shows nothing but what the saves leave behind.
  const std::filesystem::path folder = User().Root() / "failing";
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "kept.lrd";
  std::ofstream(path, std::ios::binary) << "the old file";
  // With Broken at place p, a start at p + 1 leaves it in the first run, which the saving thread
  // builds. Starting at p puts it in the second run, starts at p and p + 1 isolate it in a run
  // between others, and p - 1 places it inside the last run, after one intact note.
  const struct {
    const char* where;
    std::vector<std::size_t> starts;
  } cases[] = {
      {"the saving thread's run", {place + 1}},
      {"the only later run", {place}},
      {"a middle run", {1, place, place + 1}},
      {"the last of several runs", {1, 2, place - 1}},
  };
  for (const auto& c : cases) {
    SFile file = SFile::At(path);
    TovraWriter writer(document.model, &document.sections, &windows);
    writer.StartRunsAt(c.starts);
    EXPECT_THROW(writer.Write(file), Failure) << c.where;
    // The cases share one path, so each also depends on the file having been kept by the case
    // before.
    EXPECT_EQ(Contents(path), "the old file") << c.where;
    // A partly written file left next to the old one would appear in this list.
    EXPECT_EQ(Names(folder), std::vector<std::string>{"kept.lrd"}) << c.where;
  }
}

}  // namespace
}  // namespace format_test
