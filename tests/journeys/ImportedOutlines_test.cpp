// An OPML outline and a FreeMind map opened as documents, edited in their
// outline, saved as documents of the program's own and opened again.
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
    person.WillClickOnStartScreen("Open a Document\u2026");
    person.WillChooseFile(imported);
    ASSERT_TRUE(person.Start());
    HypertextDoc* document = person.OnlyDocument();
    ASSERT_NE(document, nullptr);
    Hypertext& model = *document->GetHypertext();
    Node* first = model.Root()->Son();
    ASSERT_NE(first, nullptr) << "nothing was imported";
    if (c.firstNote != nullptr) EXPECT_EQ(first->Name(), c.firstNote);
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
