// A note's Info window, from the Note menu, from its command key and from the
// Info button of the note's text window: a user attribute made there, a value
// that is not a number refused with a message, a number taken, the note's own
// value taken away so that the default shows, Undo bringing it back, and the
// value found again once the saved document is opened again; then the
// document's Info window from the Note menu.
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "document/HypertextDoc.h"
#include "framework/windows/LWindow.h"
#include "journeys/Journey.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "palettes/info/CInfoView.h"
#include "palettes/info/DocInfoView.h"
#include "textwindow/AttributeTable.h"

namespace {

CInfoView* InfoWindowIn(QWidget* window) { return dynamic_cast<CInfoView*>(LWindow::FetchWindowObject(window)); }

// Where the attribute's cell in that column shows on the table's widget;
// (-1, -1) when no row shows the attribute.
QPoint CellOf(const CInfoView& window, const std::string& attribute, std::uint32_t column) {
  const AttributeTable& table = *window.GetTable();
  for (std::uint32_t row = 1; row <= table.CountRows(); ++row) {
    const Attribute* shown = table.GetAttribute(row);
    if (shown == nullptr || shown->Name() != attribute) continue;
    SRect cell;
    table.GetLocalCellRect({row, column}, cell);
    return Person::OnWidget(table, (cell.Left() + cell.Right()) / 2, (cell.Top() + cell.Bottom()) / 2);
  }
  return {-1, -1};
}

std::string ShownValue(const CInfoView& window, const std::string& attribute) {
  const AttributeTable& table = *window.GetTable();
  for (std::uint32_t row = 1; row <= table.CountRows(); ++row) {
    const Attribute* shown = table.GetAttribute(row);
    if (shown != nullptr && shown->Name() == attribute) return table.GetString({row, CInfoView::kValueColumn});
  }
  return "?";
}

// Types the text into the value dialog and confirms it.
Person::Answer TypeValue(const QString& text) {
  return [text](QWidget& dialog) {
    auto* field = dialog.findChild<QLineEdit*>();
    if (field == nullptr) return false;
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
    return Person::ClickButton(&dialog, "OK");
  };
}

}  // namespace

TEST_F(Journey, ANotesInfoWindowEditsItsAttributesAndTheDocumentsInfoCountsIt) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
  const std::string outlineTitle = person.FrontWindowTitle();
  person.Press(Qt::Key_Return);
  person.Type("Plans");
  person.Press(Qt::Key_Return);
  Node* plans = model.FindNodeNamed("Plans");
  ASSERT_NE(plans, nullptr);
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "New Sibling"));
  person.Type("Stock");
  person.Press(Qt::Key_Return);
  Node* stock = model.FindNodeNamed("Stock");
  ASSERT_NE(stock, nullptr);

  // Get Info from the Note menu, on the selected note.
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Get Info"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Info: Plans"; }))
      << person.FrontWindowTitle();
  QWidget* info = person.FrontWindow();
  CInfoView* window = InfoWindowIn(info);
  ASSERT_NE(window, nullptr);

  // A number attribute of the user's, made from the window.
  person.WillAnswer([](QWidget& dialog) {
    return Person::FillField(dialog, "Name:", "Effort") && Person::ChooseFromPopup(dialog, "number") &&
           Person::FillField(dialog, "Default:", "3") && Person::ClickButton(&dialog, "OK");
  });
  ASSERT_TRUE(Person::ClickButton(info, "New Attribute\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  ASSERT_TRUE(model.Attributes()->GetAttribute("Effort")->IsValid());
  ASSERT_TRUE(Person::ChooseFromPopup(*info, "User"));
  ASSERT_EQ(ShownValue(*window, "Effort"), "3");

  // A value that is no number is refused with a message; a number is taken.
  const QPoint value = CellOf(*window, "Effort", CInfoView::kValueColumn);
  person.WillAnswer(TypeValue("lots"));
  person.WillAcknowledgeMessage();
  Person::DoubleClick(window->GetTable()->GetWidget(), value);
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  ASSERT_FALSE(person.Messages().empty());
  EXPECT_EQ(person.Messages().back(), "\u201Clots\u201D is not a number, so Effort keeps its value.");
  EXPECT_FALSE(plans->HasImmediate("Effort"));
  person.WillAnswer(TypeValue("5"));
  Person::DoubleClick(window->GetTable()->GetWidget(), value);
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  EXPECT_EQ(plans->GetString("Effort"), "5");
  EXPECT_EQ(ShownValue(*window, "Effort"), "5");

  // Use Default: the default shows at once; Undo brings the note's own back.
  // A moment later, so that the click is not taken for a third of the last two.
  Person::Wait(std::chrono::milliseconds(700));
  Person::Click(window->GetTable()->GetWidget(), value);
  ASSERT_TRUE(Person::ClickButton(info, "Use Default"));
  EXPECT_FALSE(plans->HasImmediate("Effort"));
  EXPECT_EQ(ShownValue(*window, "Effort"), "3");
  person.CommandKey('z');
  EXPECT_EQ(plans->GetString("Effort"), "5");
  EXPECT_EQ(ShownValue(*window, "Effort"), "5");

  // The text window's Info button brings the note's Info window forward.
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != "Info: Plans"; }));
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, plans));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == outlineTitle; }))
      << person.FrontWindowTitle();
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != outlineTitle; }));
  ASSERT_TRUE(Person::ClickButton(person.FrontWindow(), "Info"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Info: Plans"; }))
      << person.FrontWindowTitle();
  ASSERT_NE(InfoWindowIn(person.FrontWindow()), nullptr);
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != "Info: Plans"; }));

  // Its command key, on another note.
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, stock));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == outlineTitle; }))
      << person.FrontWindowTitle();
  person.CommandKey('i');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == "Info: Stock"; }))
      << person.FrontWindowTitle();
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != "Info: Stock"; }));
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, stock));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == outlineTitle; }));

  // The document's counts.
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Document Info"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle().starts_with("Info: "); }))
      << person.FrontWindowTitle();
  auto* counts = dynamic_cast<DocInfoView*>(LWindow::FetchWindowObject(person.FrontWindow()));
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(counts->GetStaticText(DocInfoView::nodeCountPaneID), "2");
  EXPECT_EQ(counts->GetStaticText(DocInfoView::keyCountPaneID), "1");
  person.CommandKey('w');

  const std::filesystem::path file = person.Files() / "Info.lrd";
  person.Save(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  const Node* plansAgain = again.FindNodeNamed("Plans");
  ASSERT_NE(plansAgain, nullptr);
  EXPECT_EQ(plansAgain->GetString("Effort"), "5");
  EXPECT_EQ(again.Attributes()->GetAttribute("Effort")->GetDefaultValueAsString(), "3");
}
