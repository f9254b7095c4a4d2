// Writing a note's text through input methods: an accent made with a dead key
// and Japanese composed from kana, typed into the note's text window, kept when
// the note is opened again and when the document is saved and opened again.
#include <QString>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

namespace {

// The accent a dead key shows until the next key, and the letter it makes.
const QString kAcute = QString::fromUtf8("\xC2\xB4");
const QString kEAcute = QString::fromUtf8("\xC3\xA9");
// Kana as a CJK method shows them while composing, and the kanji chosen.
const QString kNi = QString::fromUtf8("\xE3\x81\xAB");
const QString kNiho = QString::fromUtf8("\xE3\x81\xAB\xE3\x81\xBB");
const QString kNihon = QString::fromUtf8("\xE3\x81\xAB\xE3\x81\xBB\xE3\x82\x93");
const QString kJapan = QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC");

const std::string kWritten = "Menu of the caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC";
const std::string kAdded = " and tea";

}  // namespace

TEST_F(Journey, TextComposedWithAnInputMethodIsKeptInTheNoteAndTheFile) {
  HypertextDoc* document = StartOnANewDocument();
  ASSERT_NE(document, nullptr);
  Hypertext& model = *document->GetHypertext();
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << "the window in front: " << person.FrontWindowTitle();
  const std::string outlineTitle = person.FrontWindowTitle();
  person.Press(Qt::Key_Return);
  person.Type("Menu");
  person.Press(Qt::Key_Return);
  ASSERT_EQ(Outline(model.Root()), "Menu");
  Node* menu = model.Root()->Son();

  // The note's text window, with an accented letter and Japanese composed in it.
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, menu));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != outlineTitle; }))
      << "no text window came to the front";
  person.Type("Menu of the caf");
  person.Compose({kAcute}, kEAcute);
  person.Type(" ");
  person.Compose({kNi, kNiho, kNihon}, kJapan);

  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == outlineTitle; }))
      << "the text window did not close: " << person.FrontWindowTitle();
  EXPECT_EQ(menu->GetText(), kWritten);

  // The note opened again shows what was written, and takes more.
  person.Click(outline->GetWidget(), Person::NoteOnMap(*outline, menu));
  ASSERT_TRUE(person.ChooseMenuItem("Note", "Open Selected"));
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() != outlineTitle; }))
      << "the note's window did not open again";
  person.Press(Qt::Key_End, Qt::ControlModifier);
  person.Type(QString::fromStdString(kAdded));
  person.CommandKey('w');
  ASSERT_TRUE(Person::WaitUntil([&] { return person.FrontWindowTitle() == outlineTitle; }))
      << "the text window did not close: " << person.FrontWindowTitle();
  EXPECT_EQ(menu->GetText(), kWritten + kAdded);

  const std::filesystem::path file = person.Files() / "Composed.lrd";
  person.Save(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* again = reopened->GetHypertext()->Root()->Son();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetText(), kWritten + kAdded);
  EXPECT_TRUE(person.Messages().empty()) << person.Messages().front();
}
