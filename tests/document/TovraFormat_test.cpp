/*
 * Checks that a notes document keeps its content through saving and opening. Fill builds a model
 * holding many kinds of content, the fixture saves it to one path in a temporary home and reads it
 * back into a second document, and Written turns either model into text, so two documents count as
 * equal when their texts match. Further tests look at the reopened objects themselves, at a clip
 * read back into the same model, at repeated ids, and at failed opens and saves. The fixture must
 * be constructed first, because it installs the format and the progress display the documents use.
 */
#include "document/TovraFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/NoteKinds.h"
#include "document/ProgressPlacard.h"
#include "document/TovraReader.h"
#include "document/TovraSections.h"
#include "document/TovraWriter.h"
#include "foundation/drawing/SFont.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "model/adornments/Adornment.h"
#include "model/agents/Agent.h"
#include "model/attributes/Props.h"
#include "model/content/Content.h"
#include "model/content/Picture.h"
#include "model/content/StyleElement.h"
#include "model/document/ClipWriter.h"
#include "model/document/Colors.h"
#include "model/document/Tovra.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/links/LinkTypes.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "model/values/Value.h"
#include "prefs/preferences/Prefs.h"
#include "support/Contents.h"
#include "support/FullDisk.h"
#include "support/IsolatedUser.h"
#include "support/PictureBytes.h"

using picture_bytes::GIF;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Swallows progress reports. The fixture installs a maker for it, so saving and opening in a test
// put up no progress display.
class QuietPlacard : public ProgressPlacard {
 public:
  void SetTitle(const std::string&) override {}
  void SetRange(std::int32_t, std::int32_t) override {}
  void Bump(std::int32_t) override {}
};

// Casts to a reference, so a document whose hypertext is some other type throws std::bad_cast here
// instead of yielding null. The model comes back mutable even from a const document.
Tovra& ModelOf(const HypertextDoc& document) {
  return dynamic_cast<Tovra&>(*document.GetHypertext());
}

// The whole document as the program writes it.
std::string Written(const HypertextDoc& document) {
  Tovra& model = ModelOf(document);
  // Built on the same model as the writer, which gets a pointer to it, so it is declared first and
  // outlives the writer.
  TovraSections sections(model);
  TovraWriter writer(model, &sections);
  std::ostringstream out;
  writer.Write(out);
  return out.str();
}

// Reads the parent's youngest son afresh on every call and passes it as the sibling, so successive
// notes under one parent line up in the order they are added.
Node* Add(Node* parent, const std::string& name) {
  Node* note = CNode::Create(name.c_str(), parent, parent->YoungestSon(), 0, 0, true);
  note->SetName(name);
  return note;
}

// Returns what the model's link manager hands back from Add, so callers can still set anchors and
// a title on the stored link. The type may be empty, as Fill's second link shows.
Link* Connect(Hypertext& model, Node* from, Node* to, const std::string& type) {
  LinkRecord record;
  record.source = from;
  record.dest = to;
  record.name = type;
  return model.Links()->Add(model.CreateLink(record));
}

// Notes with a value of every kind, a prototype, an agent with its aliases, an
// adornment with a picture, a loose alias, links with anchors and styled text,
// and the model's own colour and link type.
void Fill(Tovra& model) {
  Props& props = *model.Attributes();
  const std::pair<const char*, int> kinds[] = {
      {"Remark", Value::kText},     {"Hue", Value::kColor},        {"Price", Value::kNumber},
      {"Attachment", Value::kFile}, {"Finished", Value::kBoolean}, {"Deadline", Value::kDate},
      {"Tally", Value::kUnsigned},  {"Labels", Value::kSet},       {"Site", Value::kURL},
      {"Frame", Value::kRectangle}};
  // The attributes have to exist before the notes below set values for them.
  for (const auto& [name, type] : kinds) props.CreateBasicAttribute(name, "User", true, type);

  Node* root = model.Root();
  // The angle bracket, ampersand and quotes are characters XML reserves, so the name comes back
  // intact only if writing and reading escape and unescape alike.
  Node* plans = Add(root, "Plans <& \"draft\">");
  // Mixes a tab, a carriage return, markup characters and two-byte UTF-8 letters. A hex escape
  // runs on through any hex digits after it; the letter t is not one, so \xA9 ends where intended.
  plans->Set("Remark", "tab\there\rreturn & <angle> \xC3\xA9t\xC3\xA9");
  plans->Set("Hue", "#12ab34");
  // 0.1 has no exact binary form, so this value shows whether the number's text survives
  // conversion.
  plans->Set("Price", "0.1");
  plans->Set("Attachment", "/tmp/notes/a b.txt");
  plans->Set("Finished", "true");
  plans->Set("Deadline", "2024-03-10T09:30:00-05:00");
  // Above 2147483647, the largest signed 32-bit value, yet below the unsigned limit of 4294967295,
  // so handling it as signed would spoil it.
  plans->Set("Tally", "4000000000");
  // The last element is quoted because it contains the semicolon that separates elements.
  plans->Set("Labels", "red;green;\"a;b\"");
  plans->Set("Site", "https://example.org/?a=1&b=2");
  plans->Set("Frame", "Rect[ -5 10 600 400]");
  plans->SetPosition(12.25, -3.5);
  plans->SetText("First line\rSecond line with a \xE2\x80\x94 dash");
  StyleElement plain;
  plain.SetFont(SFont("DejaVu Sans").FontNumber());
  plain.SetSize(12);
  plain.SetLineHeight(15);
  plain.SetAscent(11);
  // Copies the plain run's font, size and line metrics, then differs in start, weight and colour.
  // Offset 6 is just past "First ", so bold begins at "line".
  StyleElement bold = plain;
  bold.SetStart(6);
  bold.SetBold(true);
  bold.SetColor(PColor("#ff0000"));
  plans->GetContent().SetStyle(std::vector<StyleElement>{plain, bold}, 1.0, PColor::Black());

  Node* task = Add(plans, "Task");
  Node* subtask = Add(task, "Subtask");
  subtask->SetText("x < y");
  Node* prototype = Add(root, "Prototype note");
  prototype->Set("IsPrototype", "true");
  prototype->Set("Price", "2.75");
  // Task sets no Price of its own, so after reopening it can show 2.75 only by inheriting it
  // through this prototype.
  task->SetPrototype(prototype, false);

  Agent* agent = Agent::Create("Finder", root, prototype, 20, 0, true);
  agent->SetName("Finder");
  // The aliases are placed by hand, with the first passed as the sibling of the second. A later
  // test expects them in that order.
  Node* first = AliasNode::CreateFor(plans, agent, nullptr, 1, 1, true);
  AliasNode::CreateFor(subtask, agent, first, 1, 3, true);
  Adornment* backdrop = Adornment::Create(root, agent, 0, 10, true);
  backdrop->SetName("Backdrop");
  backdrop->ForPicture(Picture(GIF()));
  // No parent is given. The test of the reopened notes expects this alias to be Task's next
  // brother.
  Node* loose = AliasNode::CreateFor(task);

  Link* text = Connect(model, plans, subtask, "supports");
  // Taken as start and length, 6 and 4 cover "line" in the source text, and 2 and 1 cover the "<"
  // in "x < y".
  text->BeTextLink(6, 4, 2, 1);
  text->SetTitle("see \"there\"");
  Connect(model, loose, agent, "");

  model.GetColors()->Add("sky", PColor("#3366cc"));
  // The link using this type was added earlier, so the type is defined after its first use. Label,
  // colour name, hidden label and style bits are checked again on the reopened copy.
  model.GetLinkTypes()->Add("supports", "backs up", PColor("#00ff00"), "green", true, false,
                            LinkStyle(3));
}

class TovraFormatTest : public FrameworkTest {
 protected:
  // Keeps the previous placard maker so the destructor can put it back. Format and preferences are
  // process-wide, hence set here before a test creates any document.
  TovraFormatTest() : path_(user_.Home() / "Plans.lrd") {
    Prefs::SetGlobalPrefs(nullptr);
    TovraFormat::Install();
    previousPlacard_ = ProgressPlacard::Install([] { return std::make_unique<QuietPlacard>(); });
  }
  // Undoes the global installs so nothing carries over into the next test. The body runs before
  // the members are destroyed, so the temporary home still exists at this point.
  ~TovraFormatTest() override {
    ProgressPlacard::Install(std::move(previousPlacard_));
    NoteKinds::Install(nullptr);
    DocumentFormat::Install(nullptr);
    ClipWriter::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  // A document of the program's notes saved to path_ through its document object.
  std::unique_ptr<HypertextDoc> SavedDocument() {
    auto document = std::make_unique<HypertextDoc>(nullptr);
    Fill(ModelOf(*document));
    // Chosen files and folders travel with the document: these name one.
    Prefs& prefs = document->GetPreferences();
    // With the template names blanked, the chosen files set below are what the document has to
    // carry.
    prefs.exportTemplatePath = "";
    prefs.exportTextTemplatePath = "";
    for (SFile* file : {&prefs.exportTemplate, &prefs.exportTextTemplate, &prefs.exportFolder}) {
      *file = SFile::At(user_.Home());
    }
    document->SetSpecifier(path_);
    // A fatal assertion needs a function returning void, so a failed save is recorded here and the
    // document is returned regardless.
    EXPECT_TRUE(document->DoSaveInternal());
    return document;
  }
  std::unique_ptr<HypertextDoc> Reopened() {
    auto document = std::make_unique<HypertextDoc>(nullptr);
    SFile file = SFile::At(path_);
    EXPECT_TRUE(document->OpenFile(file));
    return document;
  }

  // Must stay declared before path_: members are initialised in declaration order, and path_ is
  // built from this home folder.
  IsolatedUser user_;
  std::filesystem::path path_;

 private:
  ProgressPlacard::Maker previousPlacard_;
};

TEST_F(TovraFormatTest, ASavedDocumentReopensIdentical) {
  std::unique_ptr<HypertextDoc> original = SavedDocument();
  // Taken after the save, so the comparison with the file also shows that saving left the model
  // writing the same text.
  const std::string written = Written(*original);
  EXPECT_EQ(Contents(path_), written);

  std::unique_ptr<HypertextDoc> copy = Reopened();
  EXPECT_EQ(Written(*copy), written);
  EXPECT_TRUE(copy->IsSpecified());
  EXPECT_TRUE(copy->SameFile(SFile::At(path_)));
  EXPECT_THAT(dialogs_->Warnings(), IsEmpty());
}

// Paths into this installation's templates would travel with the document to
// other machines, and make each save after an opening differ from the last.
TEST_F(TovraFormatTest, BuiltInTemplatesStayNamedByTheirNamesThroughSaveAndReopen) {
  // SavedDocument blanks the template names this test is about, so the document is built and saved
  // here instead.
  auto document = std::make_unique<HypertextDoc>(nullptr);
  Fill(ModelOf(*document));
  ASSERT_EQ(document->GetPreferences().exportTemplatePath, Prefs::kPlainTemplate);
  ASSERT_EQ(document->GetPreferences().exportTextTemplatePath, Prefs::kOutlineTemplate);
  ASSERT_TRUE(SFile::StandardHTMLTemplateFile(Prefs::kPlainTemplate).Exists()) << "the program's templates";
  document->SetSpecifier(path_);
  ASSERT_TRUE(document->DoSaveInternal());
  const std::string first = Contents(path_);
  // The template settings and the defaults of the template attributes.
  std::istringstream lines(first);
  int settings = 0;
  for (std::string line; std::getline(lines, line);) {
    // Skips lines that mention none of the four template markers. The rest are counted and must
    // contain neither template folder's path.
    if (line.find("ExportTemplatePath") == std::string::npos && line.find("ExportTextTemplatePath") == std::string::npos &&
        line.find("\"HTMLExportTemplate\"") == std::string::npos && line.find("\"TextExportTemplate\"") == std::string::npos) {
      continue;
    }
    ++settings;
    for (const SFile& folder : {SFile::StandardHTMLTemplateFolder(), SFile::StandardTextTemplateFolder()}) {
      EXPECT_EQ(line.find(folder.UnixPath()), std::string::npos) << line;
    }
  }
  // Without a minimum count, the loop would pass even if no line had matched.
  EXPECT_GE(settings, 2);

  std::unique_ptr<HypertextDoc> copy = Reopened();
  EXPECT_EQ(copy->GetPreferences().exportTemplatePath, Prefs::kPlainTemplate);
  EXPECT_EQ(copy->GetPreferences().exportTextTemplatePath, Prefs::kOutlineTemplate);
  EXPECT_EQ(copy->GetPreferences().GetExportTemplateFile(), SFile::StandardHTMLTemplateFile(Prefs::kPlainTemplate));
  // Saving the reopened copy over the same file must reproduce the first save byte for byte.
  ASSERT_TRUE(copy->DoSaveInternal());
  EXPECT_EQ(Contents(path_), first);
}

// A file is read in blocks: notes, texts and a link title (one XML token)
// that run across them read back whole.
TEST_F(TovraFormatTest, ADocumentOfManyBlocksReopensIdentical) {
  auto document = std::make_unique<HypertextDoc>(nullptr);
  Tovra& model = ModelOf(*document);
  Fill(model);
  Node* previous = model.Root();
  for (int i = 0; i < 1000; ++i) {
    // Every tenth note goes under the root and becomes the parent of the nine after it: note 20 is
    // a child of the root, and notes 21 to 29 are children of note 20.
    Node* note = Add(i % 10 == 0 ? model.Root() : previous, "Note " + std::to_string(i));
    note->Set("Price", std::to_string(i) + ".5");
    note->SetText(std::string(900, char('a' + i % 26)) + " \xC3\xA9 & <" + std::to_string(i));
    if (i % 10 == 0) previous = note;
  }
  Link* long_title = Connect(model, model.Root()->Son(), previous, "long");
  // 3 << 19 is 1,572,864 characters in a single attribute or text token.
  long_title->SetTitle(std::string(3 << 19, 't'));
  // A document read from a file names the built-in templates by their paths.
  Prefs& prefs = document->GetPreferences();
  prefs.exportTemplatePath = SFile::StandardHTMLTemplateFile("plain").UnixPath();
  prefs.exportTextTemplatePath = SFile::StandardTextTemplateFile("outline").UnixPath();
  document->SetSpecifier(path_);
  ASSERT_TRUE(document->DoSaveInternal());
  const std::string written = Written(*document);
  // Guards the premise that the document is large. The title's 1,572,864 bytes plus 1000 texts of
  // over 900 bytes exceed 2 << 20, which is 2,097,152.
  ASSERT_GT(written.size(), std::size_t(2 << 20));
  // The file is written block by block as the text is made.
  EXPECT_EQ(Contents(path_), written);

  std::unique_ptr<HypertextDoc> copy = Reopened();
  EXPECT_EQ(Written(*copy), written);
  EXPECT_THAT(dialogs_->Warnings(), IsEmpty());

  // A disk that fills up while the first blocks go out leaves the old file.
  copy->SetSpecifier(path_);
  {
    // Scoped so the full disk ends before the file and its folder are examined.
    FullDisk full;
    EXPECT_FALSE(copy->DoSaveInternal());
  }
  EXPECT_EQ(Contents(path_), written);
  // The folder must hold just the document, so a failed save may leave no partial file beside it.
  EXPECT_THAT(Names(path_.parent_path()), ElementsAre(path_.filename().string()));
}

TEST_F(TovraFormatTest, TheReopenedNotesAreTheModelsOwnKinds) {
  // The returned document is discarded at once, so what follows depends on the file alone.
  SavedDocument();
  std::unique_ptr<HypertextDoc> copy = Reopened();
  Tovra& model = ModelOf(*copy);

  auto* agent = dynamic_cast<Agent*>(model.FindNodeNamed("Finder"));
  ASSERT_NE(agent, nullptr);
  std::vector<std::string> aliased;
  for (Node* alias = agent->Son(); alias != nullptr; alias = alias->Brother()) {
    ASSERT_NE(dynamic_cast<AliasNode*>(alias), nullptr);
    aliased.push_back(alias->GetOriginal()->Name());
  }
  EXPECT_THAT(aliased, ElementsAre("Plans <& \"draft\">", "Subtask"));
  auto* backdrop = dynamic_cast<Adornment*>(model.FindNodeNamed("Backdrop"));
  ASSERT_NE(backdrop, nullptr);
  // Wrapped in a unique_ptr because the test takes ownership of the returned picture.
  std::unique_ptr<Picture> picture(backdrop->GetPicture());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->Data(), GIF());
  Node* task = model.FindNodeNamed("Task");
  ASSERT_NE(task, nullptr);
  // Compares pointers: the prototype must be the very note in the reopened model, not a separate
  // copy of it.
  EXPECT_EQ(task->GetPrototype(), model.FindNodeNamed("Prototype note"));
  EXPECT_EQ(task->GetDouble("Price"), 2.75);
  Node* loose = task->Brother();
  ASSERT_NE(dynamic_cast<AliasNode*>(loose), nullptr);
  EXPECT_EQ(loose->GetOriginal(), task);
}

TEST_F(TovraFormatTest, TheModelsColoursStampsAndLinkTypesTravelWithTheDocument) {
  std::unique_ptr<HypertextDoc> original = SavedDocument();
  std::unique_ptr<HypertextDoc> copy = Reopened();
  Tovra& model = ModelOf(*copy);

  EXPECT_EQ(model.TranslateColor("sky"), PColor("#3366cc"));
  const LinkType supports = model.GetLinkTypes()->Get("supports");
  EXPECT_EQ(supports.Label(), "backs up");
  EXPECT_EQ(supports.ColorString(), "green");
  EXPECT_FALSE(supports.ShowLabel());
  EXPECT_EQ(supports.Style().Bits(), LinkStyle(3).Bits());
  // Compares the number of stamps, not their contents.
  EXPECT_EQ(TovraSections(model).Stamps().size(), ModelOf(*original).GetStamps().size());
}

TEST_F(TovraFormatTest, ANotesClipboardFormIsTheFormatsClipOfItAndWhatItHolds) {
  HypertextDoc document(nullptr);
  Tovra& model = ModelOf(document);
  Node* copied = CNode::Create("Copied", model.Root(), nullptr, 0, 0, false);
  copied->SetName("Copied");
  Node* inside = CNode::Create("Inside", copied, nullptr, 0, 0, false);
  inside->SetName("Inside");
  const std::string clip = copied->ToXML();
  ASSERT_FALSE(clip.empty());

  Node* target = CNode::Create("Target", model.Root(), copied, 0, 0, false);
  // Reads the clip straight under Target, in the same model that still holds the copied note.
  TovraReader reader(target, nullptr, false);
  ASSERT_TRUE(reader.Parse(clip));
  Node* pasted = reader.FirstNode();
  ASSERT_NE(pasted, nullptr);
  EXPECT_EQ(pasted->Name(), "Copied");
  EXPECT_EQ(pasted->Father(), target);
  ASSERT_NE(pasted->Son(), nullptr);
  EXPECT_EQ(pasted->Son()->Name(), "Inside");
  // The original is still present, so the pasted note needs an id of its own.
  EXPECT_FALSE(pasted->GetID().Equal(copied->GetID()));
}

TEST_F(TovraFormatTest, ReadingRepairsNotesThatShareAnIdentity) {
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is opened. Two sibling notes in it both claim id 7.
  std::ofstream(path_) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                          "<lorrimond version=\"2\" revision=\"9\" >\n"
                          "<item ID=\"1\" Creator=\"system\" >\n"
                          "<item ID=\"7\" Creator=\"system\" >\n"
                          "<attribute name=\"Name\" >First</attribute>\n</item>\n"
                          "<item ID=\"7\" Creator=\"system\" >\n"
                          "<attribute name=\"Name\" >Second</attribute>\n</item>\n"
                          "</item>\n</lorrimond>\n";
  std::unique_ptr<HypertextDoc> copy = Reopened();
  Tovra& model = ModelOf(*copy);
  Node* first = model.FindNodeNamed("First");
  Node* second = model.FindNodeNamed("Second");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The first note read keeps id 7, and the later one is given a different id.
  EXPECT_EQ(first->GetID().GetID(), 7u);
  EXPECT_NE(second->GetID().GetID(), 7u);
}

TEST_F(TovraFormatTest, AFileThatDoesNotParseLeavesTheDocumentAsItWas) {
  // The text stops inside an opening tag, so it is not well-formed XML.
  std::ofstream(path_) << "<lorrimond version=\"2\" revision=\"9\" ><item ";
  HypertextDoc document(nullptr);
  Hypertext* before = document.GetHypertext();
  SFile file = SFile::At(path_);

  EXPECT_FALSE(document.OpenFile(file));
  // The same model object must remain, so a failed read may not swap in a new or half-filled one.
  EXPECT_EQ(document.GetHypertext(), before);
  EXPECT_FALSE(document.IsSpecified());
  EXPECT_EQ(dialogs_->Warnings().size(), 1u);
}

TEST_F(TovraFormatTest, ASaveThatFailsMidwayLeavesThePreviousFileAndSaysWhy) {
  SavedDocument();
  const std::string previous = Contents(path_);
  std::unique_ptr<HypertextDoc> copy = Reopened();
  // Makes the new content differ from the file. Otherwise a save that did go through would look
  // the same as one that left the old file alone.
  ModelOf(*copy).FindNodeNamed("Task")->SetText("A change that never reaches the disk");

  bool saved = true;
  {
    FullDisk full;
    saved = copy->DoSaveInternal();
  }

  EXPECT_FALSE(saved);
  EXPECT_EQ(Contents(path_), previous);
  EXPECT_THAT(Names(path_.parent_path()), ElementsAre("Plans.lrd"));
  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("Unable to save: you may have a disk error, or be out of space."));
}

}  // namespace
