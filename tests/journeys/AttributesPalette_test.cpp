// The Attributes palette from the Note menu: a stamp made in its Stamps panel
// and applied from the Stamps menu to three notes chosen on the map (undone and
// redone as one edit), a user attribute made through the attribute editor, and
// both found again in the saved document once it is opened again; and a stamp,
// then a macro, made there as the only change, which closing asks to save;
// closing the last window onto the notes closes the document, palettes and all.
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <vector>

#include "document/HypertextDoc.h"
#include "document/ViewFactory.h"
#include "journeys/Journey.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/document/Tovra.h"
#include "views/map/MapPane.h"

namespace {

constexpr const char* kPaletteTitle = " : Attributes";

}  // namespace

TEST_F(Journey, AStampAndAnAttributeMadeInTheAttributesPaletteAreUsedAndSaved) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  const std::string firstWindow = person.FrontWindowTitle();
  ASSERT_TRUE(person.ChooseMenuItem("View", "Map"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != firstWindow; }));
  MapPane* map = person.FrontMapPane();
  ASSERT_NE(map, nullptr) << person.FrontWindowTitle();
  const std::string mapTitle = person.FrontWindowTitle();

  std::vector<Node*> notes;
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    person.DoubleClick(map->GetWidget(), QPoint(80 + 160 * int(notes.size()), 80));
    person.Type(name);
    person.Press(Qt::Key_Return);
    Node* note = model.FindNodeNamed(name);
    ASSERT_NE(note, nullptr) << name;
    notes.push_back(note);
  }

  // The palette opens on its Stamps panel; a stamp is made there.
  Person::Click(map->GetWidget(), QPoint(300, 400));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == mapTitle; })) << person.FrontWindowTitle();
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Attributes"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), kPaletteTitle); }))
      << person.FrontWindowTitle();
  QWidget* palette = person.FrontWindow();
  ASSERT_TRUE(Person::FillField(*palette, "Name:", "Urgent"));
  ASSERT_TRUE(Person::FillField(*palette, "Action:", "$Color=\"red\";$Badge=\"flag\""));
  ASSERT_TRUE(Person::ClickButton(palette, "Create"));

  // A user attribute, from the User tab through the attribute editor.
  ASSERT_TRUE(Person::ClickTab(*palette, "User"));
  person.WillAnswer([](QWidget& dialog) {
    return Person::FillField(dialog, "Name:", "Effort") && Person::ChooseFromPopup(dialog, "number") &&
           Person::FillField(dialog, "Default:", "3") && Person::ClickButton(&dialog, "OK");
  });
  ASSERT_TRUE(Person::ClickButton(palette, "New\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  const Attribute* effort = model.Attributes()->GetAttribute("Effort");
  ASSERT_TRUE(effort->IsValid());

  // The stamp, from the Stamps menu, on the three notes chosen on the map.
  Person::Click(map->GetWidget(), Person::NoteOnMap(*map, notes[0]));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == mapTitle; }));
  for (std::size_t i = 1; i < notes.size(); ++i) {
    // Control adds a note to the selection; Shift would take the range between.
    Person::Click(map->GetWidget(), Person::NoteOnMap(*map, notes[i]), Qt::ControlModifier);
  }
  std::vector<std::string> colorsBefore;
  for (const Node* note : notes) colorsBefore.push_back(note->GetString("Color"));
  ASSERT_TRUE(person.ChooseMenuItem("Stamps", "Urgent"));
  const auto expectStamped = [&](const char* when) {
    for (const Node* note : notes) {
      EXPECT_EQ(note->GetString("Color"), "red") << note->Name() << " " << when;
      EXPECT_EQ(note->GetString("Badge"), "flag") << note->Name() << " " << when;
    }
  };
  expectStamped("stamped");

  // One Undo takes the stamp from all three notes; Redo stamps them again.
  ASSERT_TRUE(person.ChooseMenuItem("Edit", "Undo Stamp"));
  for (std::size_t i = 0; i < notes.size(); ++i) {
    EXPECT_EQ(notes[i]->GetString("Color"), colorsBefore[i]) << notes[i]->Name() << " after Undo";
    EXPECT_FALSE(notes[i]->HasImmediate("Badge")) << notes[i]->Name() << " after Undo";
  }
  ASSERT_TRUE(person.ChooseMenuItem("Edit", "Redo Stamp"));
  expectStamped("after Redo");

  const std::filesystem::path file = person.Files() / "Palette.lrd";
  person.Save(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  auto& again = dynamic_cast<Tovra&>(*reopened->GetHypertext());
  EXPECT_EQ(again.GetStamp("Urgent").GetAction(), "$Color=\"red\";$Badge=\"flag\"");
  const Attribute* effortAgain = again.Attributes()->GetAttribute("Effort");
  ASSERT_TRUE(effortAgain->IsValid());
  EXPECT_EQ(effortAgain->GetType(), 2);
  EXPECT_EQ(effortAgain->GetDefaultValueAsString(), "3");
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    const Node* note = again.FindNodeNamed(name);
    ASSERT_NE(note, nullptr) << name;
    EXPECT_EQ(note->GetString("Color"), "red") << name;
    EXPECT_EQ(note->GetString("Effort"), "3") << name;
  }
}

// A stamp made, then a macro added, each the only change since the document
// was opened: closing the document asks to save it, and the saved file keeps it.
TEST_F(Journey, AStampOrAMacroMadeInTheAttributesPaletteIsAChangeClosingAsksToSave) {
  const std::filesystem::path file = person.Files() / "Palette.lrd";
  std::ofstream(file, std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
         "<item ID=\"1\" Creator=\"me\" >\n<attribute name=\"Name\" >Desk</attribute>\n"
         "<item ID=\"2\" Creator=\"me\" >\n<attribute name=\"Name\" >Letters</attribute>\n</item>\n"
         "</item>\n</lorrimond>\n";
  const auto editInPalette = [this](const char* tab, const char* second, const char* name, const char* text) {
    // The document's outline, by its name: a palette reopened with the
    // document may come in front of it.
    QWidget* outline = person.WindowTitled(
        [](const std::string& title) { return title.rfind("Outline", 0) == 0; }, "of the outline");
    ASSERT_NE(outline, nullptr);
    MapPane* map = person.MapPaneOf(outline);
    ASSERT_NE(map, nullptr) << Person::TitleOf(*outline);
    const std::string mapTitle = Person::TitleOf(*outline);
    ASSERT_TRUE(person.ChooseMenuItem("Note", "Attributes"));
    ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), kPaletteTitle); }))
        << person.FrontWindowTitle();
    QWidget* palette = person.FrontWindow();
    ASSERT_TRUE(Person::ClickTab(*palette, tab));
    ASSERT_TRUE(Person::FillField(*palette, "Name:", name));
    ASSERT_TRUE(Person::FillField(*palette, second, text));
    ASSERT_TRUE(Person::ClickButton(palette, "Create"));
    // Back to the document's window, whose File menu closes it.
    Person::Click(map->GetWidget(), QPoint(300, 400));
    ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == mapTitle; })) << person.FrontWindowTitle();
    const std::size_t askedBefore = person.Messages().size();
    person.WillClickButton("Save");
    ASSERT_TRUE(person.ChooseMenuItem("File", "Close"));
    ASSERT_TRUE(Person::WaitUntil([&] { return person.Documents().empty(); }));
    EXPECT_TRUE(person.AnsweredAll());
    ASSERT_EQ(person.Messages().size(), askedBefore + 1) << "closing asked nothing";
    EXPECT_NE(person.Messages().back().find("Do you want to save the changes"), std::string::npos)
        << person.Messages().back();
  };

  ASSERT_TRUE(person.Start({file.string()}));
  editInPalette("Stamps", "Action:", "Urgent", "$Color=\"red\"");
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(dynamic_cast<Tovra&>(*reopened->GetHypertext()).GetStamp("Urgent").GetAction(), "$Color=\"red\"");

  editInPalette("Macros", "Text:", "sig", "Yours, ^0^");
  reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  auto& again = dynamic_cast<Tovra&>(*reopened->GetHypertext());
  EXPECT_EQ(again.GetMacro("sig"), "Yours, ^0^");
  EXPECT_EQ(again.GetStamp("Urgent").GetAction(), "$Color=\"red\"");
  person.Stop();
}

// A palette works on the document of the window behind it: closing the last
// window onto the notes closes the document, asking to save, and the palette
// goes with it. A file saved with a palette alone opens its outline as well.
TEST_F(Journey, ClosingTheLastWindowOntoTheNotesClosesTheDocumentWhateverPalettesAreOpen) {
  ASSERT_NE(StartOnANewDocument(), nullptr);
  QWidget* outline = person.FrontWindow();
  ASSERT_NE(person.FrontMapPane(), nullptr) << person.FrontWindowTitle();
  person.Press(Qt::Key_Return);
  person.Type("Kept");
  person.Press(Qt::Key_Return);
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Attributes"));
  ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), kPaletteTitle); }))
      << person.FrontWindowTitle();
  const QPointer<QWidget> palette = person.FrontWindow();
  outline->activateWindow();
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindow() == outline; }));

  const std::filesystem::path file = person.Files() / "Kept.lrd";
  person.WillClickButton("Save");
  person.WillChooseFile(file);
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.Documents().empty(); })) << "the palette kept the document open";
  EXPECT_TRUE(person.AnsweredAll()) << "closing did not ask to save";
  EXPECT_TRUE(palette.isNull() || !palette->isVisible()) << "the palette stayed";
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_NE(Contents(file).find("Kept"), std::string::npos);

  // A file whose windows are a palette alone.
  const std::filesystem::path palettesOnly = person.Files() / "Palettes only.lrd";
  std::string text = Contents(file);
  const std::size_t windows = text.find("<windows");
  ASSERT_NE(windows, std::string::npos) << text;
  text = text.substr(0, windows) + "<windows >\n<window type=\"attributePalette\" />\n</windows>\n</lorrimond>\n";
  std::ofstream(palettesOnly, std::ios::binary) << text;
  HypertextDoc* reopened = person.Reopen(palettesOnly);
  ASSERT_NE(reopened, nullptr);
  ASSERT_TRUE(Person::WaitUntil([&] { return reopened->FindView(ViewFactory::kOutline, nullptr) != nullptr; }))
      << "no window onto the notes";
  EXPECT_EQ(Outline(reopened->GetHypertext()->Root()), "Kept");
}
