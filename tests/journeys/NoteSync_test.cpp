// A person names a note-syncing service in the document's settings, sees the
// account's notes arrive in "/Simplenote", edits one in its text window, and
// saving the document sends the edit to the service.
#include <chrono>
#include <QCheckBox>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <string>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "net/notes/NoteServer.h"
#include "map/LayoutInfo.h"
#include "views/map/MapPane.h"

namespace {

// A check box takes a click on its box, at its left.
bool Tick(QWidget& window, const QString& text) {
  for (QCheckBox* box : window.findChildren<QCheckBox*>()) {
    if (!box->isVisible() || box->text() != text) continue;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
    return box->isChecked();
  }
  return false;
}

}  // namespace

TEST_F(Journey, APersonNamesANoteServiceSeesItsNotesArriveAndSendsAnEditBack) {
  NoteServer server("ann@example.com", "garden & gate");
  server.Add("Groceries\nmilk\neggs");
  server.Add("Ideas\nwrite more");
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  const std::string mapTitle = person.FrontWindowTitle();

  person.WillAnswer([](QWidget& settings) { return Person::ClickTab(settings, "Notes"); });
  person.WillAnswer([&](QWidget& settings) {
    return Person::FillField(settings, "Simplenote server:", QString::fromStdString(server.Address())) &&
           Person::FillField(settings, "Simplenote email:", QString::fromStdString(server.Email())) &&
           Person::FillField(settings, "Simplenote password:", QString::fromStdString(server.Password())) &&
           Tick(settings, "Check simplenote");
  });
  person.WillClickButton("OK");
  ASSERT_TRUE(person.ChooseMenuItem("File", "Document Settings\u2026"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));

  ASSERT_TRUE(Person::WaitUntil([&] {
    return model.FindNodeNamed("Groceries") != nullptr && model.FindNodeNamed("Ideas") != nullptr;
  })) << Outline(model.Root()) << ", the service heard " << server.RequestCount() << " requests";
  EXPECT_EQ(Outline(model.Root()), "Simplenote(Groceries Ideas)");
  Node* groceries = model.FindNodeNamed("Groceries");
  EXPECT_EQ(groceries->GetText(), "Groceries\nmilk\neggs");

  // The person waits for the pass to end (its placard to go) before going on.
  ASSERT_TRUE(Person::WaitUntil(
      [&] {
        const auto before = server.RequestCount();
        Person::Wait(std::chrono::milliseconds(300));
        return server.RequestCount() == before;
      },
      std::chrono::seconds(20)));

  // Inside the container (a double click on its body), the note's text
  // window, and an edit at its end.
  const LayoutInfo* box = map->FindInfoFor(groceries->Father());
  ASSERT_NE(box, nullptr) << "the map does not show the container";
  person.DoubleClick(map->GetWidget(), Person::OnWidget(*map, box->frame.Left() + 4, box->frame.Bottom() - 4));
  ASSERT_TRUE(Person::WaitUntil([&] {
    const LayoutInfo* shown = map->FindInfoFor(groceries);
    return shown != nullptr && !shown->inside;
  })) << "the map did not go inside the container: " << person.FrontWindowTitle();
  person.Click(map->GetWidget(), Person::NoteOnMap(*map, groceries));
  ASSERT_TRUE(Person::WaitUntil([&] { return groceries->IsSelected(); })) << "the note was not selected";
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle().find("Groceries") != std::string::npos; }))
      << "no text window: " << person.FrontWindowTitle();
  person.Press(Qt::Key_End, Qt::ControlModifier);
  person.Type(" and bread");
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle().find("Groceries") == std::string::npos; }));
  EXPECT_EQ(groceries->GetText(), "Groceries\nmilk\neggs and bread");

  person.Save(person.Files() / "Notes.lrd");
  EXPECT_TRUE(Person::WaitUntil([&] { return server.NoteWith("Groceries\nmilk\neggs and bread").has_value(); }))
      << "the service never heard of the edit";
  EXPECT_TRUE(server.NoteWith("Ideas\nwrite more").has_value());
  EXPECT_EQ(server.Notes().size(), 2u);
}
