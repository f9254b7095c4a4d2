// The Attributes palette from the Note menu: a stamp made in its Stamps panel
// and applied from the Stamps menu to three notes chosen on the map (undone and
// redone as one edit), a user attribute made through the attribute editor, and
// both found again in the saved document once it is opened again; and a stamp,
// then a macro, made there as the only change, which closing asks to save.
#include <QTabBar>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/document/Tovra.h"
#include "views/map/MapPane.h"

namespace {

constexpr const char* kPaletteTitle = " : Attributes";

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Clicks the tab of that title in the window.
bool ClickTab(QWidget* window, const QString& title) {
  auto* tabs = window->findChild<QTabBar*>();
  if (tabs == nullptr) return false;
  for (int tab = 0; tab < tabs->count(); ++tab) {
    if (tabs->tabText(tab) != title) continue;
    Person::Click(tabs, tabs->tabRect(tab).center());
    return true;
  }
  return false;
}

}  // namespace

TEST_F(Journey, AStampAndAnAttributeMadeInTheAttributesPaletteAreUsedAndSaved) {
  person.WillClickOnStartScreen("Start Lorrimond");
  ASSERT_TRUE(person.Start());
  HypertextDoc* document = person.OnlyDocument();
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
  ASSERT_TRUE(ClickTab(palette, "User"));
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
    MapPane* map = person.FrontMapPane();
    ASSERT_NE(map, nullptr) << person.FrontWindowTitle();
    const std::string mapTitle = person.FrontWindowTitle();
    ASSERT_TRUE(person.ChooseMenuItem("Note", "Attributes"));
    ASSERT_TRUE(Person::WaitUntil([&] { return EndsWith(person.FrontWindowTitle(), kPaletteTitle); }))
        << person.FrontWindowTitle();
    QWidget* palette = person.FrontWindow();
    ASSERT_TRUE(ClickTab(palette, tab));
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
