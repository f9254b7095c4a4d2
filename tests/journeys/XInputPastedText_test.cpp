// Text another program copied, pasted on the map with Ctrl+V through the X
// server's keyboard: a contact card fills the new note's person values, a
// tab-separated table becomes a note per row inside it.
#include <QApplication>
#include <QClipboard>
#include <filesystem>
#include <string>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

namespace {

class XInputPastedText : public XInputJourney {
 protected:
  // The map of a small document, in front, with its one note chosen.
  MapPane* OpenTheMap() {
    const std::filesystem::path file = WriteSmallDocument("Contacts", {{"Inbox", 2, 2}});
    if (OpenInFront(file) == nullptr) return nullptr;
    MapPane* map = person.SwitchToMap();
    if (map == nullptr) return nullptr;
    inbox_ = map->GetHypertext()->FindNodeNamed("Inbox");
    XServer::Click(map->GetWidget(), Person::NoteOnMap(*map, inbox_));
    if (!Person::WaitUntil([map, this] { return map->GetSelectedCell() == inbox_; })) return nullptr;
    return map;
  }

  // Puts the text on the clipboard and presses Ctrl+V at once, before the
  // program's next idle pass (as a quick hand does: Paste must follow the
  // clipboard); the note the paste made, or null when none came.
  Node* Paste(MapPane& map, const std::string& text) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    const Node* before = map.GetSelectedCell();
    XServer::Key("ctrl+v");
    if (!Person::WaitUntil([&] { return map.GetSelectedCell() != before && map.GetSelectedCell() != nullptr; })) {
      return nullptr;
    }
    return map.GetSelectedCell();
  }

  Node* inbox_ = nullptr;
};

TEST_F(XInputPastedText, APastedCardFillsTheNewNotesPersonValues) {
  MapPane* map = OpenTheMap();
  ASSERT_NE(map, nullptr) << person.FrontWindowTitle();
  Node* card = Paste(*map,
                     "BEGIN:VCARD\nVERSION:3.0\nFN:Ann Lee\nORG:Lee Mills\n"
                     "EMAIL;type=INTERNET:ann@example.org\nTEL;type=CELL:555 0101\nEND:VCARD\n");
  ASSERT_NE(card, nullptr) << "Ctrl+V made no note";
  EXPECT_EQ(card->GetString("FullName"), "Ann Lee");
  EXPECT_EQ(card->GetString("Organization"), "Lee Mills");
  EXPECT_EQ(card->GetString("Email"), "ann@example.org");
  EXPECT_EQ(card->GetString("Telephone"), "555 0101");
}

TEST_F(XInputPastedText, APastedTableBecomesANotePerRow) {
  MapPane* map = OpenTheMap();
  ASSERT_NE(map, nullptr) << person.FrontWindowTitle();
  Node* table = Paste(*map, "Name\tTown\nAnn\tLeeds\nBen\tYork\n");
  ASSERT_NE(table, nullptr) << "Ctrl+V made no note";
  EXPECT_EQ(Outline(table), "Ann Ben");
  const Node* ben = table->FindChildNamed("Ben");
  ASSERT_NE(ben, nullptr);
  EXPECT_EQ(ben->GetString("Town"), "York");
}

}  // namespace
