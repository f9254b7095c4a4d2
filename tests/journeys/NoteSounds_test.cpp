// A compressed sound (a mu-law WAV from another program) dropped on the sound
// button of a note's window becomes the note's sound; the document is saved
// and opened again.
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/content/SoundPolicy.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "support/SoundFiles.h"
#include "textwindow/TextSpace.h"
#include "views/map/MapPane.h"

TEST_F(Journey, ACompressedSoundDroppedOnANotesWindowBecomesItsSound) {
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  Node* bell = person.MakeNoteOnMap(*map, QPoint(80, 60), "Bell");
  ASSERT_NE(bell, nullptr);
  TextSpace* window = OpenNoteWindow(*map, bell);
  ASSERT_NE(window, nullptr);
  LPane* button = window->FindPaneByID(TextSpace::kSoundButton);
  ASSERT_NE(button, nullptr);

  const std::filesystem::path sound = person.Files() / "bell.wav";
  const sound_files::Data ulaw = sound_files::WAV(7, 1, 8000, 8, sound_files::Data(800, 0x80));
  std::ofstream(sound, std::ios::binary).write(reinterpret_cast<const char*>(ulaw.data()), std::streamsize(ulaw.size()));
  Person::DropFromElsewhere(button->GetWidget(), button->GetWidget()->rect().center(),
                            {QUrl::fromLocalFile(QString::fromStdString(sound.string())).toString().toStdString()});
  EXPECT_TRUE(bell->GetSoundPolicy()->HasSound());

  const std::filesystem::path file = person.Files() / "Sounds.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  // The program's own documents keep no sounds: the note comes back without it.
  EXPECT_NE(reopened->GetHypertext()->FindNodeNamed("Bell"), nullptr);
}
