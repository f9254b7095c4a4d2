#include "document/TovraWriter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/FormatDocument.h"
#include "document/NoteRangeWriter.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/files/SFile.h"
#include "model/content/CAppleScript.h"
#include "model/content/Content.h"
#include "model/content/ScriptingPolicy.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/NodeID.h"
#include "support/Contents.h"
#include "support/PictureBytes.h"

using picture_bytes::GIF;
using picture_bytes::PNG;
using testing::HasSubstr;
using testing::Not;

namespace format_test {
namespace {

Node* Add(Node* parent, const std::string& name) {
  Node* note = CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, false);
  note->SetName(name);
  return note;
}

Link* Connect(Hypertext& model, Node* from, Node* to, const std::string& type) {
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.name = type;
  return model.Links()->Add(model.CreateLink(record));
}

// A document holding every kind of value and note the format carries.
void Fill(Document& document, const std::filesystem::path& home) {
  Hypertext& model = *document.model;
  Node* root = model.Root();
  Node* plans = Add(root, "Plans <& \"draft\">");
  plans->Set("Words", "tab\there\rreturn & <angle> 'quote' \xC3\xA9t\xC3\xA9");
  plans->Set("Cost", "0.1");
  plans->Set("Done", "true");
  plans->Set("Due", "2024-03-10T09:30:00-05:00");
  plans->Set("Shade", "#12ab34");
  plans->Set("Place", "Rect[ -5 10 600 400]");
  plans->Set("Source", "/tmp/notes/a b.txt");
  plans->Set("Tags", "red;green;\"a;b\"");
  plans->Set("Count", "4000000000");
  plans->Set("Home", "https://example.org/?a=1&b=2");
  plans->SetPosition(12.25, -3.5);
  plans->SetText("First line\rSecond line with a \xE2\x80\x94 dash");
  StyleElement plain;
  plain.SetFont(SFont("DejaVu Sans").FontNumber());
  plain.SetSize(12);
  plain.SetLineHeight(15);
  plain.SetAscent(11);
  StyleElement bold = plain;
  bold.SetStart(6);
  bold.SetBold(true);
  bold.SetUnderline(true);
  bold.SetColor(PColor("#ff0000"));
  plans->GetContent().SetStyle(std::vector<StyleElement>{plain, bold}, 1.0, PColor::Black());
  plans->GetContent().AddPicture(10, SRect(0, 0, 1, 1), Picture(PNG()), false);
  plans->SetStrike({TextSpan(0, 4), TextSpan(11, 2)});
  plans->GetScriptingPolicy()->SetScript(
      std::make_unique<CAppleScript>(Bytes(300, 0xA5), CAppleScript::kNoteMode));

  Node* task = Add(plans, "Task");
  Node* subtask = Add(task, "Subtask");
  subtask->SetText("x < y");
  Node* prototype = Add(root, "Prototype note");
  prototype->Set("IsPrototype", "true");
  prototype->Set("Cost", "2.75");
  task->SetPrototype(prototype, false);
  task->Set("Cost", "1e-7");

  Node* agent = NoteKinds::Current().MakeAgent(root, prototype);
  agent->SetName("Agent of change");
  Node* adornment = NoteKinds::Current().MakeAdornment(root, agent);
  adornment->SetName("Backdrop");
  adornment->ForPicture(Picture(GIF()));
  Node* alias = NoteKinds::Current().MakeAlias(subtask);
  Node* rtf = Add(root, "Rich");
  rtf->SetText("rich");
  rtf->SetRTF("{\\rtf1 rich}");

  Link* text = Connect(model, plans, subtask, "supports");
  text->BeTextLink(6, 4, 2, 1);
  text->SetStyle(LinkStyle(5));
  text->SetTitle("see \"there\"\nnow");
  text->SetCSSClass("strong");
  text->SetTarget("_blank");
  Link* web = Connect(model, subtask, root, "web");
  web->SetURL("https://example.org/x?y=1&z=2");
  Connect(model, alias, agent, "");

  model.SetMacro("greet", "Hello, ^1^\rand more");
  document.sections.colors = {{"sky", PColor("#3366cc")}, {"sand", PColor("#ccbb99")}};
  document.sections.stamps = {{"Finish", "Done", "$Done=true"}, {"Price", "Cost", "$Cost=2"}};
  DocumentSections::LinkTypeEntry type;
  type.name = "supports";
  type.label = "backs up";
  type.color = PColor("#00ff00");
  type.colorString = "green";
  type.style = 3;
  document.sections.linkTypes[type.name] = type;
  document.prefs->creator = "writer <test>";
  // Paths the preferences write as they read them back.
  document.prefs->exportTemplatePath = "";
  document.prefs->exportTextTemplatePath = "";
  document.prefs->exportTemplate = SFile::At(home);
  document.prefs->exportTextTemplate = SFile::At(home);
  document.prefs->exportFolder = SFile::At(home);

  SavedWindow map;
  map.note = plans;
  map.kind = "map";
  map.frame = SRect(40, 60, 640, 460);
  map.x = -12;
  map.y = 30;
  map.scale = 2;
  map.checkbox = true;
  map.columns = "Name;Cost";
  map.split = 120;
  map.expanded.Add(task);
  map.collapsed.Add(subtask);
  SavedWindow outline;
  outline.note = plans;
  outline.kind = "outline";
  document.windows.open = {map, outline};
}

TEST_F(FormatTest, ADocumentWritesReadsAndWritesAgainToTheSameBytes) {
  Document original;
  Fill(original, User().Home());
  const std::string first = original.Written();

  Document copy;
  copy.sections.colors.clear();
  ASSERT_TRUE(copy.Read(first));
  copy.windows.open = copy.windows.restored;
  EXPECT_EQ(copy.Written(), first);

  Node* task = copy.Named("Task");
  ASSERT_NE(task, nullptr);
  EXPECT_EQ(task->GetPrototype(), copy.Named("Prototype note"));
  Node* plans = copy.Named("Plans <& \"draft\">");
  ASSERT_NE(plans, nullptr);
  EXPECT_EQ(plans->GetString("Words"), "tab\there\rreturn & <angle> 'quote' \xC3\xA9t\xC3\xA9");
  EXPECT_EQ(plans->GetText(), "First line\rSecond line with a \xE2\x80\x94 dash");
  EXPECT_EQ(plans->GetContent().GetStyleCount(), 2);
  EXPECT_TRUE(plans->GetContent().GetStyle(1).Bold());
  EXPECT_EQ(plans->GetContent().GetPicture(0)->Data(), PNG());
  EXPECT_EQ(plans->GetScriptingPolicy()->GetScript()->size(), 300u);
  EXPECT_EQ(task->GetDouble("Cost"), 1e-7);
  int aliases = 0;
  for (Node* note = copy.model->Root(); note != nullptr; note = note->Next()) {
    if (note->IsAlias()) {
      ++aliases;
      EXPECT_EQ(note->GetOriginal(), copy.Named("Subtask"));
    }
  }
  EXPECT_EQ(aliases, 1);
  EXPECT_EQ(copy.model->GetMacro("greet"), "Hello, ^1^\rand more");
  EXPECT_EQ(copy.prefs->creator, "writer <test>");
  EXPECT_TRUE(copy.model->InitializedPreferences());
  EXPECT_EQ(copy.sections.checks, 1);
}

// The file a save makes holds exactly the bytes of the stream form, whether it
// is new or replaces a longer or a shorter file (whose size the save's room is
// reckoned from).
TEST_F(FormatTest, ASaveToAFileWritesTheStreamsBytesOverAnyOldFile) {
  Document document;
  Fill(document, User().Home());
  const std::string expected = document.Written();
  const std::filesystem::path path = User().Root() / "saved.lrd";
  const std::string olds[] = {"", std::string(expected.size() * 3, 'x'), "short"};
  for (const std::string& old : olds) {
    std::filesystem::remove(path);
    if (!old.empty()) std::ofstream(path, std::ios::binary) << old;
    SFile file = SFile::At(path);
    TovraWriter(*document.model, &document.sections, &document.windows).Write(file);
    EXPECT_EQ(Contents(path), expected) << old.size() << " bytes before";
  }
}

// Nothing chosen stays nothing chosen: the application's preference applies,
// and the user's home folder never enters the file.
TEST_F(FormatTest, UnchosenFoldersAndTemplatesStayUnchosenFromSaveToSave) {
  Prefs::SetGlobalPrefs(TovraPrefs::Create(nullptr));
  Prefs::Get().exportFolder = SFile::At(User().Root() / "exports");
  Document original;
  Add(original, "Note");
  original.prefs->exportFolder = SFile();
  original.prefs->exportTemplate = SFile();
  original.prefs->exportTextTemplate = SFile();
  const std::string first = original.Written();

  Document copy;
  ASSERT_TRUE(copy.Read(first));
  const std::string second = copy.Written();
  EXPECT_EQ(second, first);
  EXPECT_THAT(second, Not(HasSubstr(User().Home().string())));
  for (const char* key : {"ExportFolder", "ExportTemplate", "ExportTextTemplate"}) {
    EXPECT_THAT(second, HasSubstr(std::string("<") + key + " > </" + key + ">")) << key;
  }
  EXPECT_FALSE(copy.prefs->exportFolder.IsValid());
  EXPECT_EQ(copy.prefs->GetExportFolder(), Prefs::Get().exportFolder);
}

// The map is rebuilt before the preferences are written, so each file names the
// fonts of its own text, not those of the save before.
TEST_F(FormatTest, TheFontMapNamesTheFontsOfTheTextBeingSaved) {
  Document document;
  Node* note = Add(document, "Styled");
  note->SetText("styled");
  auto styleWith = [note](const std::string& family) {
    StyleElement run;
    run.SetFont(SFont(family).FontNumber());
    run.SetSize(12);
    note->GetContent().SetStyle(std::vector<StyleElement>{run}, 1.0, PColor::Black());
    return std::to_string(run.Font());
  };
  auto mapOf = [](const std::string& number, const std::string& family) {
    return "<Fontmap > 1\n " + number + " " + family + "\n</Fontmap>";
  };

  const std::string sans = styleWith("DejaVu Sans");
  EXPECT_THAT(document.Written(), HasSubstr(mapOf(sans, "DejaVu Sans")));
  const std::string serif = styleWith("DejaVu Serif");
  EXPECT_THAT(document.Written(), HasSubstr(mapOf(serif, "DejaVu Serif")));
}

TEST_F(FormatTest, TheLayoutIsTheFormatsOwn) {
  Document document;
  Node* empty = Add(document.model->Root(), "Empty");
  Node* struck = Add(document.model->Root(), "Struck");
  struck->SetText("a<b & \"c\" 'd'");
  struck->SetStrike({TextSpan(0, 4)});
  struck->Set("Words", "bell\x07 and\x1F unit");
  StyleElement run;
  run.SetFont(SFont("DejaVu Sans").FontNumber());
  run.SetStart(2);
  run.SetSize(12);
  run.SetLineHeight(-15);
  run.SetAscent(11);
  run.SetItalic(true);
  run.SetColor(PColor("#ff80a0"));
  struck->GetContent().SetStyle(std::vector<StyleElement>{run}, 1.0, PColor::Black());
  const std::string written = document.Written();

  EXPECT_EQ(written.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" "
                          "revision=\"9\" savedBy=\"" LORRIMOND_VERSION "\" >\n",
                          0),
            0u);
  EXPECT_THAT(written, HasSubstr("<item ID=\"" + std::to_string(empty->GetID().GetID()) +
                                 "\" Creator=\"system\" >\n"));
  EXPECT_THAT(written, HasSubstr("<text >a&lt;b &amp; &quot;c&quot; &apos;d&apos;</text>\n"));
  EXPECT_THAT(written, HasSubstr("<strike >0 4 </strike>\n"));
  EXPECT_THAT(written, HasSubstr("<styles >\n <tstyle font=\"DejaVu Sans\" bold=\"0\" italic=\"1\" "
                                 "underline=\"0\" start=\"2\" size=\"12\" height=\"-15\" "
                                 "ascent=\"11\" color=\"#ff80a0\"  />\n</styles>\n"));
  // Characters XML cannot carry are left out, so that the file always reads.
  EXPECT_THAT(written, HasSubstr("<attribute name=\"Words\" >bell and unit</attribute>\n"));
  for (const char* section :
       {"<menu name=\"Value\" kind=\"stamps\" >\n</menu>\n", "<links >\n</links>\n",
        "<macros >\n</macros>\n", "<windows >\n</windows>\n</lorrimond>\n"}) {
    EXPECT_THAT(written, HasSubstr(section));
  }
}

namespace {
// The names of the note's values in the order the file holds them.
std::vector<std::string> WrittenNames(const std::string& written, const std::string& note) {
  const std::size_t start = written.find("<attribute name=\"Name\">" + note + "<");
  const std::size_t item = written.rfind("<item ", start);
  const std::size_t end = written.find("<text>", start);
  std::vector<std::string> names;
  const std::string tag = "<attribute name=\"";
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
  Document document;
  Node* note = Add(document.model->Root(), "Ordered");
  for (const char* name : {"beta", "Zed", "alpha", "Alpha", "B", "alphabet", "Zeal"}) {
    document.model->Attributes()->CreateBasicAttribute(name, "User", true, Value::kText);
    note->Set(name, std::string("v ") + name);
  }
  note->SetText("text");
  std::vector<std::string> names = WrittenNames(document.Written(), "Ordered");
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names, sorted);
  for (const char* name : {"Alpha", "B", "Zeal", "Zed", "alpha", "alphabet", "beta"}) {
    EXPECT_EQ(std::count(names.begin(), names.end(), name), 1) << name;
  }
  EXPECT_LT(std::find(names.begin(), names.end(), "Zed"),
            std::find(names.begin(), names.end(), "alpha"));

  document.model->RenameAttribute(document.model->GetAttribute("Zed"), "aardvark");
  names = WrittenNames(document.Written(), "Ordered");
  sorted = names;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(names, sorted);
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
  auto define = [&](Document& document) {
    for (const auto& [name, type] : definitions) {
      document.model->Attributes()->CreateBasicAttribute(name, "User", true, type)->SetDefault(
          OwnedValue());
    }
  };
  Document original;
  define(original);
  // A document read from a file names the built-in templates by their paths.
  original.prefs->exportTemplatePath = SFile::StandardHTMLTemplateFile("plain").UnixPath();
  original.prefs->exportTextTemplatePath = SFile::StandardTextTemplateFile("outline").UnixPath();
  const std::string first = original.Written();
  EXPECT_THAT(first, HasSubstr("<attrib Name=\"Count\" "));
  for (const auto& [name, type] : definitions) {
    EXPECT_EQ(original.model->GetAttribute(name)->GetDefaultValueAsXML(original.model.get()), "")
        << name;
  }
  Document copy;
  define(copy);
  ASSERT_TRUE(copy.Read(first));
  for (const auto& [name, type] : definitions) {
    EXPECT_EQ(copy.model->GetAttribute(name)->GetDefaultValueAsXML(copy.model.get()), "") << name;
  }
  EXPECT_EQ(copy.Written(), first);
}

TEST_F(FormatTest, HiddenNotesAndAliasesOfHiddenNotesAreLeftOut) {
  Document document;
  Node* root = document.model->Root();
  Node* kept = Add(root, "Kept");
  Node* gone = Add(root, "Gone");
  Add(gone, "Below gone");
  NoteKinds::Current().MakeAlias(gone);
  gone->Hide(true);
  const std::string written = document.Written();
  EXPECT_THAT(written, Not(HasSubstr("Gone")));
  EXPECT_THAT(written, Not(HasSubstr("<attribute name=\"Alias\"")));
  EXPECT_THAT(written, HasSubstr("Kept"));
  (void)kept;
  gone->Hide(false);
  root->AddSon(gone);
}

TEST_F(FormatTest, TheClipboardFormRenumbersTheCopiedNotesAndTheirReferences) {
  Document document;
  Node* root = document.model->Root();
  Node* outside = Add(root, "Outside");
  Node* parent = Add(root, "Parent");
  Node* first = Add(parent, "First");
  Node* second = Add(parent, "Second");
  Connect(*document.model, first, outside, "out");
  Connect(*document.model, second, first, "in");
  Connect(*document.model, outside, first, "not copied");
  NoteKinds::Current().MakeAlias(first);

  const std::uint64_t next = NodeID::NextFreeNumber();
  std::ostringstream clip;
  TovraWriter(*document.model).ToClip(clip, NodeVector({first, parent}));
  const std::string text = clip.str();
  auto id = [](std::uint64_t n) { return "ID=\"" + std::to_string(n) + "\""; };
  EXPECT_THAT(text, HasSubstr("<item " + id(next) + " Creator=\"system\" >"));
  EXPECT_THAT(text, HasSubstr(id(next + 1)));
  EXPECT_THAT(text, HasSubstr(id(next + 2)));
  EXPECT_THAT(text, HasSubstr("<attribute name=\"Alias\" >" + std::to_string(next + 1)));
  EXPECT_THAT(text, HasSubstr("destid=\"" + std::to_string(outside->GetID().GetID()) + "\""));
  EXPECT_THAT(text, HasSubstr("sourceid=\"" + std::to_string(next + 3) + "\""));
  EXPECT_THAT(text, Not(HasSubstr("not copied")));
  EXPECT_THAT(text, Not(HasSubstr("<attrib ")));
  EXPECT_THAT(text, Not(HasSubstr("<preferences")));
}

TEST_F(FormatTest, PastedNotesGetFreshIdentitiesAndTheirLinksAndAliasesFollowThem) {
  Document document;
  Node* root = document.model->Root();
  Node* outside = Add(root, "Outside");
  Node* parent = Add(root, "Parent");
  Node* child = Add(parent, "Child");
  Connect(*document.model, child, outside, "out");
  Connect(*document.model, parent, child, "in");
  NoteKinds::Current().MakeAlias(child);
  std::ostringstream clip;
  TovraWriter(*document.model).ToClip(clip, parent);

  Node* target = Add(root, "Target");
  TovraReader reader(target, nullptr, false);
  ASSERT_TRUE(reader.Parse(clip.str()));
  NodeVector made;
  reader.GetNodeList(made);
  ASSERT_EQ(made.size(), 1u);
  Node* pasted = made.at(0);
  EXPECT_EQ(reader.FirstNode(), pasted);
  EXPECT_EQ(pasted->Father(), target);
  Node* pastedChild = pasted->Son();
  ASSERT_NE(pastedChild, nullptr);
  EXPECT_EQ(pastedChild->Name(), "Child");
  EXPECT_FALSE(pasted->GetID().Equal(parent->GetID()));
  EXPECT_FALSE(pastedChild->GetID().Equal(child->GetID()));
  EXPECT_EQ(document.model->FindNode(pastedChild->GetID().GetID()), pastedChild);

  LinkBundle fromChild = document.model->Links()->ListLinksFrom(pastedChild, false);
  ASSERT_EQ(fromChild.size(), 1u);
  EXPECT_EQ((*fromChild.begin())->DestNode(), outside);
  LinkBundle fromPasted = document.model->Links()->ListLinksFrom(pasted, false);
  ASSERT_EQ(fromPasted.size(), 1u);
  EXPECT_EQ((*fromPasted.begin())->DestNode(), pastedChild);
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
  Document document;
  Fill(document, User().Home());
  Node* root = document.model->Root();
  Node* deep = root;
  for (int depth = 1; depth <= 6; ++depth) deep = Add(deep, "Depth " + std::to_string(depth));
  deep->SetText("deepest <text>");
  Node* hidden = Add(root->Son(), "Hidden");
  Add(hidden, "Below hidden");
  NoteKinds::Current().MakeAlias(hidden);
  hidden->DoHide(true);
  Add(root, "Last");
  const std::string expected = document.Written();
  const std::size_t notes = NoteRangeWriter::Outline(root, true).Size();
  ASSERT_GT(notes, 15u);

  // Every place alone, every run of one or two notes between two others, and
  // a run for each note.
  std::vector<std::vector<std::size_t>> splits;
  std::vector<std::size_t> everywhere;
  for (std::size_t first = 1; first < notes; ++first) {
    everywhere.push_back(first);
    splits.push_back({first});
    for (std::size_t second = first + 1; second < std::min(notes, first + 3); ++second) {
      splits.push_back({first, second});
    }
  }
  splits.push_back(everywhere);
  const std::filesystem::path path = User().Root() / "runs.lrd";
  for (const std::vector<std::size_t>& starts : splits) {
    SFile file = SFile::At(path);
    TovraWriter writer(*document.model, &document.sections, &document.windows);
    writer.StartRunsAt(starts);
    writer.Write(file);
    std::string places;
    for (const std::size_t place : starts) places += std::to_string(place) + ' ';
    ASSERT_EQ(Contents(path), expected) << "runs starting at " << places;
  }
  hidden->DoHide(false);
}

// A document large enough for the writer to build it on several threads of
// its own choosing is saved with the bytes of the stream form.
TEST_F(FormatTest, ALargeDocumentIsSavedWithTheBytesOfTheStreamForm) {
  Document document;
  Fill(document, User().Home());
  Node* root = document.model->Root();
  for (int group = 0; group < 60; ++group) {
    Node* folder = Add(root, "Group " + std::to_string(group));
    for (int item = 0; item < 50; ++item) {
      Node* note = Add(folder, "Item " + std::to_string(item));
      note->SetText("text of item " + std::to_string(item) + " & more");
      note->Set("Cost", std::to_string(item) + ".5");
    }
  }
  const std::string expected = document.Written();
  const std::filesystem::path path = User().Root() / "large.lrd";
  SFile file = SFile::At(path);
  TovraWriter(*document.model, &document.sections, &document.windows).Write(file);
  EXPECT_EQ(Contents(path), expected);
}

// A failure while any run is built, on the saving thread or another, fails the
// save and leaves the old file as it was, with no new file beside it.
TEST_F(FormatTest, AFailureInAnyRunFailsTheSaveAndKeepsTheOldFile) {
  Document document;
  Fill(document, User().Home());
  Node* root = document.model->Root();
  Node* broken = Add(root, "Broken");
  broken->SetText("its runs are gone");
  Add(root, "After");
  const NoteRangeWriter::Outline outline(root, true);
  std::size_t place = 0;
  while (outline.At(place) != broken) ++place;
  broken->GetContent().Dispose();

  const std::filesystem::path folder = User().Root() / "failing";
  std::filesystem::create_directories(folder);
  const std::filesystem::path path = folder / "kept.lrd";
  std::ofstream(path, std::ios::binary) << "the old file";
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
    TovraWriter writer(*document.model, &document.sections, &document.windows);
    writer.StartRunsAt(c.starts);
    EXPECT_THROW(writer.Write(file), Failure) << c.where;
    EXPECT_EQ(Contents(path), "the old file") << c.where;
    EXPECT_EQ(Names(folder), std::vector<std::string>{"kept.lrd"}) << c.where;
  }
}

}  // namespace
}  // namespace format_test
