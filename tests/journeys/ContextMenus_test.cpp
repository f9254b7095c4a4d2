// The outline's context menu: a note locked from the menu a right-click on it
// shows, the lock undone with Ctrl+Z and done again, and kept in the saved
// document.
#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"

TEST_F(Journey, ANoteIsLockedFromItsContextMenuInTheOutline) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
  ASSERT_EQ(person.FrontWindowTitle().rfind("Outline", 0), 0u) << person.FrontWindowTitle();
  for (const char* name : {"Plans", "Stock"}) {
    person.Press(Qt::Key_Return);
    person.Type(name);
    person.Press(Qt::Key_Return);
  }
  Node* plans = model.FindNodeNamed("Plans");
  Node* stock = model.FindNodeNamed("Stock");
  ASSERT_NE(plans, nullptr);
  ASSERT_NE(stock, nullptr);

  ASSERT_TRUE(Person::ChooseFromContextMenu(outline->GetWidget(), Person::NoteOnMap(*outline, stock), "Lock"));
  EXPECT_TRUE(stock->GetBoolean("Lock"));
  EXPECT_FALSE(plans->GetBoolean("Lock"));
  person.CommandKey('z');
  EXPECT_FALSE(stock->GetBoolean("Lock")) << "Ctrl+Z did not undo the lock";
  person.CommandKey('z', true);
  EXPECT_TRUE(stock->GetBoolean("Lock"));

  const std::filesystem::path file = person.Files() / "Locked.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* again = reopened->GetHypertext()->FindNodeNamed("Stock");
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->GetBoolean("Lock"));
  EXPECT_FALSE(reopened->GetHypertext()->FindNodeNamed("Plans")->GetBoolean("Lock"));
}
