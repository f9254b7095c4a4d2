// An OPML outline and a FreeMind map opened as documents, edited in their
// outline, saved as documents of the program's own and opened again; a text
// file opened untitled, whose save question and Save As name it.
#include <QFileDialog>
#include <QLineEdit>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

namespace fs = std::filesystem;

TEST_F(Journey, AnImportedOutlineOrMapIsEditedSavedAsADocumentAndOpensAgain) {
  struct Case {
    const char* file;
    const char* firstNote;
  };
  for (const Case& c : {Case{"greek_feeds.opml", nullptr}, Case{"garden_plan.mm", "Garden plan for spring"}}) {
    SCOPED_TRACE(c.file);
    const fs::path imported = person.Files() / c.file;
    fs::copy_file(fs::path(IMPORT_FIXTURES) / c.file, imported, fs::copy_options::overwrite_existing);
    HypertextDoc* document = StartOnTheDocumentOf(imported);
    ASSERT_NE(document, nullptr);
    Hypertext& model = *document->GetHypertext();
    Node* first = model.Root()->Son();
    ASSERT_NE(first, nullptr) << "nothing was imported";
    if (c.firstNote != nullptr) {
      EXPECT_EQ(first->Name(), c.firstNote);
    }
    const std::string importedOutline = Outline(model.Root());

    // A note added after the first in the outline.
    MapPane* outline = person.FrontMapPane();
    ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
    person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, first));
    person.Press(Qt::Key_Return);
    person.Type("Added by hand");
    person.Press(Qt::Key_Return);
    ASSERT_NE(first->Brother(), nullptr);
    EXPECT_EQ(first->Brother()->Name(), "Added by hand");
    const std::string edited = Outline(model.Root());
    EXPECT_NE(edited, importedOutline);

    const fs::path saved = person.Files() / (imported.stem().string() + ".lrd");
    person.WillChooseFile(saved);
    person.CommandKey('s', true);
    ASSERT_TRUE(Person::WaitUntil([&] { return fs::exists(saved); })) << "Save As wrote nothing";
    EXPECT_EQ(Contents(imported), Contents(fs::path(IMPORT_FIXTURES) / c.file)) << "the imported file changed";
    HypertextDoc* reopened = person.Reopen(saved);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Outline(reopened->GetHypertext()->Root()), edited);
    person.Stop();
  }
}

// A text file opens as an untitled document; a document made and closed
// after it leaves the name that its save question and Save As give it.
TEST_F(Journey, AnImportedTextKeepsItsUntitledNameWhenClosedAndSaved) {
  const fs::path text = person.Files() / "Shopping list.txt";
  std::ofstream(text) << "Paint\nBrushes\n";
  ASSERT_TRUE(person.Start({text.string()}));
  HypertextDoc* document = person.OnlyDocument();
  ASSERT_NE(document, nullptr);
  const std::string name = document->GetDocumentName();
  ASSERT_EQ(name.rfind("untitled", 0), 0u) << name;
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
  QWidget* window = person.FrontWindow();
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, model.Root()->Son()));
  person.Press(Qt::Key_Return);
  person.Type("Rollers");
  person.Press(Qt::Key_Return);
  ASSERT_TRUE(document->IsModified());

  // Another document comes and goes.
  ASSERT_TRUE(person.ChooseMenuItem("File", "New"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.Documents().size() == 2; }));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindow() != window; }));
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.Documents().size() == 1; }));
  window->activateWindow();
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindow() == window; }));

  // Closing asks about this document; Save proposes its name, and Cancel keeps it.
  std::string proposed;
  person.WillClickButton("Save");
  person.WillAnswer([&proposed](QWidget& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    auto* field = dialog != nullptr ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    if (field == nullptr) return false;
    proposed = field->text().toStdString();
    dialog->reject();
    return true;
  });
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  const std::vector<std::string> messages = person.Messages();
  ASSERT_FALSE(messages.empty()) << "closing asked nothing";
  EXPECT_NE(messages.back().find("\u201C" + name + "\u201D"), std::string::npos) << messages.back();
  EXPECT_EQ(proposed, name + ".lrd");
  ASSERT_EQ(person.Documents().size(), 1u) << "cancelling the save closed the document";
  EXPECT_TRUE(document->IsModified());
  person.Stop();
}
