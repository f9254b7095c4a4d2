// A note's colour chosen in its dialog: a named colour made darker with the
// modifier pop-up, then a colour of the person's own from the desktop's colour
// dialog, which "custom" opens; the document saved and opened again.
#include <QColor>
#include <QColorDialog>
#include <QWidget>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

TEST_F(Journey, ANotesDialogQualifiesItsColourAndTakesOneFromTheColourDialog) {
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  Node* sky = person.MakeNoteOnMap(*map, QPoint(80, 60), "Sky");
  ASSERT_NE(sky, nullptr);

  // The note's dialog, opened by Enter on the selected note.
  const auto editNote = [&](std::vector<Person::Answer> answers) {
    person.Click(map->GetWidget(), Person::NoteOnMap(*map, sky));
    for (Person::Answer& answer : answers) person.WillAnswer(std::move(answer));
    person.Press(Qt::Key_Enter);
    Person::WaitUntil([&] { return person.AnsweredAll(); });
  };

  editNote({[](QWidget& dialog) {
    return Person::ChooseFromPopup(dialog, "blue") && Person::ChooseFromPopup(dialog, "darker") &&
           Person::ClickButton(&dialog, "OK");
  }});
  EXPECT_EQ(sky->GetString("Color"), "darker blue");

  editNote({[](QWidget& dialog) { return Person::ChooseFromPopup(dialog, "custom"); },
            [](QWidget& picker) {
              auto* colours = qobject_cast<QColorDialog*>(&picker);
              if (colours == nullptr) return false;
              colours->setCurrentColor(QColor(0x33, 0x66, 0x99));
              return Person::ClickButton(&picker, "OK");
            },
            [](QWidget& dialog) { return Person::ClickButton(&dialog, "OK"); }});
  EXPECT_EQ(sky->GetString("Color"), "#336699");

  const std::filesystem::path file = person.Files() / "Colours.lrd";
  person.Save(file);
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  const Node* again = reopened->GetHypertext()->FindNodeNamed("Sky");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->GetString("Color"), "#336699");
}
