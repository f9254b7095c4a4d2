// A dialog the program opens takes the keyboard, through the X server's own
// keys and the window manager's focus: the Rename dialog that F2 opens on a
// note in the outline gets the name typed, and a key typed while it is up
// never reaches the outline behind it.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QWidget>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "framework/windows/Window.h"
#include "journeys/XInputJourney.h"
#include "journeys/XServer.h"
#include "map/LayoutInfo.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "views/map/MapPane.h"

namespace {

class XInputDialogKeys : public XInputJourney {
 protected:
  // Opens the orchard from the file manager, its outline in front of the tip
  // of the day, and clicks the note's row; the outline, or null.
  MapPane* SelectInTheOutline(const std::string& name) {
    const std::filesystem::path file = WriteSmallDocument("Orchard", {{"Apples"}, {"Pears"}});
    if (OpenInFront(file) == nullptr) return nullptr;
    MapPane* outline = person.FrontMapPane();
    if (outline == nullptr) {
      ADD_FAILURE() << "the outline is not in front: " << person.FrontWindowTitle();
      return nullptr;
    }
    Hypertext& model = *outline->GetHypertext();
    XServer::Click(outline->GetWidget(), Person::NoteOnMap(*outline, model.FindNodeNamed(name)));
    if (!Person::WaitUntil([&] { return Selected(model) == name; })) {
      ADD_FAILURE() << "a click selected " << Selected(model) << ", not " << name;
      return nullptr;
    }
    return outline;
  }

  static std::string Selected(Hypertext& model) {
    const Node* note = model.Selection()->GetSelectedCell();
    return note != nullptr ? note->Name() : "none";
  }

  // The dialog's field that has the keyboard; null when none of its fields has.
  static QLineEdit* FocusedField(QWidget& dialog) {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field != nullptr && field->window() == &dialog ? field : nullptr;
  }
  // The field has the keyboard, holding the text selected whole.
  static bool FieldReadyForTyping(QWidget& dialog, const std::string& text) {
    const QLineEdit* field = FocusedField(dialog);
    return field != nullptr && field->text().toStdString() == text && field->selectedText() == field->text();
  }
};

}  // namespace

TEST_F(XInputDialogKeys, ANameTypedIntoTheRenameDialogRenamesTheNote) {
  for (const char* key : {"F2", "KP_Enter"}) {
    SCOPED_TRACE(key);
    MapPane* outline = SelectInTheOutline("Apples");
    ASSERT_NE(outline, nullptr);
    Hypertext& model = *outline->GetHypertext();
    bool ready = false;
    person.WillAnswer([&ready](QWidget& dialog) {
      ready = FieldReadyForTyping(dialog, "Apples");
      XServer::Type("Plums");
      XServer::Key("Return");
      return true;
    });
    XServer::Key(key);
    EXPECT_TRUE(Person::WaitUntil([&] { return model.FindNodeNamed("Plums") != nullptr; })) << Outline(model.Root());
    EXPECT_TRUE(ready) << "the dialog's field did not have the keyboard with its name selected";
    EXPECT_EQ(Outline(model.Root()), "Plums Pears");
    EXPECT_TRUE(person.AnsweredAll());
    person.OnlyDocument()->SetModified(false);
    person.Stop();
  }
}

// Backspace in the outline deletes the selected note: with the dialog up it
// edits the dialog's field, and the note stays.
TEST_F(XInputDialogKeys, KeysTypedWhileTheRenameDialogIsUpNeverReachTheOutline) {
  MapPane* outline = SelectInTheOutline("Apples");
  ASSERT_NE(outline, nullptr);
  Hypertext& model = *outline->GetHypertext();
  bool keptWhileUp = false;
  std::string typed;
  person.WillAnswer([](QWidget&) {
    XServer::Key("BackSpace");
    XServer::Type("p");
    return true;
  });
  person.WillAnswer([&](QWidget& dialog) {
    keptWhileUp = model.FindNodeNamed("Apples") != nullptr;
    const QLineEdit* field = FocusedField(dialog);
    typed = field != nullptr ? field->text().toStdString() : "no field had the keyboard";
    XServer::Key("Escape");
    return true;
  });
  XServer::Key("F2");
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(keptWhileUp) << "Backspace reached the outline: " << Outline(model.Root());
  EXPECT_EQ(typed, "p") << "the keys did not reach the dialog's field";
  EXPECT_EQ(Outline(model.Root()), "Apples Pears");
  EXPECT_EQ(Selected(model), "Apples");
}

// Keys the dialog's controls do not take (a check box has the keyboard) stay
// in the dialog: Backspace and Delete leave the note behind it, and Ctrl+W
// closes at most the dialog, never the outline behind it.
TEST_F(XInputDialogKeys, KeysTheDialogDoesNotTakeNeverReachTheWindowBehind) {
  MapPane* outline = SelectInTheOutline("Apples");
  ASSERT_NE(outline, nullptr);
  Hypertext& model = *outline->GetHypertext();
  QWidget* behind = person.FrontWindow();
  bool keptWhileUp = false;
  person.WillAnswer([](QWidget& dialog) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
      if (!box->isVisible() || !box->isEnabled()) continue;
      XServer::Click(box, QPoint(box->height() / 2, box->height() / 2));
      break;
    }
    XServer::Key("BackSpace");
    XServer::Key("Delete");
    return true;
  });
  person.WillAnswer([&](QWidget& dialog) {
    keptWhileUp = model.FindNodeNamed("Apples") != nullptr;
    EXPECT_NE(qobject_cast<QCheckBox*>(QApplication::focusWidget()), nullptr) << "no check box had the keyboard";
    XServer::Key("ctrl+w");
    if (!Person::WaitUntil([&] { return !dialog.isVisible(); }, std::chrono::milliseconds(1500))) XServer::Key("Escape");
    return true;
  });
  XServer::Key("F2");
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_TRUE(keptWhileUp) << "a key reached the outline: " << Outline(model.Root());
  EXPECT_TRUE(behind->isVisible()) << "Ctrl+W closed the outline behind the dialog";
  EXPECT_EQ(Outline(model.Root()), "Apples Pears");
}

// A note named by someone else in markup is asked about by its name as typed:
// Delete on a note with a child asks first, and the question shows the tags as
// text, never as a bold word or a picture.
TEST_F(XInputDialogKeys, TheDeleteQuestionShowsANoteNamedInMarkupAsTyped) {
  const std::string marked = "<b>Apples</b><img src=\"/dev/zero\">";
  const std::filesystem::path file = person.Files() / "Orchard.lrd";
  std::ofstream(file) << "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<lorrimond version=\"2\" revision=\"9\" >\n"
                         "<item ID=\"1\" Creator=\"test\" ><attribute name=\"Name\" >Orchard</attribute>\n"
                         "<item ID=\"2\" Creator=\"test\" ><attribute name=\"Name\" >"
                         "&lt;b&gt;Apples&lt;/b&gt;&lt;img src=&quot;/dev/zero&quot;&gt;</attribute>\n"
                         "<item ID=\"3\" Creator=\"test\" ><attribute name=\"Name\" >Seed</attribute></item>\n"
                         "</item>\n"
                         "<item ID=\"4\" Creator=\"test\" ><attribute name=\"Name\" >Pears</attribute></item>\n"
                         "</item>\n</lorrimond>\n";
  ASSERT_NE(OpenInFront(file), nullptr);
  MapPane* outline = person.FrontMapPane();
  ASSERT_NE(outline, nullptr) << person.FrontWindowTitle();
  Hypertext& model = *outline->GetHypertext();
  const Node* apples = model.FindNodeNamed(marked);
  ASSERT_NE(apples, nullptr);
  XServer::Click(outline->GetWidget(), Person::NoteOnMap(*outline, apples));
  ASSERT_TRUE(Person::WaitUntil([&] { return Selected(model) == marked; })) << Selected(model);
  std::string shown = "no label held the name";
  person.WillAnswer([&](QWidget& question) {
    for (const QLabel* label : question.findChildren<QLabel*>()) {
      if (!label->isVisible() || !label->text().contains("Apples")) continue;
      shown = label->textFormat() == Qt::PlainText && label->text().contains(QString::fromStdString(marked))
                  ? "as typed"
                  : "as markup: " + label->text().toStdString();
    }
    XServer::Key("Escape");
    return true;
  });
  XServer::Key("Delete");
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll() && QApplication::activeModalWidget() == nullptr; }));
  EXPECT_EQ(shown, "as typed");
  EXPECT_NE(model.FindNodeNamed(marked), nullptr) << "Escape deleted the note";
}
